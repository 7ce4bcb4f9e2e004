// The Windows printer chooser, shown for real and answered with the
// messages a user's clicks and keys send.
#include "DialogChecks.h"
#include "DialogDriver.h"

#include "support/TempDir.h"
#include "win32/dialogs/DialogIds.h"
#include "win32/dialogs/Dialogs.h"

#include <gtest/gtest.h>
#include <dlgs.h>

#include <cwctype>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace morvanta::win32 {
namespace {

using test::whileDriving;

constexpr wchar_t Caption[] = L"Printer";

// The first field is the text listed, the second the route returned, and true marks the current
// choice. The order fixes the row numbers used with `select` below: these four are rows 0 to 3,
// with the current LPT1 as row 1, and "File..." follows as row 4.
const std::vector<PrinterChoice> Choices{{"Oki ML320", "printer:Oki ML320"},
                                         {"LPT1", "LPT1", true},
                                         {"LPT2", "LPT2"},
                                         {"\\\\biuro\\Epson", "\\\\biuro\\Epson"}};

std::optional<std::string> chooseWith(const std::vector<PrinterChoice>& choices, const test::DialogDriver::Action& act) {
    return whileDriving(Caption, act, [&] { return choosePrinterRoute(nullptr, choices); });
}

HWND listOf(HWND dialog) { return GetDlgItem(dialog, PrinterListId); }

std::vector<std::wstring> listTexts(HWND list) {
    std::vector<std::wstring> texts;
    const auto count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        // LB_GETTEXTLEN leaves out the terminating null, which LB_GETTEXT still writes; it lands
        // on the null that std::wstring keeps after its last character.
        std::wstring text(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, i, 0)), L'\0');
        SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()));
        texts.push_back(text);
    }
    return texts;
}

// LB_SETCURSEL moves the selection without sending the dialog an LBN_SELCHANGE, so the cases below
// work only if the dialog reads the list when it is answered.
void select(HWND dialog, int row) { SendMessageW(listOf(dialog), LB_SETCURSEL, static_cast<WPARAM>(row), 0); }

TEST(PrinterDialog, ListsTheChoicesThenFileWithTheCurrentOneSelectedAndMarked) {
    std::vector<std::wstring> texts;
    // LB_ERR is no row, so the check for row 1 cannot pass unless the list was really asked.
    LRESULT selected = LB_ERR;
    std::string faults;
    const auto chosen = chooseWith(Choices, [&](HWND d) {
        texts = listTexts(listOf(d));
        selected = SendMessageW(listOf(d), LB_GETCURSEL, 0, 0);
        faults = test::layoutFaults(d);
        test::clickButton(d, PrinterCancelId);
    });
    EXPECT_EQ(chosen, std::nullopt);
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"Oki ML320", L"LPT1  (current)", L"LPT2", L"\\\\biuro\\Epson",
                                                L"File..."}));
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(faults, "");
}

struct AnswerCase {
    const char* name;
    test::DialogDriver::Action act;
    std::optional<std::string> expected;
};

void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

class PrinterDialogAnswer : public testing::TestWithParam<AnswerCase> {};

TEST_P(PrinterDialogAnswer, GivesTheRouteChosenOrNothing) {
    EXPECT_EQ(chooseWith(Choices, GetParam().act), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PrinterDialogAnswer,
    testing::Values(
        AnswerCase{"ok_keeps_the_current", [](HWND d) { test::clickButton(d, PrinterOkId); }, "LPT1"},
        AnswerCase{"ok_on_another",
                   [](HWND d) {
                       select(d, 0);
                       test::clickButton(d, PrinterOkId);
                   },
                   "printer:Oki ML320"},
        AnswerCase{"enter_on_another",
                   [](HWND d) {
                       select(d, 3);
                       test::pressKey(d, VK_RETURN);
                   },
                   "\\\\biuro\\Epson"},
        AnswerCase{"double_click",
                   [](HWND d) {
                       select(d, 2);
                       // Setting the selection is no mouse event, so the notice a list box gives
                       // its parent on a double click is sent by hand: control id in the low word,
                       // LBN_DBLCLK in the high one.
                       SendMessageW(d, WM_COMMAND, MAKEWPARAM(PrinterListId, LBN_DBLCLK),
                                    reinterpret_cast<LPARAM>(listOf(d)));
                   },
                   "LPT2"},
        AnswerCase{"escape", [](HWND d) { test::pressKey(d, VK_ESCAPE); }, std::nullopt},
        AnswerCase{"close_box", [](HWND d) { test::closeByTitleBar(d); }, std::nullopt}),
    [](const testing::TestParamInfo<AnswerCase>& param) { return std::string(param.param.name); });

// The name goes in before the button is pressed, since the press makes the dialog read the field.
// Both messages are sent, not posted, so each has been handled before the next step.
void enterName(HWND files, const std::wstring& name) {
    SendMessageW(GetDlgItem(files, cmb13), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
    SendMessageW(files, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(files, IDOK)));
}

std::string lowered(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::towlower(static_cast<unsigned char>(c)));
    }
    return text;
}

// "File..." asks for the file with the save dialog, which starts at the
// file printed into now; a save dialog given up leaves the list open.
TEST(PrinterDialog, FileAsksForTheFileToPrintInto) {
    test::TempDir dir;
    const std::string old = dir.file("stary.prn");
    const std::vector<PrinterChoice> choices{{"LPT1", "LPT1"}, {old, old, true}};
    std::wstring startedAt;
    const auto chosen = chooseWith(choices, [&](HWND d) {
        // With two choices in the list, "File..." is row 2.
        select(d, 2);
        // Posted, because the save dialog runs inside the handling of this click: a sent message
        // would return only once that dialog had closed, and the driver could never answer it.
        PostMessageW(d, WM_COMMAND, MAKEWPARAM(PrinterOkId, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(d, IDOK)));
        HWND files = test::ownedWindow(d);
        // A failed assertion leaves only this lambda; the driver then finds the chooser still
        // open, reports it and closes it.
        ASSERT_NE(files, nullptr);
        startedAt = test::windowText(GetDlgItem(files, cmb13));
        SendMessageW(files, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(files, IDCANCEL)));
        // Waits up to 1000 times 20 ms, 20 seconds, for the first save dialog to go; otherwise
        // ownedWindow below could pick up the old one.
        for (int attempt = 0; attempt < 1000 && IsWindow(files) && IsWindowVisible(files); ++attempt) {
            Sleep(20);
        }
        // The row is not selected again, so this also relies on the list keeping "File..."
        // selected after the cancelled save dialog.
        PostMessageW(d, WM_COMMAND, MAKEWPARAM(PrinterOkId, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(d, IDOK)));
        files = test::ownedWindow(d);
        ASSERT_NE(files, nullptr);
        enterName(files, (dir.path() / "wydruk.prn").wstring());
    });
    // Looks for the bare file name, so the field may show it with or without its folder.
    EXPECT_NE(startedAt.find(L"stary.prn"), std::wstring::npos);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(lowered(*chosen), lowered(dir.file("wydruk.prn")));
}

}  // namespace
}  // namespace morvanta::win32
