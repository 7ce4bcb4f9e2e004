/*
 * Pins down the column arithmetic with tables of worked cases: where tabs stop, which trailing
 * blanks are dropped, how many columns fit a width, and how a width scales with the zoom. Columns
 * count from zero, and a tab moves to the next multiple of eight. The widths are real numbers
 * divided by a character's advance, so the cases sit close to whole quotients, where rounding
 * would change the count.
 */
#include "text/DisplayColumns.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>

namespace morvanta {
namespace {

struct TrimCase {
    std::string line;
    int columns;
    std::string kept;
};

class WithinColumns : public ::testing::TestWithParam<TrimCase> {};

TEST_P(WithinColumns, DropsOnlyTheBlanksThatHangPastTheLine) {
    EXPECT_EQ(withinColumns(GetParam().line, GetParam().columns), GetParam().kept);
}

// A trailing blank is kept if it starts before the limit. In "ab\t" at 4 the tab starts at column
// 2 and stays, though it ends at 8; in "\tab " at 10 the tab reaches 8 and the letters 10, so the
// blank goes. Text itself is never cut: "a b" at 2 stays whole.
INSTANTIATE_TEST_SUITE_P(Lines, WithinColumns,
                         ::testing::Values(TrimCase{"abc ", 4, "abc "}, TrimCase{"abcd ", 4, "abcd"},
                                           TrimCase{"ab    ", 4, "ab  "}, TrimCase{"ab\t", 4, "ab\t"},
                                           TrimCase{"abcd\t", 4, "abcd"}, TrimCase{"a\t ", 8, "a\t"},
                                           TrimCase{"  ", 0, ""}, TrimCase{"a b", 2, "a b"},
                                           TrimCase{"", 80, ""}, TrimCase{"\tab ", 10, "\tab"},
                                           TrimCase{"\ta ", 10, "\ta "}, TrimCase{"a\tb\t", 16, "a\tb\t"}));

TEST(ColumnAfter, TabsStopEveryEightColumns) {
    EXPECT_EQ(columnAfter(0, '\t'), 8);
    EXPECT_EQ(columnAfter(7, '\t'), 8);
    EXPECT_EQ(columnAfter(8, '\t'), 16);
    EXPECT_EQ(columnAfter(3, 'x'), 4);
}

struct WrapCase {
    std::int32_t printerColumns;
    double width;
    double advance;
    int columns;
};

class WrapColumns : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapColumns, NeverMoreThanThePrinterTakesOrTheEditorShows) {
    const WrapCase& c = GetParam();
    EXPECT_EQ(wrapColumns(c.printerColumns, c.width, c.advance), c.columns);
}

// The smaller of the two limits wins, with part of a character not counted: 243 / 6.59 is 36.9, so
// 36, and 32767 / 7 gives 4681 although the printer would take 1000000. Zero or negative columns,
// a negative width and a zero advance all give 0.
INSTANTIATE_TEST_SUITE_P(Widths, WrapColumns,
                         ::testing::Values(WrapCase{80, 80 * 6.59 + 3, 6.59, 80}, WrapCase{80, 243, 6.59, 36},
                                           WrapCase{80, 1e6, 7, 80}, WrapCase{1000000, 32767, 7, 4681},
                                           WrapCase{0, 500, 7, 0}, WrapCase{-5, 500, 7, 0},
                                           WrapCase{80, -20, 7, 0}, WrapCase{80, 500, 0, 0}));

struct ZoomCase {
    int width;
    double designedAdvance;
    double advance;
    int zoomed;
};

class ZoomedWidth : public ::testing::TestWithParam<ZoomCase> {};

// Whole characters in the width before and after are the same, so no
// screen line changes with the zoom.
TEST_P(ZoomedWidth, HoldsAsManyWholeCharactersInProportion) {
    const ZoomCase& c = GetParam();
    EXPECT_EQ(zoomedWidth(c.width, c.designedAdvance, c.advance), c.zoomed);
    // This checks the table's own figures, so a case whose expected width would hold a different
    // number of characters fails even when the function agrees with it.
    EXPECT_EQ(std::floor(c.zoomed / c.advance), std::floor(c.width / c.designedAdvance));
}

// 559 at advance 8 is 638.9 in proportion and is expected as 639; both widths hold 79 whole
// characters.
INSTANTIATE_TEST_SUITE_P(
    Sizes, ZoomedWidth,
    ::testing::Values(ZoomCase{559, 7, 7, 559}, ZoomCase{559, 7, 14, 1118}, ZoomCase{559, 7, 8, 639},
                      // 567 / 7 is exactly 81: in proportion would be 81 * 6 = 486, still 81.
                      ZoomCase{567, 7, 6, 486},
                      // 560 / 7 = 80 whole; 560 * 7.5 / 7 = 600 holds 80 at 7.5.
                      ZoomCase{560, 7, 7.5, 600},
                      // 566 holds 80 whole characters, and so does 728 at 9 pixels.
                      ZoomCase{566, 7, 9, 728}, ZoomCase{0, 7, 14, 0}, ZoomCase{3, 7, 14, 6}));

}  // namespace
}  // namespace morvanta
