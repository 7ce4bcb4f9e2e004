// Where the head and pins put things on paper.
#include "PaperSupport.h"

#include "paper/Geometry.h"
#include "paper/Reports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace morvanta {
namespace {

using namespace std::string_literals;

using paper::CondensedCell;
using paper::LineWidth;
using paper::PicaCell;

// The other tests measure in these constants; here they are held to the
// printer's own figures: 1/1440 inch units, pica 10 and condensed 120/7
// characters per inch.
TEST(Geometry, CellWidthsAreThePrintersPitches) {
    EXPECT_EQ(paper::UnitsPerInch, 1440);
    // 1440 / 10 characters per inch.
    EXPECT_EQ(PicaCell, 144);
    // 1440 * 7 / 120 = 84, a whole number, so condensed columns do not drift by rounding.
    EXPECT_EQ(CondensedCell, 84);
    // A dot column is thus 144 / 12 = 12 units wide in pica and 84 / 12 = 7 in condensed.
    EXPECT_EQ(paper::DotColumnsPerCell, 12);
}

// The last line ends in CR LF too, so whatever a test appends starts on a fresh line.
std::string numberedLines(int count) {
    std::string stream;
    for (int i = 1; i <= count; ++i) {
        stream += std::to_string(i) + "\r\n";
    }
    return stream;
}

// The page text that numberedLines leaves, with both ends included: numbers(67, 67) is one line.
std::vector<std::string> numbers(int from, int to) {
    std::vector<std::string> result;
    for (int i = from; i <= to; ++i) {
        result.push_back(std::to_string(i));
    }
    return result;
}

// What sets one pitch apart from another, so that the tests can work out positions instead of
// fixing them. Pica fills the line with 80 * 144 = 11520 units, condensed takes 136 * 84 = 11424.
struct Pitch {
    std::string select;
    // Sent at the end by tests that expect no reports, because condensed printing left on is
    // itself reported.
    std::string cancel;
    std::int32_t cell;
    int columns;
};

void PrintTo(const Pitch& pitch, std::ostream* out) { *out << pitch.columns << " columns"; }

class EachPitch : public testing::TestWithParam<Pitch> {};

TEST_P(EachPitch, ColumnStartsAtItsNumberTimesTheCellWidth) {
    const Pitch pitch = GetParam();
    test::Paper paper = test::printOnPaper(pitch.select + std::string(static_cast<std::size_t>(pitch.columns), 'H'));
    ASSERT_EQ(paper.pages.size(), 1u);
    for (int k = 0; k < pitch.columns; ++k) {
        // Column k counts from 0, so the last condensed column is looked up at 135 * 84 = 11340. A
        // position off by a single cell would find the wrong cell or none.
        const paper::Cell* cell = paper.pages[0].cellAt(0, k * pitch.cell);
        ASSERT_NE(cell, nullptr) << k;
        EXPECT_EQ(readCell(*cell), U'H');
    }
}

TEST_P(EachPitch, NoDotLiesRightOfTheEightInchLine) {
    const Pitch pitch = GetParam();
    // The widest resident characters, one past a full line, which wraps.
    test::Paper paper = test::printOnPaper(pitch.select + std::string(static_cast<std::size_t>(pitch.columns) + 1, '\xDB'));
    ASSERT_EQ(paper.pages.size(), 1u);
    std::vector<paper::Dot> dots = paper.pages[0].dots();
    // On an empty list max_element returns the end, which must not be read below.
    ASSERT_FALSE(dots.empty());
    const auto rightmost = std::max_element(dots.begin(), dots.end(),
                                            [](const paper::Dot& a, const paper::Dot& b) { return a.x < b.x; });
    EXPECT_LT(rightmost->x, LineWidth);
    // Shows that the last column really was printed. In pica the rightmost dot must lie beyond 79
    // * 144 = 11376 and still below the line width.
    EXPECT_GT(rightmost->x, (pitch.columns - 1) * pitch.cell);
}

TEST_P(EachPitch, FullLineFollowedByCarriageReturnMakesNoExtraLine) {
    const Pitch pitch = GetParam();
    const auto columns = static_cast<std::size_t>(pitch.columns);
    // Filling the last column does not move the paper; only a further printable byte would. The
    // carriage return therefore goes back on the same line, and the commas turn every e into ę.
    test::Paper paper = test::printOnPaper(pitch.select + std::string(columns, 'e') + "\r" +
                                           std::string(columns, ',') + "\r\nb\r\n" + pitch.cancel);
    std::string accented;
    for (std::size_t i = 0; i < columns; ++i) {
        // ę is two bytes in UTF-8, so the string cannot be made by repeating one char.
        accented += "ę";
    }
    ASSERT_EQ(paper.pages.size(), 1u);
    EXPECT_EQ(paper.pages[0].text(), (std::vector<std::string>{accented, "b"}));
    EXPECT_EQ(paper.reports(), std::vector<std::string>{});
}

TEST_P(EachPitch, PrintableByteOnAFullLineGoesToTheNextLineAndIsReported) {
    const Pitch pitch = GetParam();
    const std::string full(static_cast<std::size_t>(pitch.columns), 'a');
    test::Paper paper = test::printOnPaper(pitch.select + full + "bc\r\n");
    ASSERT_EQ(paper.pages.size(), 1u);
    EXPECT_EQ(paper.pages[0].text(), (std::vector<std::string>{full, "bc"}));
    // The report names the column the extra byte would have had: 81 in pica, 137 in condensed.
    const std::string column = std::to_string(pitch.columns + 1);
    // Only the first report is compared, because this stream does not cancel condensed printing,
    // which adds a report at the end.
    EXPECT_EQ(paper.reports().front(), "page 1 line 1 column " + column + ": line longer than " +
                                           std::to_string(pitch.columns) + " columns: continued on the next line");
}

TEST_P(EachPitch, TabsStopEveryEightColumns) {
    const Pitch pitch = GetParam();
    test::Paper paper = test::printOnPaper(pitch.select + "a\tb\t\tc123456\td\r\n");
    ASSERT_EQ(paper.pages.size(), 1u);
    // The stops are columns 1, 9, 17, 25 and 33. Two tabs after the b lead to 25; c123456 ends in
    // column 31, so the next tab skips a single column to 33.
    EXPECT_EQ(paper.pages[0].text()[0], "a       b               c123456 d");
    // Stops follow the pitch, not a fixed place on the paper: column 9 lies at 1152 units in pica
    // and at 672 in condensed.
    EXPECT_NE(paper.pages[0].cellAt(0, 8 * pitch.cell), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Pica, EachPitch, testing::Values(Pitch{"", "", PicaCell, 80}));
INSTANTIATE_TEST_SUITE_P(Condensed, EachPitch, testing::Values(Pitch{"\x0F", "\x12", CondensedCell, 136}));

// Whatever arrives on the port, every dot stays on the 8-inch line, every
// line on its page, and a dot past the end of its page is reported.
TEST(AnyBytes, StayOnThePaper) {
    // A fixed seed gives the same stream on each run, so a failure can be repeated.
    std::mt19937 random(20261222);
    std::string stream;
    for (int i = 0; i < 200000; ++i) {
        // One byte in three is drawn from the control codes alone, so that escapes, feeds and
        // pitch changes come up far more often than in evenly spread bytes.
        stream.push_back(static_cast<char>(random() % 3 == 0 ? random() % 0x20 : random() % 0x100));
    }
    for (paper::CommandSet commands : {paper::CommandSet::proprinter, paper::CommandSet::escp}) {
        // Forms of 40 lines, fed 333 bytes at a time, so a chunk may end inside an escape
        // sequence.
        test::Paper paper = test::printOnPaper(stream, {commands, 40}, 333);
        ASSERT_FALSE(paper.pages.empty());
        std::set<int> pagesCrossed;
        for (const paper::Diagnostic& diagnostic : paper.diagnostics) {
            if (diagnostic.finding == paper::Finding::acrossPerforation) {
                pagesCrossed.insert(diagnostic.page);
            }
        }
        for (const paper::Page& page : paper.pages) {
            for (const paper::Line& line : page.lines()) {
                ASSERT_GE(line.y, 0);
                ASSERT_LT(line.y, page.length());
            }
            for (const paper::Dot& dot : page.dots()) {
                ASSERT_GE(dot.x, 0);
                ASSERT_LT(dot.x, LineWidth);
                // A line starts on its page, but its lower pins may reach past the end of it. Such
                // a page must have its own report, though only up to PagesShown, since later pages
                // are summed up together without one report for each.
                if (dot.y >= page.length() && page.number() <= paper::Reports::PagesShown) {
                    ASSERT_TRUE(pagesCrossed.count(page.number())) << "page " << page.number();
                }
            }
        }
    }
}

TEST(Pages, SixtySevenLinesWithoutFormFeedMakeTwoPagesAndLoseNone) {
    test::Paper paper = test::printOnPaper(numberedLines(67));
    ASSERT_EQ(paper.pages.size(), 2u);
    EXPECT_EQ(paper.pages[0].text(), numbers(1, 66));
    EXPECT_EQ(paper.pages[1].text(), numbers(67, 67));
}

// ESC C makes the line under the head the top of a form of n lines at the
// spacing in force, or of n inches after a zero.
TEST(Pages, FormLengthCommandMakesTheLineUnderTheHeadTheTopOfTheForm) {
    test::Paper paper = test::printOnPaper("1\r\n2\r\n3\r\n\x1B" "C\x02" + numberedLines(5), {paper::CommandSet::proprinter, 4});
    ASSERT_EQ(paper.pages.size(), 4u);
    EXPECT_EQ(paper.text(), (std::vector<std::vector<std::string>>{{"1", "2", "3"}, {"1", "2"}, {"3", "4"}, {"5"}}));
    // The command cuts page 1 off where the head stands, after 3 lines, not at the 4 lines of the
    // setting. A line of 1/6 inch is 180 units down the paper.
    EXPECT_EQ(paper.pages[0].length(), 3 * 180);
    EXPECT_EQ(paper.pages[1].length(), 2 * 180);

    // Eight lines of 1/8 inch make a one-inch form; then the form is 2 inches.
    paper = test::printOnPaper("\x1B" "0\x1B" "C\x08" + numberedLines(9) + "\x1B" "C\x00\x02"s + numberedLines(1));
    ASSERT_EQ(paper.pages.size(), 3u);
    // 8 lines * 135 units make 1080, one inch down the paper.
    EXPECT_EQ(paper.pages[0].length(), 1080);
    EXPECT_EQ(paper.pages[0].text(), numbers(1, 8));
    EXPECT_EQ(paper.pages[1].text(), numbers(9, 9));
    EXPECT_EQ(paper.pages[2].length(), 2160);
    EXPECT_EQ(paper.reports(), std::vector<std::string>{});
}

TEST(Pages, FormLengthCommandInMidLineTakesTheWholeLineToTheNewForm) {
    test::Paper paper = test::printOnPaper("a\r\nb\x1B" "C\x02" "c\r\nd\r\ne\r\n");
    ASSERT_EQ(paper.pages.size(), 3u);
    // The b was printed before the command, yet it moves with the c to the new form, which leaves
    // page 1 with the one line above it.
    EXPECT_EQ(paper.text(), (std::vector<std::vector<std::string>>{{"a"}, {"bc", "d"}, {"e"}}));
    EXPECT_EQ(paper.pages[0].length(), 180);
}

TEST(Pages, FormLengthOutsideWhatAFormCanBeIsIgnored) {
    // The first command asks for 0x17, or 23 inches, over the limit of 22. ESC 3 with 0 then sets
    // the line spacing to nothing, so 5 lines come to a length of 0. Both are refused and the form
    // keeps its 4 lines.
    test::Paper paper = test::printOnPaper("\x1B" "C\x00\x17" "\x1B" "3\x00\x1B" "C\x05" "a\r\n"s, {paper::CommandSet::proprinter, 4});
    ASSERT_EQ(paper.pages.size(), 1u);
    EXPECT_EQ(paper.pages[0].length(), 4 * 180);
    EXPECT_EQ(paper.reports(),
              (std::vector<std::string>{
                  "page 1 line 1 column 1: form length 23 inches ignored: a form is more than 0 and at most 22 inches long",
                  "page 1 line 1 column 1: form length 5 lines ignored: a form is more than 0 and at most 22 inches long"}));
}

TEST(Pages, PageLengthIsASetting) {
    test::Paper paper = test::printOnPaper(numberedLines(73), {paper::CommandSet::proprinter, 72});
    ASSERT_EQ(paper.pages.size(), 2u);
    EXPECT_EQ(paper.pages[0].text(), numbers(1, 72));
    EXPECT_EQ(paper.pages[1].text(), numbers(73, 73));
}

struct Pagination {
    std::string stream;
    std::size_t pages;
};

class FormFeeds : public testing::TestWithParam<Pagination> {};

TEST_P(FormFeeds, MakeOnePageEachPlusALastPartialOne) {
    EXPECT_EQ(test::printOnPaper(GetParam().stream).pages.size(), GetParam().pages);
}

// A page exists once something is printed or the paper is fed: a lone CR makes none, a lone LF
// makes one. The code 0x0F after the last form feed opens no further page, while 66 full lines and
// a form feed make two.
INSTANTIATE_TEST_SUITE_P(
    Streams, FormFeeds,
    testing::Values(Pagination{"", 0}, Pagination{"\r", 0}, Pagination{"a", 1}, Pagination{"\r\n", 1},
                    Pagination{"\f", 1}, Pagination{"a\r\n\f", 1}, Pagination{"a\r\n\fb", 2},
                    Pagination{"\f\f\f", 3}, Pagination{"1\r\n2\r\n\f3\r\n\f4\r\n", 3},
                    Pagination{numberedLines(66) + "\f", 2}, Pagination{"\f\x0F", 1}));

TEST(Pages, FormFeedEndsThePageWithTheLinesPrintedOnIt) {
    test::Paper paper = test::printOnPaper("a\r\n\r\n\r\n\fb\r\n");
    ASSERT_EQ(paper.pages.size(), 2u);
    // Blank lines count once a line feed has passed them. The line under the head when the form
    // feed arrives does not.
    EXPECT_EQ(paper.pages[0].text(), (std::vector<std::string>{"a", "", ""}));
    EXPECT_EQ(paper.pages[1].text(), (std::vector<std::string>{"b"}));
}

TEST(Pages, AnyChunkingGivesTheSamePaper) {
    // Brings in what must survive being cut at any byte: a download whose count of 15 covers two
    // bytes and one character, font selection, an overstrike pass, and lines running over a page
    // end.
    const std::string stream = "\x1B=\x0F\x00\x14\x21\x00\x00"s + std::string(11, '\xFF') +
                               "\x1BI\x04!\x1BI\x00 z\xB3\r ~\r\n\f"s + numberedLines(70);
    const test::Paper whole = test::printOnPaper(stream);
    const test::Paper byteByByte = test::printOnPaper(stream, {}, 1);
    EXPECT_EQ(byteByByte.text(), whole.text());
    EXPECT_EQ(byteByByte.reports(), whole.reports());
    ASSERT_EQ(byteByByte.pages.size(), whole.pages.size());
    EXPECT_EQ(byteByByte.pages[0].dots(), whole.pages[0].dots());
}

TEST(Overstrike, IsTheUnionOfTheDotsOfBothPasses) {
    const test::Paper base = test::printOnPaper("z");
    const test::Paper mark = test::printOnPaper("~");
    const test::Paper both = test::printOnPaper("z\r~");
    // The two passes list their dots in a different order from the combined print, so both sides
    // are sorted by place before they are compared.
    auto byPlace = [](const paper::Dot& a, const paper::Dot& b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); };
    std::vector<paper::Dot> expected = base.pages[0].dots();
    for (const paper::Dot& dot : mark.pages[0].dots()) {
        expected.push_back(dot);
    }
    std::sort(expected.begin(), expected.end(), byPlace);
    // A place that both passes strike counts once. struck is not thinned out in the same way, so
    // the test also holds dots() to listing each place once.
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    std::vector<paper::Dot> struck = both.pages[0].dots();
    std::sort(struck.begin(), struck.end(), byPlace);
    EXPECT_EQ(struck, expected);
    EXPECT_EQ(both.pages[0].text(), std::vector<std::string>{"ż"});
}

TEST(Overstrike, LineFeedAfterCarriageReturnWhenTheSwitchSaysSo) {
    const test::Paper paper = test::printOnPaper("z\r~\r\n", {paper::CommandSet::proprinter, 66, true});
    ASSERT_EQ(paper.pages.size(), 1u);
    // Each carriage return feeds, so the mark gets a line of its own, and the final CR LF feeds
    // twice and leaves an empty line.
    EXPECT_EQ(paper.pages[0].text(), (std::vector<std::string>{"z", "~", ""}));
}

TEST(NeighbouringDots, APinNeverFiresInTwoNeighbouringColumnsOfOnePass) {
    // Every pin wanted in every column of a downloaded "A".
    const std::string stream = "\x1B=\x0F\x00\x14\x41\x00\x00"s + std::string(11, '\xFF') + "\x1BI\x04" + "A";
    test::Paper paper = test::printOnPaper(stream);
    ASSERT_EQ(paper.pages.size(), 1u);
    std::vector<std::int32_t> columns;
    for (const paper::Dot& dot : paper.pages[0].dots()) {
        // Only the top pin is looked at, where each dot stands for one firing.
        if (dot.y == 0) {
            // A dot column is 12 units wide in pica, so this gives the column number.
            columns.push_back(dot.x / 12);
        }
    }
    // Of the 11 columns asked for, every second one is dropped, which leaves 6.
    EXPECT_EQ(columns, (std::vector<std::int32_t>{0, 2, 4, 6, 8, 10}));
}

TEST(NeighbouringDots, DescenderPatternDrivesPinsTwoToNine) {
    // The 0x80 ahead of the pattern moves it down by one pin. The lowest bit, 0x01 in the first
    // column, then drives pin 9, which lies 8 spacings below the top pin.
    const std::string stream = "\x1B=\x0F\x00\x14\x41\x80\x00\x01"s + std::string(10, '\x00') + "\x1BI\x04" + "A";
    test::Paper paper = test::printOnPaper(stream);
    ASSERT_EQ(paper.pages.size(), 1u);
    EXPECT_EQ(paper.pages[0].dots(), (std::vector<paper::Dot>{{0, 8 * paper::PinSpacing}}));
}

TEST(ResidentFont, LetterAndMarksUseTheirPinsOnly) {
    // Capitals stand on pin 7, descenders reach pin 9, the grave accent sits
    // on the top pins.
    auto rows = [](const std::string& text) {
        // Collects pin rows counted from 0, so row 6 is pin 7. The text has to print at least one
        // dot, since the smallest and largest row are read without a check.
        std::vector<std::int32_t> result;
        for (const paper::Dot& dot : test::printOnPaper(text).pages[0].dots()) {
            result.push_back(dot.y / paper::PinSpacing);
        }
        return std::make_pair(*std::min_element(result.begin(), result.end()),
                              *std::max_element(result.begin(), result.end()));
    };
    EXPECT_EQ(rows("H"), std::make_pair(0, 6));
    EXPECT_EQ(rows("g"), std::make_pair(2, 8));
    EXPECT_EQ(rows("`"), std::make_pair(0, 1));
}

}  // namespace
}  // namespace morvanta
