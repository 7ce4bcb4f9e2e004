// Where the paper differs from what the stream meant, the printer says so,
// with the page, line and column.
#include "PaperSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace morvanta {
namespace {

using namespace std::string_literals;

// One row of the fault table. A row holds the whole report list, not just a line to search for, so
// it also fails when the printer says something extra or in another order.
struct Fault {
    const char* name;
    // A std::string rather than a char pointer, because several streams contain zero bytes. Those
    // rows need the s suffix on the literal; without it the text would stop at the first zero.
    std::string stream;
    paper::CommandSet commands;
    std::vector<std::string> reports;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Fault.
// Without it a failure would show the parameter as raw bytes.
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

class Reported : public testing::TestWithParam<Fault> {};

TEST_P(Reported, WithPageLineAndColumn) {
    test::Paper paper = test::printOnPaper(GetParam().stream, {GetParam().commands});
    EXPECT_EQ(paper.reports(), GetParam().reports);
}

using enum paper::CommandSet;

// A literal is split after a hex escape wherever the next character is a hex digit, since "\x8Ab"
// would read the b into the escape. Escape reports give the column where the ESC arrived: "ab" and
// then ESC gives column 3. A download count is 2 plus 13 a character: 0x0F is 15, one character,
// of which the stream brings only two bytes, while 4 leaves no character and 2 bytes over. The
// lambda makes each name part of a test name, so names must be unique and without blanks or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    PaperDiffersFromScreen, Reported,
    testing::Values(
        // A marks pass with a blank where the line has a tab puts the mark
        // of "\tó" under column 2 and leaves the o bare.
        Fault{"BlankUnderATab", "x\r\n\to\r `\r\n", proprinter,
              {"page 1 line 2 column 2: '`' struck after a carriage return where nothing was printed"}},
        Fault{"LineOneColumnTooLong", "\r\n" + std::string(81, 'a') + "\r\n", proprinter,
              {"page 1 line 2 column 81: line longer than 80 columns: continued on the next line"}},
        Fault{"ByteFromThePrintersTable", "ab\x84", proprinter,
              {"page 1 line 1 column 3: byte 0x84 prints as 'ä' from the printer's table, not '„'"}},
        Fault{"OverstrikeThatFormsNoLetter", "a\f\r\n x\r `\r\n", proprinter,
              {"page 2 line 2 column 2: '`' struck over 'x' forms no letter"}},
        Fault{"UpperHalfControlActedOn", "a\x8A" "b", proprinter,
              {"page 1 line 1 column 2: byte 0x8A taken as the control code 0x0A"}},
        Fault{"UpperHalfIsControlOnEscp", "a\x84\x8D", escp,
              {"page 1 line 1 column 2: byte 0x84 taken as the control code 0x04",
               "page 1 line 1 column 2: byte 0x8D taken as the control code 0x0D"}},
        Fault{"UnknownEscape", "ab\x1B" "fc", proprinter,
              {"page 1 line 1 column 3: unknown escape sequence ESC f skipped"}},
        Fault{"EscapeNotModelledIsSkippedWhole", "a\x1BX\x05\x50" "b", proprinter,
              {"page 1 line 1 column 2: ESC X (margins) not modelled: skipped"}},
        Fault{"GraphicsSkippedWithTheirData", "a\x1BK\x03\x00\xFF\xFF\xFF"s "b", escp,
              {"page 1 line 1 column 2: ESC K (graphics) not modelled: skipped"}},
        Fault{"UndefinedDownloadedCharacter", "\x1BI\x04" "a\x1BI\x00"s, proprinter,
              {"page 1 line 1 column 1: no downloaded character for 0x61: the resident one printed"}},
        Fault{"CondensedLeftOn", "\x0F" "a", proprinter,
              {"page 1 line 1 column 2: condensed printing left on"}},
        Fault{"DownloadedSetLeftOn", "\x1BI\x04", proprinter,
              {"page 1 line 1 column 1: downloaded characters left selected"}},
        Fault{"TopBitLeftForced", "\x1B>", escp,
              {"page 1 line 1 column 1: the top bit of every byte left forced to 1"}},
        Fault{"StreamEndsInsideAnEscape", "a\x1BX\x05", proprinter,
              {"page 1 line 1 column 2: the stream ends inside ESC X (margins)"}},
        Fault{"StreamEndsOnABareEscapeAfterAWholeOne", "a\x1BI\x00\x1B"s, proprinter,
              {"page 1 line 1 column 2: the stream ends on an ESC with no command after it"}},
        Fault{"StreamEndsInsideADownload", "\x1B=\x0F\x00\x14\x21"s, proprinter,
              {"page 1 line 1 column 1: the stream ends inside ESC = (download characters)"}},
        Fault{"DownloadOfTheWrongLength", "\x1B=\x04\x00\x14\x21\x00\x00"s, proprinter,
              {"page 1 line 1 column 1: download count 4 is not 13 a character and 2: the last 2 bytes ignored"}},
        Fault{"ControlByteIgnored", "a\x01" "b", proprinter,
              {"page 1 line 1 column 2: control byte 0x01 ignored"}},
        Fault{"DeselectNotModelled", "a\x13" "b", proprinter,
              {"page 1 line 1 column 2: control byte 0x13 (deselect the printer) not modelled: ignored"}},
        Fault{"PrintModeBitsNotModelled", "\x1B!\x0C" "a\x1B!\x00"s, escp,
              {"page 1 line 1 column 1: ESC ! 0x0C: only condensed and double width are modelled"}},
        Fault{"FormFeedOnAnEmptyPage", "a\r\n\f\f" "b\r\n", proprinter,
              {"page 2 line 1 column 1: form feed on a page with nothing printed on it: a blank sheet comes out"}}),
    [](const testing::TestParamInfo<Fault>& fault) { return fault.param.name; });

TEST(Reported, MarksThatTheAutomaticLineFeedPutALineLower) {
    test::Paper paper = test::printOnPaper("Zolw\r  / \r\n", {proprinter, 66, true});
    EXPECT_EQ(paper.pages[0].text(), (std::vector<std::string>{"Zolw", "  /", ""}));
    EXPECT_EQ(paper.reports(), std::vector<std::string>{"page 1 line 2 column 3: '/' struck after a carriage return "
                                                        "that fed the paper (automatic line feed), where nothing was "
                                                        "printed"});
}

// A letter made by printing base, going back and striking mark over it. letter is what the page
// must read as, whether or not the mark can be seen.
struct Accent {
    std::string letter;  // UTF-8
    std::string base;
    std::string mark;
    // False expects the report about a hidden accent, true expects no report at all.
    bool shows;
};

void PrintTo(const Accent& accent, std::ostream* out) { *out << accent.base << " with " << accent.mark; }

class AccentOnPaper : public testing::TestWithParam<Accent> {};

// The capitals use pins 1 to 7: an accent, which sits on pins 1 to 3, has
// no room above them. Strokes through a letter and hooks below it show.
TEST_P(AccentOnPaper, IsReportedWhereItLandsInsideItsLetter) {
    const Accent accent = GetParam();
    // The x puts the letter in column 2, and the blank after the carriage return moves the mark to
    // the same column. That is the column 2 in the expected report.
    test::Paper paper = test::printOnPaper("x" + accent.base + "\r " + accent.mark + "\r\n");
    // The page still reads as the accented letter when the accent is hidden: only the report tells
    // the two cases apart.
    EXPECT_EQ(paper.pages[0].text(), std::vector<std::string>{"x" + accent.letter});
    const std::vector<std::string> hidden = {"page 1 line 1 column 2: 1 accent lands inside its letter and will not "
                                             "show on paper: " +
                                             accent.letter};
    EXPECT_EQ(paper.reports(), accent.shows ? std::vector<std::string>{} : hidden);
}

// The base decides what a mark means: '`' gives Ó over O but Ń over N, and '-' gives Ł over L but
// Ż over Z.
INSTANTIATE_TEST_SUITE_P(
    PolishLetters, AccentOnPaper,
    testing::Values(Accent{"Ó", "O", "`", false}, Accent{"Ś", "S", "^", false}, Accent{"Ź", "Z", "^", false},
                    Accent{"Ć", "C", "^", false}, Accent{"Ń", "N", "`", false}, Accent{"Ę", "E", ",", true},
                    Accent{"Ą", "A", ",", true}, Accent{"Ł", "L", "-", true}, Accent{"Ż", "Z", "-", true},
                    Accent{"ó", "o", "`", true}, Accent{"ś", "s", "`", true}, Accent{"ź", "z", "`", true},
                    Accent{"ć", "c", "`", true}, Accent{"ń", "n", "`", true}, Accent{"ż", "z", "~", true},
                    Accent{"ł", "l", "/", true}, Accent{"ę", "e", ",", true}, Accent{"ą", "a", ",", true}));

// The d shows that being lower case is not enough for an accent to show, and Ç that a hook shows
// under a capital.
INSTANTIATE_TEST_SUITE_P(OtherLetters, AccentOnPaper,
                         testing::Values(Accent{"É", "E", "'", false}, Accent{"é", "e", "'", true},
                                         Accent{"ď", "d", "^", false}, Accent{"Ç", "C", ",", true}));

TEST(AccentOnPaper, IsReportedOncePerPageWithTheCountAndTheLetters) {
    test::Paper paper = test::printOnPaper("ab\r\nxOS\r `^\r\nOC\r`^\r\n\fNO\r``\r\n");
    EXPECT_EQ(paper.reports(), (std::vector<std::string>{
                                   "page 1 line 2 column 2: 4 accents land inside their letters and will not show on "
                                   "paper: Ó Ś Ć (the first here)",
                                   "page 2 line 1 column 1: 2 accents land inside their letters and will not show on "
                                   "paper: Ń Ó (the first here)"}));
}

// A form of 66 lines is full after the 66th line feed, which takes the
// paper to the top of the next form; a form feed there ejects a sheet
// with nothing on it.
TEST(FormFeed, AfterAFullPageEjectsABlankSheet) {
    std::string page;
    for (int i = 1; i <= 66; ++i) {
        page += "w\r\n";
    }
    // The first 66 lines fill page 1, so the form feed ejects page 2 blank. The second 66 fill
    // page 3, and the last form feed ejects page 4.
    test::Paper paper = test::printOnPaper(page + "\f" + page + "\f");
    ASSERT_EQ(paper.pages.size(), 4u);
    EXPECT_EQ(paper.reports(), (std::vector<std::string>{
                                   "page 2 line 1 column 1: form feed on a page with nothing printed on it: a blank "
                                   "sheet comes out",
                                   "page 4 line 1 column 1: form feed on a page with nothing printed on it: a blank "
                                   "sheet comes out"}));
}

TEST(Summary, ShowsTheFirstTenOfAKindOnAPageThenHowManyMore) {
    // Twenty-five strikes that form no letter, and one past the margin.
    test::Paper paper = test::printOnPaper(std::string(25, 'x') + "\r" + std::string(25, 'y') + "\r\n" +
                                           std::string(81, 'm') + "\r\n\fx\ry\r\n");
    std::vector<std::string> expected;
    // Columns 1 to 10 are reported one by one; columns 11 to 25 are only counted.
    for (int column = 1; column <= 10; ++column) {
        expected.push_back("page 1 line 1 column " + std::to_string(column) + ": 'y' struck over 'x' forms no letter");
    }
    // Another kind of report has its own allowance, so this one is still shown although the ten
    // overstrikes are used up.
    expected.push_back("page 1 line 2 column 81: line longer than 80 columns: continued on the next line");
    expected.push_back("page 1: 15 more reports of overstrikes that form no letter");
    // The allowance starts again on a new page, so this strike is shown in full.
    expected.push_back("page 2 line 1 column 1: 'y' struck over 'x' forms no letter");
    EXPECT_EQ(paper.reports(), expected);
}

TEST(Summary, AfterTenPagesWithAKindCountsTheRestOnce) {
    std::string stream;
    for (int page = 1; page <= 14; ++page) {
        // Eleven strikes are one more than a page shows, so each page among the first ten needs a
        // count line as well.
        stream += std::string(11, 'x') + "\r" + std::string(11, 'y') + "\r\n\f";
    }
    const std::vector<std::string> reports = test::printOnPaper(stream).reports();
    // Ten pages give 10 reports and 1 count line each, 110 in all, and one line covers the
    // remaining pages. The assertion also guards the indexing below.
    ASSERT_EQ(reports.size(), 10u * 11 + 1);
    EXPECT_EQ(reports[10], "page 1: 1 more report of overstrikes that form no letter");
    EXPECT_EQ(reports[10 * 11 - 1], "page 10: 1 more report of overstrikes that form no letter");
    // Past the tenth page nothing is shown singly, not even the first ten strikes: 4 pages of 11
    // make 44.
    EXPECT_EQ(reports.back(), "pages 11 to 14: 44 more reports of overstrikes that form no letter");
}

// Lines ending in CR alone, as from a file with old Mac line breaks, amid
// a binary file's controls and escapes: a report for nearly every byte,
// which in full would run to gigabytes.
TEST(Summary, OfAHundredMegabytesWithoutALineFeedIsShortAndCountsEveryReport) {
    const std::string text = "Ala ma kota\r";  // nine letters struck again each time
    // 0x9B accounts for two of the ten: one report for being taken as the control code 0x1B, one
    // for the unknown escape it then begins. ESC X takes the two bytes after it, and the closing
    // 0x07 adds no report.
    const std::string binary = "\x01\x1B" "f\x9B" "f\x02\x03\x04\x05\x06\x1B" "X\x01\x02\x07";  // ten reports
    constexpr long long TextReports = 9;
    constexpr long long BinaryReports = 10;
    // One unit is 12 bytes of text and 20 times 15 of binary, 312 bytes, and makes 9 + 200 = 209
    // reports. The binary part prints nothing, so the next unit strikes the same cells again.
    std::string unit = text;
    for (int i = 0; i < 20; ++i) {
        unit += binary;
    }
    std::string chunk;
    long long units = 0;
    // Only whole units are added, so the number of reports in a chunk is exactly units times 209.
    // The loop ends at or just past 1 MiB.
    while (chunk.size() < (1u << 20)) {
        chunk += unit;
        ++units;
    }
    constexpr int Chunks = 100;
    paper::Printer printer;
    std::vector<paper::Diagnostic> shown;
    for (int i = 0; i < Chunks; ++i) {
        // The printer is driven directly and its diagnostics are taken after each chunk, as a
        // caller with a long stream would do.
        printer.feed(chunk);
        for (paper::Diagnostic& diagnostic : printer.takeDiagnostics()) {
            shown.push_back(std::move(diagnostic));
        }
    }
    // end() has to come before the last takeDiagnostics(), or what the printer reports on closing
    // the page would be missed.
    printer.end();
    for (paper::Diagnostic& diagnostic : printer.takeDiagnostics()) {
        shown.push_back(std::move(diagnostic));
    }

    ASSERT_GE(chunk.size() * Chunks, 100u << 20);
    std::size_t bytes = 0;
    long long counted = 0;
    for (const paper::Diagnostic& diagnostic : shown) {
        const std::string line = paper::describe(diagnostic);
        // The extra 1 stands for the line break after each report.
        bytes += line.size() + 1;
        std::smatch more;
        // A count line adds the number it carries, any other line adds 1. The stream has no line
        // feed or form feed, so page 1 is the only page to look for.
        if (std::regex_match(line, more, std::regex("page 1: ([0-9]+) more reports of .*"))) {
            counted += std::stoll(more[1]);
        } else {
            ++counted;
        }
    }
    EXPECT_LT(bytes, 4000u);
    // The first pass of the text strikes fresh cells.
    EXPECT_EQ(counted, units * Chunks * (TextReports + 20 * BinaryReports) - TextReports);
}

TEST(Reported, NothingForAPrintThatCameOutAsMeant) {
    // Each state is undone before the end: 0x12 cancels the condensed 0x0F, and ESC I 0 cancels
    // ESC I 4. The tab is repeated before the second mark, so it lands on its l, and the form feed
    // follows a printed page.
    test::Paper paper = test::printOnPaper("Zolw\r  / \r\n\tl\r\t/\r\n\f\x0F" "a\x12\x1BI\x04\x1BI\x00"s);
    EXPECT_EQ(paper.reports(), std::vector<std::string>{});
}

TEST(Reported, EscpReadsTheUpperHalfFromCodePage437OnceItPrints) {
    // After ESC 6 the byte 0x84 prints as ä, where without it the same byte is taken as the
    // control code 0x04.
    test::Paper paper = test::printOnPaper("\x1B" "6\x84\xA0", {escp});
    EXPECT_EQ(paper.pages[0].text(), std::vector<std::string>{"äá"});
}

TEST(Reported, WithTheModelledReadingOfTheFaultyCell) {
    // The tab puts the o in column 9, but one blank takes the mark only to column 2. The text
    // keeps both where they fell, with six blanks between them.
    test::Paper paper = test::printOnPaper("\to\r `\r\n");
    EXPECT_EQ(paper.pages[0].text(), std::vector<std::string>{" `      o"});
}

}  // namespace
}  // namespace morvanta
