// What the printer's own commands do to the paper, as the manuals say:
// double width, line spacing and CAN.
#include "PaperSupport.h"

#include "paper/Geometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvanta {
namespace {

using namespace std::string_literals;
using enum paper::CommandSet;
using paper::PicaCell;

// The left edge and width of each cell of a page's line.
std::vector<std::pair<std::int32_t, std::int32_t>> cellsOf(const paper::Page& page, std::size_t line) {
    std::vector<std::pair<std::int32_t, std::int32_t>> cells;
    for (const paper::Cell& cell : page.lines().at(line).cells) {
        cells.emplace_back(cell.x, cell.width);
    }
    return cells;
}

struct Widening {
    const char* name;
    std::string stream;  // "a", then the command, then "bc" and the rest
    paper::CommandSet commands;
    // Where b and c and the first letter of the next line land.
    std::vector<std::pair<std::int32_t, std::int32_t>> firstLine;
    std::vector<std::pair<std::int32_t, std::int32_t>> nextLine;
};

void PrintTo(const Widening& widening, std::ostream* out) { *out << widening.name; }

class DoubleWidth : public testing::TestWithParam<Widening> {};

TEST_P(DoubleWidth, DoublesTheCellsItCovers) {
    test::Paper paper = test::printOnPaper(GetParam().stream, {GetParam().commands});
    ASSERT_EQ(paper.pages.size(), 1u);
    ASSERT_EQ(paper.pages[0].lines().size(), 2u);
    EXPECT_EQ(paper.pages[0].text(), (std::vector<std::string>{"abc", "d"}));
    EXPECT_EQ(cellsOf(paper.pages[0], 0), GetParam().firstLine);
    EXPECT_EQ(cellsOf(paper.pages[0], 1), GetParam().nextLine);
}

constexpr std::int32_t Wide = 2 * PicaCell;
const std::vector<std::pair<std::int32_t, std::int32_t>> WideBc = {{0, PicaCell}, {PicaCell, Wide}, {3 * PicaCell, Wide}};
const std::vector<std::pair<std::int32_t, std::int32_t>> NarrowD = {{0, PicaCell}};
const std::vector<std::pair<std::int32_t, std::int32_t>> WideD = {{0, Wide}};

INSTANTIATE_TEST_SUITE_P(
    Commands, DoubleWidth,
    testing::Values(
        // SO lasts for the rest of the line: a CR or a line feed ends it.
        Widening{"ShiftOutUntilTheLineFeed", "a\x0E" "bc\r\nd\r\n", proprinter, WideBc, NarrowD},
        Widening{"ShiftOutOnEscp", "a\x0E" "bc\nd\n", escp, WideBc, NarrowD},
        Widening{"EscapeShiftOut", "a\x1B\x0E" "bc\r\nd\r\n", escp, WideBc, NarrowD},
        Widening{"ShiftOutCancelledByDc4", "a\x0E" "b\x14" "c\r\nd\r\n", proprinter,
                 {{0, PicaCell}, {PicaCell, Wide}, {3 * PicaCell, PicaCell}}, NarrowD},
        // ESC W 1 holds across lines until ESC W 0; DC4 leaves it on.
        Widening{"EscapeWHolds", "a\x1BW\x01" "bc\x14\r\nd\x1BW\x00\r\n"s, proprinter, WideBc, WideD},
        Widening{"EscapeWWithTheDigit", "a\x1BW1bc\r\nd\x1BW0\r\n", escp, WideBc, WideD},
        Widening{"EscpPrintModeBit", "a\x1B!\x20" "bc\r\nd\x1B!\x00\r\n"s, escp, WideBc, WideD},
        // Ž in Windows-1250 is SO to an IBM printer.
        Widening{"WindowsZCaronOnIbm", "a\x8E" "bc\r\nd\r\n", proprinter, WideBc, NarrowD}),
    [](const testing::TestParamInfo<Widening>& widening) { return widening.param.name; });

TEST(DoubleWidth, LineHoldsHalfTheColumns) {
    test::Paper paper = test::printOnPaper("\x0E" + std::string(41, 'w') + "\r\n");
    ASSERT_EQ(paper.pages.size(), 1u);
    EXPECT_EQ(paper.pages[0].text(), (std::vector<std::string>{std::string(40, 'w'), "w"}));
    EXPECT_EQ(paper.reports(),
              std::vector<std::string>{"page 1 line 1 column 41: line longer than 40 columns: continued on the next line"});
}

TEST(DoubleWidth, LeftOnIsReported) {
    test::Paper paper = test::printOnPaper("\x1BW\x01" "a\r\n"s);
    EXPECT_EQ(paper.reports(), std::vector<std::string>{"page 1 line 2 column 1: double width left on"});
}

struct Spacing {
    const char* name;
    std::string select;
    paper::CommandSet commands;
    std::int32_t units;  // 1/1080 inch
};

void PrintTo(const Spacing& spacing, std::ostream* out) { *out << spacing.name; }

class LineSpacing : public testing::TestWithParam<Spacing> {};

TEST_P(LineSpacing, PutsEachLineThatFarBelowTheLast) {
    const Spacing spacing = GetParam();
    test::Paper paper = test::printOnPaper(spacing.select + "a\r\nb\r\nc\r\n", {spacing.commands});
    ASSERT_EQ(paper.pages.size(), 1u);
    const std::vector<paper::Line>& lines = paper.pages[0].lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].y, spacing.units);
    EXPECT_EQ(lines[2].y, 2 * spacing.units);
    EXPECT_EQ(paper.pages[0].text(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(paper.reports(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Commands, LineSpacing,
    testing::Values(Spacing{"Default", "", proprinter, 180}, Spacing{"EighthInch", "\x1B" "0", proprinter, 135},
                    Spacing{"EighthInchEscp", "\x1B" "0", escp, 135},
                    Spacing{"SevenSeventySeconds", "\x1B" "1", proprinter, 105},
                    Spacing{"N216ths", "\x1B" "3\x14", proprinter, 100}, Spacing{"N216thsEscp", "\x1B" "3\x24", escp, 180},
                    // ESC/P takes ESC A at once; the IBM printer keeps it for ESC 2.
                    Spacing{"N72ndsEscp", "\x1B" "A\x0A", escp, 150},
                    Spacing{"N72ndsWaitForEsc2OnIbm", "\x1B" "A\x0A", proprinter, 180},
                    Spacing{"Esc2StartsTheIbmSpacing", "\x1B" "A\x0A\x1B" "2", proprinter, 150},
                    Spacing{"Esc2IsOneSixthOnEscp", "\x1B" "0\x1B" "2", escp, 180}),
    [](const testing::TestParamInfo<Spacing>& spacing) { return spacing.param.name; });

TEST(LineSpacing, EighthsOfAnInchFitEightyEightLinesOnAnElevenInchForm) {
    std::string stream = "\x1B" "0";
    for (int i = 1; i <= 89; ++i) {
        stream += std::to_string(i) + "\r\n";
    }
    test::Paper paper = test::printOnPaper(stream);
    ASSERT_EQ(paper.pages.size(), 2u);
    EXPECT_EQ(paper.pages[0].lines().size(), 88u);
    EXPECT_EQ(paper.pages[1].text(), std::vector<std::string>{"89"});
    EXPECT_EQ(paper.pages[1].lines()[0].y, 0);
}

// 7/72 inch does not divide 11 inches: the paper runs on, so the line
// after the last whole one starts a little way down the next form, and
// a descender too near the end is reported.
TEST(LineSpacing, CarriesWhatIsLeftOfAFeedOntoTheNextForm) {
    std::string stream = "\x1B" "1";
    for (int i = 1; i <= 113; ++i) {
        stream += "\r\n";
    }
    test::Paper paper = test::printOnPaper(stream + "g\r\nh\r\n");
    ASSERT_EQ(paper.pages.size(), 2u);
    EXPECT_EQ(paper.pages[0].lines().back().y, 113 * 105);
    EXPECT_EQ(paper.pages[1].lines()[0].y, 114 * 105 - 11880);
    EXPECT_EQ(paper.pages[1].text(), std::vector<std::string>{"h"});
    EXPECT_EQ(paper.reports(), std::vector<std::string>{"page 1 line 114 column 1: the line reaches past the end of "
                                                        "the page: its lowest dots fall on the next sheet"});
}

struct Cancel {
    const char* name;
    std::string stream;
    paper::CommandSet commands;
    std::vector<std::string> text;
};

void PrintTo(const Cancel& cancel, std::ostream* out) { *out << cancel.name; }

class CancelLine : public testing::TestWithParam<Cancel> {};

TEST_P(CancelLine, DiscardsWhatTheHeadHasNotPrinted) {
    test::Paper paper = test::printOnPaper(GetParam().stream, {GetParam().commands});
    ASSERT_EQ(paper.pages.size(), 1u);
    EXPECT_EQ(paper.pages[0].text(), GetParam().text);
    EXPECT_EQ(paper.reports(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Streams, CancelLine,
    testing::Values(Cancel{"WholeLine", "abc\x18" "de\r\n", proprinter, {"de"}},
                    Cancel{"OnEscp", "abc\x18" "de\r\n", escp, {"de"}},
                    // A CR has printed the first pass; CAN takes only the marks.
                    Cancel{"OnlyThePassAfterACarriageReturn", "zolw\r ~\x18\r\n", proprinter, {"zolw"}},
                    Cancel{"AndItsDoubleWidth", "\x0E" "ab\x18" "cd\r\n", proprinter, {"cd"}}),
    [](const testing::TestParamInfo<Cancel>& cancel) { return cancel.param.name; });

// Windows-1250 leaves 0x98 undefined; both printers take it for CAN.
TEST(CancelLine, ByteOfTheUpperHalf) {
    for (paper::CommandSet commands : {proprinter, escp}) {
        test::Paper paper = test::printOnPaper("x\x98" "y\r\n", {commands});
        EXPECT_EQ(paper.pages[0].text(), std::vector<std::string>{"y"});
        EXPECT_EQ(paper.reports(),
                  std::vector<std::string>{"page 1 line 1 column 2: byte 0x98 taken as the control code 0x18"});
    }
}

TEST(CancelLine, AfterTheLineIsPrintedLeavesItWhole) {
    test::Paper paper = test::printOnPaper("abc\r\n\x18" "d\r\n");
    EXPECT_EQ(paper.pages[0].text(), (std::vector<std::string>{"abc", "d"}));
}

}  // namespace
}  // namespace morvanta
