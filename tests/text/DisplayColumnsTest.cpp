#include "text/DisplayColumns.h"

#include <gtest/gtest.h>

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

INSTANTIATE_TEST_SUITE_P(Lines, WithinColumns,
                         ::testing::Values(TrimCase{"abc ", 4, "abc "}, TrimCase{"abcd ", 4, "abcd"},
                                           TrimCase{"ab    ", 4, "ab  "}, TrimCase{"ab\t", 4, "ab\t"},
                                           TrimCase{"abcd\t", 4, "abcd"}, TrimCase{"a\t ", 8, "a\t"},
                                           TrimCase{"  ", 0, ""}, TrimCase{"a b", 2, "a b"},
                                           TrimCase{"", 80, ""}));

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

INSTANTIATE_TEST_SUITE_P(Widths, WrapColumns,
                         ::testing::Values(WrapCase{80, 80 * 6.59 + 3, 6.59, 80}, WrapCase{80, 243, 6.59, 36},
                                           WrapCase{80, 1e6, 7, 80}, WrapCase{1000000, 32767, 7, 4681},
                                           WrapCase{0, 500, 7, 0}, WrapCase{-5, 500, 7, 0},
                                           WrapCase{80, -20, 7, 0}, WrapCase{80, 500, 0, 0}));

}  // namespace
}  // namespace morvanta
