/*
 * Checks the conversion of settings text to 32-bit integers through its two entrances:
 * parseInteger answers a bad text with no value, strToInt throws a ConversionError that quotes it.
 * Tables of accepted and rejected texts fix the grammar and the range. A third table fixes how the
 * error's message shows control bytes, undefined bytes and overlong values.
 */
#include "settings/IntegerConversion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace morvanta {
namespace {

struct Converts {
    std::string text;
    std::int32_t value;
};

class IntegerConversionAccepts : public testing::TestWithParam<Converts> {};

// Both entrances must agree on the value, so a change to one that misses the other fails here.
TEST_P(IntegerConversionAccepts, Value) {
    EXPECT_EQ(strToInt(GetParam().text), GetParam().value);
    EXPECT_EQ(parseInteger(GetParam().text), GetParam().value);
}

// Blanks may lead, a sign may stand before decimal digits, and $, x or 0x in either case starts a
// hexadecimal number: $50 is 5 * 16 = 80. Leading zeros do not count towards overflow, however
// many there are. The lowest value is written as a difference because 2147483648 alone does not
// fit a 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerConversionAccepts,
    testing::Values(Converts{"0", 0}, Converts{"80", 80}, Converts{"+80", 80}, Converts{"-80", -80},
                    Converts{"0012", 12}, Converts{"   80", 80}, Converts{"  -7", -7},
                    Converts{"$50", 80}, Converts{"x50", 80}, Converts{"X50", 80},
                    Converts{"0x50", 80}, Converts{"0X50", 80}, Converts{"$ff", 255},
                    Converts{"$FF", 255}, Converts{"  $1b", 27}, Converts{"2147483647", 2147483647},
                    Converts{"-2147483648", -2147483647 - 1}, Converts{"$7FFFFFFF", 2147483647},
                    Converts{"0x000000000000000001", 1}, Converts{"-0", 0}));

// The plain values that are not numbers; the message quotes them as they are.
class IntegerConversionRejects : public testing::TestWithParam<std::string> {};

TEST_P(IntegerConversionRejects, WithTheTextAsItStood) {
    EXPECT_EQ(parseInteger(GetParam()), std::nullopt);
    try {
        strToInt(GetParam());
        // FAIL() returns from the test and throws nothing, so the handler below sees only what
        // strToInt threw.
        FAIL() << "accepted '" << GetParam() << "'";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.what(), "'" + GetParam() + "' is not a valid integer value");
        EXPECT_TRUE(error.detail().empty());
    }
}

// Blanks are refused after the number, inside it and after a prefix. A sign and a hexadecimal
// prefix exclude each other, in both orders. Hexadecimal texts are not read as two's complement:
// $80000000 and $FFFFFFFF are out of range, not negative. The decimal limits are each passed by
// one.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerConversionRejects,
    testing::Values("", " ", "80 ", "8 0", "2147483648", "-2147483649", "$80000000",
                    "$FFFFFFFF", "99999999999999999999999", "+$10", "-$10", "-0x10", "$", "x", "0x",
                    "+", "-", "--1", "+-1", "1e3", "12a", "0x1g", "$ 10", "0x-1", "0b1", "ten"));

struct Shown {
    const char* what;
    std::string value;
    std::u16string shown;  // between the quotes
};

// GoogleTest finds this by argument type and prints the short name for a failing case; without it
// the struct would appear as raw bytes.
void PrintTo(const Shown& c, std::ostream* os) { *os << c.what; }

std::u16string repeated(std::u16string_view text, int times) {
    std::u16string all;
    for (int i = 0; i < times; ++i) {
        all += text;
    }
    return all;
}

class ConversionErrorShows : public testing::TestWithParam<Shown> {};

TEST_P(ConversionErrorShows, EveryByteOfTheValue) {
    try {
        strToInt(GetParam().value);
        FAIL() << "accepted";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.message(), u"'" + GetParam().shown + u"' is not a valid integer value");
    }
}

// At most sixty characters are shown before the dots, and a name such as <TAB> counts with its
// full length. So 56 digits and a tab would need 56 + 5 = 61 and the name is dropped whole, while
// 55 digits and a tab make exactly 60. Values holding a NUL are built with an explicit length,
// since a plain literal would end there. The split literals keep a following digit out of the
// escape before it.
INSTANTIATE_TEST_SUITE_P(
    Values, ConversionErrorShows,
    testing::Values(Shown{"a NUL and what follows it", std::string("8\0 junk", 7), u"8<NUL> junk"},
                    Shown{"a tab, which is no blank", "\t80", u"<TAB>80"},
                    Shown{"the first and last control bytes, a form feed and DEL",
                          std::string("\0""1\x1F""2\f\x7F", 6), u"<NUL>1<US>2<FF><DEL>"},
                    Shown{"bytes the code page leaves undefined", "7\x81\x98", u"7<81><98>"},
                    Shown{"a soft hyphen", "7\xAD", u"7\u2011"},
                    Shown{"Polish letters", "\xB9\xE6\xEA", u"ąćę"},
                    Shown{"one character past what is shown", std::string(60, '9') + "x",
                          std::u16string(60, u'9') + u"..."},
                    Shown{"the longest value shown whole", std::string(59, '9') + "x",
                          std::u16string(59, u'9') + u"x"},
                    Shown{"a value of a million characters", std::string(1000000, '7') + " ",
                          std::u16string(60, u'7') + u"..."},
                    // A name is never cut: twelve of five characters fill the sixty.
                    Shown{"names that fill what is shown", std::string(12, '\x1B') + "1",
                          repeated(u"<ESC>", 12) + u"..."},
                    Shown{"a name that would pass it", "12345678901234567890123456789012345678901234567890123456\t",
                          u"12345678901234567890123456789012345678901234567890123456..."},
                    Shown{"the same value one byte shorter", "1234567890123456789012345678901234567890123456789012345\t",
                          u"1234567890123456789012345678901234567890123456789012345<TAB>"}));

}  // namespace
}  // namespace morvanta
