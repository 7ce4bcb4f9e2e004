/*
 * Runs the print command from the window's menu and compares, byte by byte, what lands in the
 * printer's file. A test makes the window with its settings, types a text, sets the answers the
 * shared dialogs object will give and only then chooses the command, which puts its questions to
 * that object while it runs. Afterwards the same object tells what was asked and which errors were
 * shown.
 */
#include "app/support/WindowTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace morvanta::test {
namespace {

// The printed lines, split at their line feeds, each without its CR LF.
std::vector<std::string> printedLines(const std::string& stream) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = stream.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(stream.substr(start, end - start));
    }
    // An unfinished last line is missing from the result, so it is reported here instead of being
    // lost; an empty stream gives no lines and passes.
    EXPECT_EQ(start, stream.size()) << "bytes after the last line";
    return lines;
}

class PrintCommandTest : public WindowTest {};

TEST_F(PrintCommandTest, ParagraphWrappedOnThreeLinesPrintsAsThree) {
    makeWindow();
    const std::string text =
        "The printer gets the lines exactly as the editor shows them, so each one ends where the screen line "
        "ends and never holds more characters than the printer's line, which the settings file gives for "
        "both pitches.";
    type(QString::fromStdString(text));
    choose("Print1");
    const auto lines = printedLines(printed());
    ASSERT_EQ(lines.size(), 3u);
    std::string joined;
    for (const auto& line : lines) {
        EXPECT_LE(line.size(), 80u) << line;
        joined += line;
    }
    // The lines join up to the unchanged text only if the space at each wrap is printed too, at
    // the end of its line.
    EXPECT_EQ(joined, text);
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(PrintCommandTest, TextEndingInALineBreakHasNoExtraLine) {
    makeWindow();
    type("abc\n");
    choose("Print1");
    EXPECT_EQ(printed(), "abc\r\n");
}

TEST_F(PrintCommandTest, EmptyEditorWritesNothing) {
    makeWindow();
    choose("Print1");
    EXPECT_TRUE(std::filesystem::exists(printerFile));
    EXPECT_EQ(printed(), "");
}

// The question names each lacking character once, as the screen shows it,
// and the screen line of the first; No leaves the printer untouched.
TEST_F(PrintCommandTest, LackingCharactersAreAskedAboutAndNoSendsNothing) {
    makeWindow(settingsText("col_nr=20\ncol_cn=136\nrow_nr=60\nrow_cn=60\npix_pc=7\n"));
    type(QString::fromUtf8("Cena: 5 € za sztukę,\nrabat 5‰ i € …\f"));
    dialogs.printAnyway = false;
    choose("Print1");
    EXPECT_FALSE(std::filesystem::exists(printerFile));
    const QString question = QString::fromUtf8(
        "Drukarka nie ma znakow: € ‰ … ♀ (pierwszy w wierszu 1). Drukowac?/ The printer lacks: € ‰ … ♀ "
        "(first on line 1). Print anyway?");
    EXPECT_EQ(dialogs.printQuestions, std::vector<QString>{question});

    dialogs.printAnyway = true;
    choose("Print1");
    // Each lacking character is replaced within its one column: € by E, ‰ by %, … by a full stop,
    // the form feed by a question mark. The ę is in column 19 of 20, so 18 spaces precede its
    // mark.
    EXPECT_EQ(printed(), "Cena: 5 E za sztuke,\r                  , \r\nrabat 5% i E .?\r\n");
    EXPECT_EQ(dialogs.printQuestions, (std::vector<QString>{question, question}));
    EXPECT_EQ(dialogs.pageQuestions, 0);
}

TEST_F(PrintCommandTest, PolishParagraphIsPrintedWithItsMarksStruckOver) {
    makeWindow(settingsText("col_nr=20\ncol_cn=136\nrow_nr=60\nrow_cn=60\npix_pc=7\n"));
    type(QString::fromUtf8("Zażółć gęślą jaźń, ŁÓDŹ i ŚĆIEŻKA\nnic"));
    choose("Print1");
    // A lone carriage return lets the marks be struck over the letters, column for column: ż is
    // the third character, so its ~ follows two spaces. Spaces fill the marks up to the length of
    // the text, and nic, which has none, gets no second pass.
    EXPECT_EQ(printed(),
              "Zazolc gesla jazn, \r"
              "  ~`/`  ,` ,   ``  \r\n"
              "LODZ i SCIEZKA\r"
              "-` ^   ^^  -  \r\n"
              "nic\r\n");
}

struct PageCase {
    const char* name;
    std::vector<PageAnswer> answers;
    std::string printed;
    int questions;
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test beside the one the fixture has.
class PaginationTest : public PrintCommandTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PaginationTest, AsksAfterEveryPageAndStopsOnlyOnNo) {
    makeWindow(settingsText("col_nr=80\ncol_cn=136\nrow_nr=3\nrow_cn=60\npix_pc=7\n"));
    type("1\n2\n3\n4\n5\n6\n7");
    dialogs.pageAnswers.assign(GetParam().answers.begin(), GetParam().answers.end());
    choose("Print1");
    EXPECT_EQ(printed(), GetParam().printed);
    EXPECT_EQ(dialogs.pageQuestions, GetParam().questions);
    EXPECT_TRUE(dialogs.errors.empty());
}

// Seven lines on pages of three make two full pages and one line over, hence two questions at
// most. The form feed ends a full page whatever the answer, even No. A question closed without an
// answer counts as Yes.
INSTANTIATE_TEST_SUITE_P(
    Answers, PaginationTest,
    ::testing::Values(
        PageCase{"Yes", {PageAnswer::yes, PageAnswer::yes}, "1\r\n2\r\n3\r\n\f4\r\n5\r\n6\r\n\f7\r\n", 2},
        PageCase{"No", {PageAnswer::no}, "1\r\n2\r\n3\r\n\f", 1},
        PageCase{"YesThenNo", {PageAnswer::yes, PageAnswer::no}, "1\r\n2\r\n3\r\n\f4\r\n5\r\n6\r\n\f", 2},
        PageCase{"Closed", {PageAnswer::closed, PageAnswer::closed},
                 "1\r\n2\r\n3\r\n\f4\r\n5\r\n6\r\n\f7\r\n", 2}),
    [](const auto& named) { return std::string(named.param.name); });

TEST_F(PrintCommandTest, CondensedPitchUsesItsOwnPageLength) {
    makeWindow(settingsText("col_nr=80\ncol_cn=136\nrow_nr=3\nrow_cn=2\npix_pc=7\n"));
    type("1\n2\n3");
    choose("condensed1");
    choose("Print1");
    // The form feed comes after row_cn's two lines, not after row_nr's three.
    EXPECT_EQ(printed(), "1\r\n2\r\n\f3\r\n");
}

TEST_F(PrintCommandTest, MissingPortIsShownAndTheTextStays) {
    makeWindow(StandardLayout + std::string("lpt1=") + dir.file("no/such/port"));
    type("keep me");
    choose("Print1");
    // The system's message, and below it the line that names the port.
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_TRUE(dialogs.errors[0].startsWith("File not found.\n" + QString::fromStdString(dir.file("no/such/port"))))
        << dialogs.errors[0].toStdString();
    EXPECT_EQ(memo().toPlainText(), "keep me");
}

}  // namespace
}  // namespace morvanta::test
