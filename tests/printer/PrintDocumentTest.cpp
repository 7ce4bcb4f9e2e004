/*
 * Runs printDocument against a plain file and a fake window, then compares the exact bytes that
 * reached the file and counts the questions put to the user. The fixture owns the printer, window
 * and layout: a test sets lines, page length and answers, calls print(), and reads back the file.
 * Questions come at two moments, before the port opens for characters the printer lacks, and after
 * the form feed of each full page.
 */
#include "printer/IoError.h"
#include "printer/PrintDocument.h"
#include "support/FakeWindow.h"
#include "support/FilePrinter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvanta {
namespace {

using test::FakeWindow;

// Prints into a real file standing in for the printer port.
class PrintDocumentToFile : public testing::Test {
protected:
    // Must stay ahead of sink and port, which are references bound to its members.
    test::FilePrinter printer;
    std::string& sink = printer.sink;
    PrinterPort& port = printer.port;
    FakeWindow window;
    LayoutSettings layout{80, 136, 0, 0, 7};

    // Returns what the file holds after the run. Opening the port empties the file, so a second
    // call shows its own output alone, while the window's counters keep adding up.
    std::string print(bool condensed = false) {
        printDocument(port, window, layout, condensed);
        return printer.printed();
    }
};

struct LineBytes {
    std::string line;
    std::string printed;
};

class PrintedLine : public testing::TestWithParam<LineBytes> {};

TEST_P(PrintedLine, Bytes) {
    test::FilePrinter printer;
    FakeWindow window;
    window.lines = {GetParam().line};
    printDocument(printer.port, window, LayoutSettings{}, false);
    EXPECT_EQ(printer.printed(), GetParam().printed);
}

// A line goes out as base letters, then, if some letter has a mark, a bare carriage return and a
// second pass that strikes the marks over them. The second pass has one character for each in the
// first, with blanks where there is no mark and tabs repeated, so that columns agree: "zolw\tx" is
// followed by "~`/ \t ". Without marks there is no second pass, as "\xB1" giving "+" shows.
INSTANTIATE_TEST_SUITE_P(
    Lines, PrintedLine,
    testing::Values(LineBytes{"\xA3\xF3\x64\x9F", "\x4C\x6F\x64\x7A\x0D\x2D\x60\x20\x60\x0D\x0A"},
                    LineBytes{"abc", "abc\r\n"}, LineBytes{"", "\r\n"},
                    LineBytes{"\xB1", "+\r\n"},
                    LineBytes{"\x9B\x85\x80\x9C", ">.Es\r   `\r\n"},
                    LineBytes{"\xBF\xF3\xB3w\tx", "zolw\tx\r~`/ \t \r\n"},
                    LineBytes{"\t\xE6\x84", "\tc\"\r\t` \r\n"},
                    LineBytes{std::string(300, 'a') + "\xEA", std::string(300, 'a') + "e\r" +
                                                                   std::string(300, ' ') + ",\r\n"}));

// The old content makes the empty result meaningful: the port was opened, which truncates, though
// no line was sent.
TEST_F(PrintDocumentToFile, EmptyEditorOpensAndClosesWritingNothing) {
    test::writeFile(sink, "left from before");
    EXPECT_EQ(print(), "");
}

// Seven lines at three a page fill two pages, hence two feeds and two questions; the seventh line,
// on an unfilled page, gets neither.
TEST_F(PrintDocumentToFile, EveryPageEndsWithFormFeedAndQuestion) {
    layout.row_nr = 3;
    window.lines = {"1", "2", "3", "4", "5", "6", "7"};
    window.answerPage = [] { return PageAnswer::yes; };
    EXPECT_EQ(print(), "1\r\n2\r\n3\r\n\f4\r\n5\r\n6\r\n\f7\r\n");
    EXPECT_EQ(window.pageQuestions, 2);
}

TEST_F(PrintDocumentToFile, FullLastPageStillGetsItsFormFeedAndQuestion) {
    layout.row_nr = 3;
    window.lines = {"1", "2", "3"};
    EXPECT_EQ(print(), "1\r\n2\r\n3\r\n\f");
    EXPECT_EQ(window.pageQuestions, 1);
}

// Closing the question counts as going on: page two still prints, and the No after it keeps line
// "5" from being sent.
TEST_F(PrintDocumentToFile, OnlyNoStopsTheRun) {
    layout.row_nr = 2;
    window.lines = {"1", "2", "3", "4", "5"};
    std::vector<PageAnswer> answers = {PageAnswer::closed, PageAnswer::no};
    // The window has already counted the current question when this runs, so the first call reads
    // index 0. A third question would read past the end.
    window.answerPage = [&] { return answers[static_cast<std::size_t>(window.pageQuestions - 1)]; };
    EXPECT_EQ(print(), "1\r\n2\r\n\f3\r\n4\r\n\f");
    EXPECT_EQ(window.pageQuestions, 2);
}

TEST_F(PrintDocumentToFile, PageBytesAreWrittenBeforeTheQuestion) {
    layout.row_nr = 1;
    window.lines = {"\xB9", "b"};
    std::vector<std::string> seen;
    window.answerPage = [&] {
        seen.push_back(test::readFile(sink));
        return PageAnswer::yes;
    };
    print();
    EXPECT_EQ(seen, (std::vector<std::string>{"a\r,\r\n\f", "a\r,\r\n\fb\r\n\f"}));
}

// Zero and negative page lengths both mean continuous printing, with no feed and no question.
TEST_F(PrintDocumentToFile, PageLengthOfZeroOrLessNeverFeeds) {
    window.lines = {"1", "2"};
    for (std::int32_t rows : {0, -1}) {
        layout.row_nr = rows;
        EXPECT_EQ(print(), "1\r\n2\r\n");
    }
    EXPECT_EQ(window.pageQuestions, 0);
}

TEST_F(PrintDocumentToFile, CondensedPitchUsesItsOwnPageLength) {
    layout.row_nr = 3;
    layout.row_cn = 2;
    window.lines = {"1", "2", "3", "4"};
    EXPECT_EQ(print(true), "1\r\n2\r\n\f3\r\n4\r\n\f");
    EXPECT_EQ(window.pageQuestions, 2);
}

// One line on a two-line page: a count carried over from the first run would reach 2 in the second
// and bring a form feed.
TEST_F(PrintDocumentToFile, PageCountRestartsOnEveryRun) {
    layout.row_nr = 2;
    window.lines = {"1"};
    print();
    EXPECT_EQ(print(), "1\r\n");
    EXPECT_EQ(window.pageQuestions, 0);
}

// The lacking characters are asked about once, before the port opens: No
// leaves the printer as it was.
TEST_F(PrintDocumentToFile, LackingCharactersAreAskedAboutOnceBeforeAnythingIsSent) {
    layout.row_nr = 1;
    window.lines = {"abc", "\xA7 \x80", "\x85\x80 \xB9", std::string(1, '\0')};
    test::writeFile(sink, "left from before");
    window.printAnyway = false;
    EXPECT_EQ(print(), "left from before");
    window.printAnyway = true;
    EXPECT_EQ(print(), "abc\r\n\fS E\r\n\f.E a\r   ,\r\n\f?\r\n\f");
    const std::string question = std::string("Drukarka nie ma znakow: \xA7 \x80 \x85 ") + '\0' +
                                 " (pierwszy w wierszu 2). Drukowac?/ The printer lacks: \xA7 \x80 \x85 " + '\0' +
                                 " (first on line 2). Print anyway?";
    EXPECT_EQ(window.printQuestions, (std::vector<std::string>{question, question}));
    // All four come from the second run, one for each one-line page; the refused run never got as
    // far as a page.
    EXPECT_EQ(window.pageQuestions, 4);
}

// Polish letters, the ASCII forms of quotes and dashes, and letters struck
// with their marks are the printer's own: nothing to ask.
TEST_F(PrintDocumentToFile, TextThePrinterHasIsPrintedWithoutAQuestion) {
    window.lines = {"\x84\xBF\xF3\xB3w\x94 \x96 caf\xE9 \x9A\xED\xA0\xAD\x95\t~"};
    EXPECT_EQ(print(), "\"zolw\" - cafe si -*\t~\r ~`/        ' ^'   \t \r\n");
    EXPECT_TRUE(window.printQuestions.empty());
}

TEST(PrintDocument, MissingPortAsksNothing) {
    test::TempDir dir;
    PrinterPort port(dir.file("no-such-dir/lpt1"));
    FakeWindow window;
    window.lines = {"a"};
    EXPECT_THROW(printDocument(port, window, {0, 0, 1, 0, 0}, false), IoError);
    EXPECT_EQ(window.pageQuestions, 0);
}

}  // namespace
}  // namespace morvanta
