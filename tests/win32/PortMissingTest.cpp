// The real program with no lpt1 at all: a pitch command fails, says so,
// and changes nothing.
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

namespace morvanta::test {
namespace {

TEST(WithoutPrinterPort, PitchChangeIsReportedAndTheWidthsStay) {
    const LayoutSettings layout{20, 30, 0, 0, 7};
    TempDir folder;
    writeFile(folder.file("morvanta.ini"), settingsText(layout));
    RunningProgram program(folder.path());
    ASSERT_TRUE(program.mainWindow());
    program.type(L"Łódź");
    program.choose(L"Characters", L"condensed");
    HWND box = program.waitForMessageBox();
    ASSERT_TRUE(box) << "no error box";
    EXPECT_FALSE(messageText(box).empty());
    clickButton(box, IDOK);
    EXPECT_TRUE(eventually([&] { return IsWindowEnabled(program.mainWindow()) != FALSE; }));
    EXPECT_EQ(widthOf(program.editor()), (layout.col_nr + 1) * layout.pix_pc);
    EXPECT_EQ(widthOf(program.mainWindow()), (layout.col_nr + 1) * layout.pix_pc + 20);
    EXPECT_EQ(program.editorText(), L"Łódź");
}

}  // namespace
}  // namespace morvanta::test
