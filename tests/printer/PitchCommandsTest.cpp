/*
 * Selecting a pitch must send one control byte to the port, update the caller's flag and resize
 * the window, and a failed send must leave flag and window alone; the fixture gives each test
 * fresh state.
 */
#include "printer/IoError.h"
#include "printer/PitchCommands.h"
#include "support/FakeWindow.h"
#include "support/FilePrinter.h"

#include <gtest/gtest.h>

namespace morvanta {
namespace {

using test::FakeWindow;

class PitchCommands : public testing::Test {
protected:
    test::FilePrinter printer;
    // Declared after printer, because members are initialised in order and this refers into it.
    PrinterPort& port = printer.port;
    FakeWindow window;
    LayoutSettings layout{80, 136, 60, 72, 7};
    bool condensed = false;
};

TEST_F(PitchCommands, CondensedThenNormal) {
    selectPitch(Pitch::condensed, port, condensed, layout, window);
    EXPECT_EQ(printer.printed(), "\x0F");
    EXPECT_TRUE(condensed);
    // 136 * 7 + 7 = 959, and the window is 20 wider; normal pitch gives 80 * 7 + 7 = 567.
    EXPECT_EQ(window.editor, 959);
    EXPECT_EQ(window.window, 979);

    selectPitch(Pitch::normal, port, condensed, layout, window);
    EXPECT_EQ(printer.printed(), "\x12");
    EXPECT_FALSE(condensed);
    EXPECT_EQ(window.editor, 567);
    EXPECT_EQ(window.window, 587);
}

TEST_F(PitchCommands, SamePitchAgainSendsTheByteAgain) {
    selectPitch(Pitch::condensed, port, condensed, layout, window);
    // Emptied so that the first call's byte cannot pass for the second's.
    test::writeFile(printer.sink, "");
    selectPitch(Pitch::condensed, port, condensed, layout, window);
    EXPECT_EQ(printer.printed(), "\x0F");
    EXPECT_EQ(window.editor, 959);
}

TEST_F(PitchCommands, NothingChangesWithoutAPort) {
    PrinterPort missing(printer.dir.file("none/port"));
    EXPECT_THROW(selectPitch(Pitch::condensed, missing, condensed, layout, window), IoError);
    EXPECT_FALSE(condensed);
    // The fake's starting widths, not 959 and 979.
    EXPECT_EQ(window.editor, 570);
    EXPECT_EQ(window.window, 581);
}

}  // namespace
}  // namespace morvanta
