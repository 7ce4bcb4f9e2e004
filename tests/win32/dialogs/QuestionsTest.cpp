/*
 * Puts the page, save and print questions on screen and has a driver thread answer them by click,
 * key, letter or close box, then compares the value returned with the one listed. The actions are
 * shared constants, and one Reply template pairs them with the answer type of each question, so
 * three small fixtures cover the tables. A last test takes a Look at each box before dismissing it
 * and checks text, buttons, icon and layout.
 */
#include "DialogChecks.h"
#include "DialogDriver.h"

#include "win32/dialogs/DialogIds.h"
#include "win32/dialogs/Dialogs.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace morvanta::win32 {
namespace {

using test::whileDriving;

// A user's way of answering, and the answer it must give.
template <class Answer>
struct Reply {
    // Becomes the last part of the test's name, where GoogleTest takes only ASCII letters, digits
    // and underscores, with no repeats in one suite.
    const char* name;
    test::DialogDriver::Action act;
    Answer expected;
};

template <class Answer>
void PrintTo(const Reply<Answer>& reply, std::ostream* out) {
    *out << reply.name;
}

template <class Answer>
std::string nameOf(const testing::TestParamInfo<Reply<Answer>>& param) {
    return param.param.name;
}

// Plain actions with no state, so they can serve several tables; what an action means depends on
// the box, as Escape gives no to the page question and cancel to the save question.
const auto clickYes = [](HWND d) { test::clickButton(d, YesButtonId); };
const auto clickNo = [](HWND d) { test::clickButton(d, NoButtonId); };
const auto clickCancel = [](HWND d) { test::clickButton(d, CancelButtonId); };
const auto pressEnter = [](HWND d) { test::pressKey(d, VK_RETURN); };
const auto pressEscape = [](HWND d) { test::pressKey(d, VK_ESCAPE); };
const auto closeBox = [](HWND d) { test::closeByTitleBar(d); };
// The underlined letter of a button's caption answers for it.
const auto typeY = [](HWND d) { test::typeText(d, L"y"); };
const auto typeN = [](HWND d) { test::typeText(d, L"n"); };

using PageReply = Reply<PageAnswer>;
class PageQuestion : public testing::TestWithParam<PageReply> {};

TEST_P(PageQuestion, GivesTheAnswerOfEachWayOfReplying) {
    const PageAnswer answer = whileDriving(L"Confirm", GetParam().act, [] { return askNextPage(nullptr); });
    EXPECT_EQ(answer, GetParam().expected);
}

// Escape and the close box part ways here: Escape counts as no, while the close box gives the
// separate answer `closed`.
INSTANTIATE_TEST_SUITE_P(Replies, PageQuestion,
                         testing::Values(PageReply{"yes", clickYes, PageAnswer::yes},
                                         PageReply{"no", clickNo, PageAnswer::no},
                                         PageReply{"enter_takes_the_default_yes", pressEnter, PageAnswer::yes},
                                         PageReply{"letter_y", typeY, PageAnswer::yes},
                                         PageReply{"letter_n", typeN, PageAnswer::no},
                                         PageReply{"escape_means_no", pressEscape, PageAnswer::no},
                                         PageReply{"close_box_is_neither", closeBox, PageAnswer::closed}),
                         nameOf<PageAnswer>);

using SaveReply = Reply<CloseAnswer>;
class SaveQuestion : public testing::TestWithParam<SaveReply> {};

TEST_P(SaveQuestion, GivesTheAnswerOfEachWayOfReplying) {
    const CloseAnswer answer = whileDriving(L"Confirm", GetParam().act, [] { return askSaveChanges(nullptr); });
    EXPECT_EQ(answer, GetParam().expected);
}

// Escape and the close box both end in cancel, so neither can be taken for a no, which here is an
// answer of its own.
INSTANTIATE_TEST_SUITE_P(Replies, SaveQuestion,
                         testing::Values(SaveReply{"yes", clickYes, CloseAnswer::yes},
                                         SaveReply{"no", clickNo, CloseAnswer::no},
                                         SaveReply{"cancel", clickCancel, CloseAnswer::cancel},
                                         SaveReply{"enter_takes_the_default_yes", pressEnter, CloseAnswer::yes},
                                         SaveReply{"letter_n", typeN, CloseAnswer::no},
                                         SaveReply{"escape_cancels", pressEscape, CloseAnswer::cancel},
                                         SaveReply{"close_box_cancels", closeBox, CloseAnswer::cancel}),
                         nameOf<CloseAnswer>);

using PrintReply = Reply<bool>;
class PrintQuestion : public testing::TestWithParam<PrintReply> {};

// Only a Yes prints: every other way out of the box spends no paper.
TEST_P(PrintQuestion, GivesTheAnswerOfEachWayOfReplying) {
    const bool answer = whileDriving(L"Confirm", GetParam().act, [] { return askPrintAnyway(nullptr, L"?"); });
    EXPECT_EQ(answer, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Replies, PrintQuestion,
                         testing::Values(PrintReply{"yes", clickYes, true},
                                         PrintReply{"no", clickNo, false},
                                         PrintReply{"enter_takes_the_default_yes", pressEnter, true},
                                         PrintReply{"letter_y", typeY, true},
                                         PrintReply{"letter_n", typeN, false},
                                         PrintReply{"escape_means_no", pressEscape, false},
                                         PrintReply{"close_box_means_no", closeBox, false}),
                         nameOf<bool>);

// What a user sees of each question: its text, the question icon, the
// answers in order, the first of them focused, and nothing cut short.
struct Look {
    std::wstring text;
    std::vector<std::wstring> buttons;
    bool icon = false;
    // Kept only to compare with another handle: the window it names is gone by the time the test
    // looks.
    HWND focus = nullptr;
    std::string faults;
};

Look lookOf(HWND dialog, const std::vector<int>& buttonIds) {
    // The values follow the order of Look's members, with an empty button list that the loop then
    // fills. All of it has to be read while the dialog is up.
    Look look{test::windowText(GetDlgItem(dialog, QuestionTextId)), {}, test::showsIcon(dialog),
              test::focusOf(dialog), test::layoutFaults(dialog)};
    for (int id : buttonIds) {
        look.buttons.push_back(test::windowText(GetDlgItem(dialog, id)));
    }
    return look;
}

TEST(Questions, ShowTheirTextIconAndAnswersWithTheFirstAnswerFocused) {
    Look page;
    HWND yes = nullptr;
    whileDriving(
        L"Confirm",
        [&](HWND d) {
            // Fetched while the button exists, for comparison with the focus once the box has
            // closed.
            yes = GetDlgItem(d, YesButtonId);
            page = lookOf(d, {YesButtonId, NoButtonId});
            // The look is done, and the box has to be answered or whileDriving would report it as
            // still open.
            clickNo(d);
        },
        [] { return askNextPage(nullptr); });
    EXPECT_EQ(page.text, L"Nastepna strona/ next page?");
    EXPECT_EQ(page.buttons, (std::vector<std::wstring>{L"&Yes", L"&No"}));
    EXPECT_TRUE(page.icon);
    EXPECT_EQ(page.focus, yes);
    EXPECT_EQ(page.faults, "");

    Look save;
    whileDriving(
        L"Confirm",
        [&](HWND d) {
            save = lookOf(d, {YesButtonId, NoButtonId, CancelButtonId});
            clickCancel(d);
        },
        [] { return askSaveChanges(nullptr); });
    EXPECT_EQ(save.text, L"Zapisac zmiany?/ Save changes?");
    EXPECT_EQ(save.buttons, (std::vector<std::wstring>{L"&Yes", L"&No", L"Cancel"}));
    EXPECT_TRUE(save.icon);
    EXPECT_EQ(save.faults, "");

    // The longest list a text can give: every lacking character once.
    std::wstring list = L"\u2400";
    // Runs over 1 to 79 and skips 3 values, so 76 characters are added, each after a space; with
    // the first one the list is 153 characters long.
    for (wchar_t c = 1; c < 0x50; ++c) {
        if (c == L'\t' || c == L'\n' || c == L'\r') {
            continue;  // a tab prints, and no line holds a line break
        }
        list += L" ";
        // Below 0x20 the control character itself goes in; from there on the remainder picks a
        // symbol from U+2400 up, so 0x21 gives U+2401 and 0x29 gives U+2409.
        list += static_cast<wchar_t>(c < 0x20 ? c : L'\u2400' + c % 0x20);
    }
    // The list stands in the text twice, which makes 306 characters of lists alone and puts the
    // box's sizing to the test.
    const std::wstring text = L"Drukarka nie ma znakow: " + list + L" (pierwszy w wierszu 12345). Drukowac?/ "
                              L"The printer lacks: " + list + L" (first on line 12345). Print anyway?";
    Look print;
    whileDriving(
        L"Confirm",
        [&](HWND d) {
            print = lookOf(d, {YesButtonId, NoButtonId});
            clickNo(d);
        },
        [&] { return askPrintAnyway(nullptr, text); });
    EXPECT_EQ(print.text, text);
    EXPECT_EQ(print.buttons, (std::vector<std::wstring>{L"&Yes", L"&No"}));
    EXPECT_TRUE(print.icon);
    EXPECT_EQ(print.faults, "");
}

}  // namespace
}  // namespace morvanta::win32
