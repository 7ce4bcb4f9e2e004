// The printer chooser as a command: where its choice is written and that
// printing follows it at once.
#include "program/ProgramFixture.h"
#include "text/Cp1250.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace morvanta::test {
namespace {

constexpr char Settings[] = "# Drukarka w pokoju 2\r\ncol_nr=80\r\ncol_cn=136\r\nrow_nr=3\r\nrow_cn=5\r\npix_pc=7\r\n";

class PrinterChooser : public ProgramFixture {
protected:
    std::string chosen = dir.file("wybrana.prn");

    void SetUp() override {
        writeFile("morvanta.ini", Settings);
        program.start();
        window.lines = {"\xB3za"};  // łza
    }
};

TEST_F(PrinterChooser, ChoiceIsAddedToTheSettingsAndPrintsAtOnce) {
    window.chosenPrinter = chosen;
    program.choosePrinter();
    ASSERT_TRUE(window.errors.empty()) << cp1250::encode(window.errors[0]);
    EXPECT_EQ(readFile("morvanta.ini"), std::string(Settings) + "lpt1=" + chosen + "\r\n");
    program.print();
    EXPECT_EQ(readFile(chosen), "lza\r/  \r\n");
    EXPECT_EQ(printer.printed(), "");
    EXPECT_TRUE(window.errors.empty());
}

TEST_F(PrinterChooser, CancelLeavesTheSettingsAndThePort) {
    window.chosenPrinter = std::nullopt;
    program.choosePrinter();
    EXPECT_EQ(readFile("morvanta.ini"), Settings);
    EXPECT_FALSE(std::filesystem::exists(chosen));
    EXPECT_TRUE(window.errors.empty());
}

TEST_F(PrinterChooser, TheRouteInUseIsOfferedMarked) {
    window.chosenPrinter = chosen;
    program.choosePrinter();
    program.choosePrinter();
    ASSERT_EQ(window.printerChoicesOffered.size(), 2u);
    EXPECT_EQ(window.printerChoicesOffered[1].back(), (PrinterChoice{chosen, chosen, true}));
    int marked = 0;
    for (const PrinterChoice& choice : window.printerChoicesOffered[1]) {
        marked += choice.current;
    }
    EXPECT_EQ(marked, 1);
}

// The user may have edited the file since start-up; the chooser changes
// only its line of the file as it is now.
TEST_F(PrinterChooser, EditsMadeSinceStartUpStay) {
    const std::string edited = "lpt1=/dev/lp0\ncol_nr=70\nlpt1=/dev/lp1\n# \xB9\xE6\n";
    writeFile("morvanta.ini", edited);
    window.chosenPrinter = "printer:Oki";
    program.choosePrinter();
    EXPECT_EQ(readFile("morvanta.ini"), "lpt1=/dev/lp0\ncol_nr=70\nlpt1=printer:Oki\n# \xB9\xE6\n");
}

TEST_F(PrinterChooser, ASettingsFileGoneSinceStartUpIsMadeAgainHere) {
    std::filesystem::remove("morvanta.ini");
    window.chosenPrinter = chosen;
    program.choosePrinter();
#ifdef _WIN32
    EXPECT_EQ(readFile("morvanta.ini"), "lpt1=" + chosen + "\r\n");
#else
    EXPECT_EQ(readFile("morvanta.ini"), "lpt1=" + chosen + "\n");
#endif
}

// A settings file that cannot be read is never replaced by one that has
// only the new line: the box says so and printing goes where it went.
TEST_F(PrinterChooser, AnUnreadableSettingsFileIsLeftAndSaidSo) {
    std::filesystem::remove("morvanta.ini");
    std::filesystem::create_directory("morvanta.ini");
    window.chosenPrinter = chosen;
    program.choosePrinter();
    ASSERT_EQ(window.errors.size(), 1u);
    EXPECT_TRUE(window.errors[0].starts_with(u"Can not load morvanta.ini!\n"));
    EXPECT_TRUE(std::filesystem::is_directory("morvanta.ini"));
    program.print();
    EXPECT_FALSE(std::filesystem::exists(chosen));
}

TEST_F(PrinterChooser, ARouteThatWouldSplitItsLineIsRefused) {
    window.chosenPrinter = chosen + "\nrow_nr=1";
    program.choosePrinter();
    ASSERT_EQ(window.errors.size(), 1u);
    EXPECT_EQ(readFile("morvanta.ini"), Settings);
}

// Started from elsewhere, the program reads the settings beside itself;
// the choice goes there too, not into a new file in the current folder.
TEST(PrinterChooserInProgramFolder, WritesTheFileInUse) {
    TempDir folder;
    TempDir elsewhere;
    CurrentDirectory here{elsewhere.path()};
    const std::string settings = (folder.path() / "morvanta.ini").string();
    writeFile(settings, "col_nr=80\ncol_cn=136\nrow_nr=3\nrow_cn=5\npix_pc=7\n");
    FakeWindow window;
    Program program{window, folder.path()};
    program.start();
    window.chosenPrinter = "socket://drukarka:9100";
    program.choosePrinter();
    EXPECT_EQ(readFile(settings), "col_nr=80\ncol_cn=136\nrow_nr=3\nrow_cn=5\npix_pc=7\nlpt1=socket://drukarka:9100\n");
    EXPECT_FALSE(std::filesystem::exists(elsewhere.path() / "morvanta.ini"));
}

}  // namespace
}  // namespace morvanta::test
