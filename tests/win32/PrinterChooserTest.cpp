// The printer chooser in the real program: what its list offers, and that
// the choice is written to morvanta.ini and takes the next print.
#include "support/PageByPage.h"
#include "support/ProgramFolder.h"

#include "win32/dialogs/DialogIds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace morvanta::test {
namespace {

constexpr wchar_t Caption[] = L"Printer";
const LayoutSettings Layout{80, 136, 0, 0, 7};

// Where the list shows `text`, or LB_ERR.
LRESULT rowOf(HWND list, const std::wstring& text) {
    DWORD_PTR row = static_cast<DWORD_PTR>(LB_ERR);
    SendMessageTimeoutW(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.c_str()),
                        SMTO_ABORTIFHUNG, 10000, &row);
    return static_cast<LRESULT>(row);
}

LRESULT selectedRow(HWND list) {
    DWORD_PTR row = static_cast<DWORD_PTR>(LB_ERR);
    SendMessageTimeoutW(list, LB_GETCURSEL, 0, 0, SMTO_ABORTIFHUNG, 10000, &row);
    return static_cast<LRESULT>(row);
}

// Opens File/Printer..., checks that the port in use is the one selected,
// and chooses the entry `entry`.
HWND choosePrinterEntry(RunningProgram& program, const std::wstring& current, const std::wstring& entry) {
    program.choose(L"File", L"Printer...");
    HWND dialog = program.waitForWindow(Caption);
    if (!dialog) {
        ADD_FAILURE() << "no printer chooser";
        return nullptr;
    }
    HWND list = GetDlgItem(dialog, win32::PrinterListId);
    EXPECT_EQ(selectedRow(list), rowOf(list, current + L"  (current)"));
    const LRESULT row = rowOf(list, entry);
    EXPECT_NE(row, LB_ERR) << "no entry " << std::string(entry.begin(), entry.end());
    PostMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
    clickButton(dialog, win32::PrinterOkId);
    return dialog;
}

TEST(PrinterChooserWindow, AFileChosenTakesThePrintAndOnlyItsLineChanges) {
    const std::string settings = "# biuro\r\n" + settingsText(Layout) + "# koniec";
    ProgramFolder folder(settings);
    RunningProgram& program = folder.program();
    const std::string chosen = folder.folder().file("wydruk.prn");
    ASSERT_NE(choosePrinterEntry(program, L"LPT1", L"File..."), nullptr);
    HWND files = program.waitForWindow(L"Save As");
    ASSERT_NE(files, nullptr);
    enterFileName(files, std::wstring(chosen.begin(), chosen.end()));
    EXPECT_TRUE(eventually([&] { return !program.shows(L"Save As") && !program.shows(Caption); }));
    EXPECT_TRUE(holds(folder.folder().file("morvanta.ini"), settings + "\r\nlpt1=" + chosen + "\r\n"));

    program.type(L"\u0142za");
    program.choose(L"File", L"Print");
    EXPECT_TRUE(eventually([&] { return holds(chosen, "lza\r/  \r\n"); }));
    EXPECT_EQ(printed(), "") << "lpt1 itself";
}

// Run under with-cupsd (ctest's win32_program_spooler): the list offers the
// spooler's printer that Wine made of the CUPS queue.
TEST(PrintingThroughTheSpooler, APrinterChosenInTheChooserTakesThePrint) {
    if (!std::getenv("MORVANTA_QUEUE")) {
        GTEST_SKIP() << "runs under with-cupsd";
    }
    CupsdQueues cups;
    const std::string settings = settingsText(Layout);
    ProgramFolder folder(settings);
    RunningProgram& program = folder.program();
    ASSERT_NE(choosePrinterEntry(program, L"LPT1", std::wstring(cups.queue.begin(), cups.queue.end())), nullptr);
    EXPECT_TRUE(eventually([&] { return !program.shows(Caption); }));
    EXPECT_TRUE(holds(folder.folder().file("morvanta.ini"), settings + "lpt1=printer:" + cups.queue + "\r\n"));

    program.type(L"\u0142za");
    program.choose(L"File", L"Print");
    EXPECT_TRUE(cups.printer.waitUntil([](const std::string& r) { return r == "lza\r/  \r\n"; }))
        << cups.printer.received();
    EXPECT_EQ(printed(), "") << "lpt1 itself";
}

}  // namespace
}  // namespace morvanta::test
