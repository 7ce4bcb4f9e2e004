/*
 * Opens the real input box once per case, lets a driver thread type, click or press keys in it,
 * and compares what runInputBox returns with what that way of closing should give. A table of
 * named cases runs through one parameterised test by way of askWith; two further tests read the
 * box's texts, focus and layout while it is up. Each action has to end the box itself, since the
 * driver reports a window that stays as a fault.
 */
#include "DialogChecks.h"
#include "DialogDriver.h"

#include "win32/dialogs/DialogIds.h"
#include "win32/dialogs/Dialogs.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace morvanta::win32 {
namespace {

using test::whileDriving;

constexpr wchar_t Caption[] = L"------TEST--------";
constexpr wchar_t Prompt[] = L"wyslij kod/ send code";
constexpr wchar_t Initial[] = L"10";

// The box runs its modal loop on the test's thread while `act` works on it from the driver's.
// Caption serves both to title the box and to find it, so the two cannot drift apart.
std::wstring askWith(const test::DialogDriver::Action& act) {
    return whileDriving(Caption, act, [] { return runInputBox(nullptr, Caption, Prompt, Initial); });
}

struct Entry {
    const char* name;
    test::DialogDriver::Action act;
    std::wstring expected;
};

void PrintTo(const Entry& entry, std::ostream* out) { *out << entry.name; }

class InputBoxEntry : public testing::TestWithParam<Entry> {};

TEST_P(InputBoxEntry, ReturnsTheTypedTextOrTheInitialOne) { EXPECT_EQ(askWith(GetParam().act), GetParam().expected); }

// Typing replaces the preselected "10" rather than adding to it.
INSTANTIATE_TEST_SUITE_P(
    Entries, InputBoxEntry,
    testing::Values(
        Entry{"ok_with_typed_text",
              [](HWND d) {
                  test::typeText(d, L"27");
                  test::clickButton(d, InputOkId);
              },
              L"27"},
        Entry{"enter_takes_ok",
              [](HWND d) {
                  test::typeText(d, L"$1B");
                  test::pressKey(d, VK_RETURN);
              },
              L"$1B"},
        Entry{"polish_letters_come_back_as_typed",
              [](HWND d) {
                  test::typeText(d, L"\u017C\u00F3\u0142w");
                  test::clickButton(d, InputOkId);
              },
              L"\u017C\u00F3\u0142w"},
        Entry{"ok_untouched", [](HWND d) { test::clickButton(d, InputOkId); }, L"10"},
        Entry{"ok_with_the_field_emptied",
              [](HWND d) {
                  // The initial text is preselected, so a single Delete clears the whole field.
                  test::pressKey(d, VK_DELETE);
                  test::clickButton(d, InputOkId);
              },
              L""},
        Entry{"cancel_after_typing",
              [](HWND d) {
                  test::typeText(d, L"27");
                  // The typed 27 must be dropped here, as on Escape and the close box: the result
                  // is the initial 10.
                  test::clickButton(d, InputCancelId);
              },
              L"10"},
        Entry{"escape_after_typing",
              [](HWND d) {
                  test::typeText(d, L"27");
                  test::pressKey(d, VK_ESCAPE);
              },
              L"10"},
        Entry{"close_box_after_typing",
              [](HWND d) {
                  test::typeText(d, L"27");
                  test::closeByTitleBar(d);
              },
              L"10"},
        Entry{"typing_stops_at_255_characters",
              [](HWND d) {
                  // Of 300 sevens typed, 255 come back and 45 are refused.
                  test::typeText(d, std::wstring(300, L'7'));
                  test::clickButton(d, InputOkId);
              },
              std::wstring(255, L'7')}),
    [](const testing::TestParamInfo<Entry>& param) { return std::string(param.param.name); });

TEST(InputBox, ShowsItsCaptionPromptAndButtonsWithTheFieldFocused) {
    std::wstring prompt;
    std::wstring ok;
    std::wstring cancel;
    std::string faults;
    bool fieldFocused = false;
    askWith([&](HWND d) {
        // Everything is read before the closing click, because the controls go with the window.
        prompt = test::windowText(GetDlgItem(d, InputPromptId));
        ok = test::windowText(GetDlgItem(d, InputOkId));
        cancel = test::windowText(GetDlgItem(d, InputCancelId));
        faults = test::layoutFaults(d);
        fieldFocused = test::focusOf(d) == GetDlgItem(d, InputFieldId);
        test::clickButton(d, InputCancelId);
    });
    EXPECT_EQ(prompt, Prompt);
    EXPECT_EQ(ok, L"OK");
    EXPECT_EQ(cancel, L"Cancel");
    EXPECT_EQ(faults, "");
    EXPECT_TRUE(fieldFocused);
}

// A prompt far wider than the box's usual width widens or wraps it, and
// never runs past its edge.
TEST(InputBox, FitsALongPrompt) {
    // One word of 40 wide letters offers no space to wrap at, while the second prompt, 4 words of
    // 60 letters and 3 spaces, 243 characters in all, can be broken between words.
    const std::wstring longPrompt(40, L'W');
    const std::wstring wrappedPrompt = std::wstring(60, L'x') + L" " + std::wstring(60, L'y') + L" " +
                                       std::wstring(60, L'z') + L" " + std::wstring(60, L'q');
    for (const std::wstring& prompt : {longPrompt, wrappedPrompt}) {
        std::string faults;
        whileDriving(
            Caption,
            [&](HWND d) {
                faults = test::layoutFaults(d);
                test::clickButton(d, InputCancelId);
            },
            [&] { return runInputBox(nullptr, Caption, prompt, Initial); });
        // Copying wchar_t to char one by one loses nothing here, as both prompts are plain ASCII.
        EXPECT_EQ(faults, "") << std::string(prompt.begin(), prompt.end());
    }
}

}  // namespace
}  // namespace morvanta::win32
