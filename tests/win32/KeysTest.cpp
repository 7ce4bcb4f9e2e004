// What typing and pasting bring into the real program's editor.
#include "support/ProgramFolder.h"

#include "text/DocumentLines.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace morvanta::test {
namespace {

// Runs the real program in a folder of its own, feeds its editor by typed characters, key presses
// or the clipboard, and compares the text the editor then holds. The fixture starts the program
// with these settings, and since the framework builds a new fixture for each test, no text carries
// over between tests. The clipboard is shared by the whole system, so a test fills it just before
// it pastes.
const LayoutSettings Layout{80, 136, 0, 0, 7};

class Keys : public testing::Test {
protected:
    RunningProgram& program() { return folder_.program(); }

    void clear() { SendMessageW(program().editor(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"")); }

    ProgramFolder folder_{Layout};
};

// The extra character is the terminator, which ends CF_UNICODETEXT and which copy() does not
// write. Once SetClipboardData takes the block, the system owns it, so it is not freed here.
void putOnClipboard(const std::wstring& text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    auto* characters = static_cast<wchar_t*>(GlobalLock(data));
    text.copy(characters, text.size());
    characters[text.size()] = L'\0';
    GlobalUnlock(data);
    SetClipboardData(CF_UNICODETEXT, data);
    CloseClipboard();
}

// Ctrl+V as the keyboard brings it to the editor.
constexpr wchar_t PasteKey = 0x16;

// Ctrl+A and Ctrl+B belong to the hidden, disabled TEST menu: they neither
// select the text, nor type, nor send anything to the printer. The key
// after them shows that the keys reached the window in turn.
TEST_F(Keys, CtrlAAndCtrlBDoNothing) {
    program().type(L"abc def");
    // The caret stands between "b" and "c", so a plain X gives "abxc def"; had Ctrl+A selected the
    // text, X would have replaced it all.
    SendMessageW(program().editor(), EM_SETSEL, 2, 2);
    SetForegroundWindow(program().mainWindow());
    ASSERT_TRUE(eventually([&] { return GetForegroundWindow() == program().mainWindow(); }));
    pressKey('A', true);
    pressKey('B', true);
    pressKey('X', false);
    // Once the X shows, both earlier keys have been handled, so the two checks below do not run
    // too soon.
    EXPECT_TRUE(eventually([&] { return program().editorText() == L"abxc def"; })) << program().editorText().size();
    EXPECT_FALSE(program().shows(L"------TEST--------"));
    EXPECT_EQ(printed(), "");
}

struct Typing {
    const char* name;
    std::wstring typed;
    std::wstring shown;
};

void PrintTo(const Typing& typing, std::ostream* out) { *out << typing.name; }

class TypedText : public Keys, public testing::WithParamInterface<Typing> {};

TEST_P(TypedText, IsWhatWindows1250Holds) {
    program().type(GetParam().typed);
    EXPECT_EQ(program().editorText(), GetParam().shown);
    // Without this the paste would add to the typed text instead of standing alone.
    clear();
    putOnClipboard(GetParam().typed);
    program().type(std::wstring(1, PasteKey));
    EXPECT_EQ(program().editorText(), GetParam().shown) << "pasted";
}

INSTANTIATE_TEST_SUITE_P(
    Characters, TypedText,
    testing::Values(Typing{"polish_letters_and_signs", L"Zażółć € ß „…”", L"Zażółć € ß „…”"},
                    Typing{"letters_the_code_page_lacks", L"a中b", L"a?b"},
                    Typing{"a_character_beyond_16_bits_is_one", L"a\U0001F600b", L"a?b"},
                    Typing{"every_line_separator_breaks_the_line", L"a\rb\u2028c\u2029d\u0085e",
                           L"a\r\nb\r\nc\r\nd\r\ne"},
                    Typing{"a_stand_in_is_its_character", L"a\u2640b", L"a\u2640b"}),
    [](const testing::TestParamInfo<Typing>& param) { return std::string(param.param.name); });

// The pair \r\n must count as one break; taken singly, it would leave an empty line after "a".
TEST_F(Keys, PasteLineBreaksOfEveryKindBecomeCrLf) {
    putOnClipboard(L"a\r\nb\nc\rd");
    program().type(std::wstring(1, PasteKey));
    EXPECT_EQ(program().editorText(), L"a\r\nb\r\nc\r\nd");
}

TEST_F(Keys, PastePastTheCapacityIsRefusedWhole) {
    program().type(L"abc");
    // Three characters are already there, so the sum is one over the capacity, though the pasted
    // text alone would fit.
    putOnClipboard(std::wstring(MemoCapacity - 2, L'x'));
    // Posted, not sent: a sent message would not return while the error box is open, and the test
    // has to close that box.
    PostMessageW(program().editor(), WM_CHAR, PasteKey, 1);
    HWND box = program().waitForMessageBox();
    ASSERT_TRUE(box) << "no error box";
    EXPECT_EQ(messageText(box), L"Text exceeds memo capacity.");
    clickButton(box, IDOK);
    EXPECT_TRUE(eventually([&] { return IsWindowEnabled(program().mainWindow()) != FALSE; }));
    EXPECT_EQ(program().editorText(), L"abc");
}

}  // namespace
}  // namespace morvanta::test
