#include "printer/Overstrike.h"

#include <gtest/gtest.h>

namespace morvanta {
namespace {

TEST(Overstrike, EveryPolishLetterHasItsBaseLetterAndMark) {
    OverstrikeLine line = overstrike(
        "\xEA\xF3\xB9\x9C\xB3\xBF\x9F\xE6\xF1\xCA\xD3\xA5\x8C\xA3\xAF\x8F\xC6\xD1");
    EXPECT_EQ(line.base, "eoaslzzcnEOASLZZCN");
    EXPECT_EQ(line.marks, "\x2C\x60\x2C\x60\x2F\x7E\x60\x60\x60\x2C\x60\x2C\x5E\x2D\x2D\x5E\x5E\x60");
    EXPECT_TRUE(line.hasMarks);
}

TEST(Overstrike, OtherBytesPassUnchangedWithABlankUnderThem) {
    // 0xB1 is a Polish letter only in another code page; 0xE4 is another
    // accented letter of this one.
    std::string other = "ab\xB1\xE4 \x01\xFF\x0C\x85";
    OverstrikeLine line = overstrike(other);
    EXPECT_EQ(line.base, other);
    EXPECT_EQ(line.marks, std::string(other.size(), ' '));
    EXPECT_FALSE(line.hasMarks);
}

// The head must reach the same column in both passes, and a tab moves it
// up to eight.
TEST(Overstrike, TabsStandUnderTabsSoMarksLandOnTheirLetters) {
    OverstrikeLine line = overstrike("\tZa\xBF\xF3\xB3\xE6\ta\tb");
    EXPECT_EQ(line.base, "\tZazolc\ta\tb");
    EXPECT_EQ(line.marks, "\t  ~`/`\t \t ");
    EXPECT_TRUE(line.hasMarks);
}

TEST(Overstrike, ALineOfTabsAloneNeedsNoSecondPass) { EXPECT_FALSE(overstrike("a\tb\t").hasMarks); }

struct FormCase {
    unsigned char byte;
    char ascii;
};

void PrintTo(const FormCase& c, std::ostream* os) { *os << "byte " << static_cast<int>(c.byte); }

class AsciiFormOf : public ::testing::TestWithParam<FormCase> {};

// The printer's own table holds something else at these bytes ("„" would
// print as "ä"); the line keeps its length, and no mark is struck.
TEST_P(AsciiFormOf, PrintsInTheBasePassWithABlankUnder) {
    const std::string line = std::string("x") + static_cast<char>(GetParam().byte) + "y";
    OverstrikeLine passes = overstrike(line);
    EXPECT_EQ(passes.base, std::string("x") + GetParam().ascii + "y");
    EXPECT_EQ(passes.marks, "   ");
    EXPECT_FALSE(passes.hasMarks);
}

INSTANTIATE_TEST_SUITE_P(Punctuation, AsciiFormOf,
                         ::testing::Values(FormCase{0xA0, ' '}, FormCase{0x84, '"'}, FormCase{0x94, '"'},
                                           FormCase{0x93, '"'}, FormCase{0xAB, '"'}, FormCase{0xBB, '"'},
                                           FormCase{0x82, '\''}, FormCase{0x91, '\''}, FormCase{0x92, '\''},
                                           FormCase{0x96, '-'}, FormCase{0x97, '-'}, FormCase{0xAD, '-'},
                                           FormCase{0x95, '*'}));

TEST(Overstrike, PolishQuotationKeepsItsLettersAndItsLength) {
    OverstrikeLine line = overstrike("\x84\xBF\xF3\xB3w\x94 \x96 \xA0\xB1");
    EXPECT_EQ(line.base, "\"zolw\" -  \xB1");
    EXPECT_EQ(line.marks, " ~`/       ");
}

TEST(Overstrike, MarksStandUnderTheirLettersOnly) {
    OverstrikeLine line = overstrike("\xA3\xF3\x64\x9F");
    EXPECT_EQ(line.base, "Lodz");
    EXPECT_EQ(line.marks, "-` `");
}

}  // namespace
}  // namespace morvanta
