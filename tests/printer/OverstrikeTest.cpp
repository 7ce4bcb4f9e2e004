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
    std::string other = "ab\t\xB1\xE4 \x01\xFF";
    OverstrikeLine line = overstrike(other);
    EXPECT_EQ(line.base, other);
    EXPECT_EQ(line.marks, std::string(other.size(), ' '));
    EXPECT_FALSE(line.hasMarks);
}

TEST(Overstrike, MarksStandUnderTheirLettersOnly) {
    OverstrikeLine line = overstrike("\xA3\xF3\x64\x9F");
    EXPECT_EQ(line.base, "Lodz");
    EXPECT_EQ(line.marks, "-` `");
}

}  // namespace
}  // namespace morvanta
