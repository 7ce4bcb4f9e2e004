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

TEST_P(IntegerConversionAccepts, Value) { EXPECT_EQ(strToInt(GetParam().text), GetParam().value); }

INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerConversionAccepts,
    testing::Values(Converts{"0", 0}, Converts{"80", 80}, Converts{"+80", 80}, Converts{"-80", -80},
                    Converts{"0012", 12}, Converts{"   80", 80}, Converts{"  -7", -7},
                    Converts{"$50", 80}, Converts{"x50", 80}, Converts{"X50", 80},
                    Converts{"0x50", 80}, Converts{"0X50", 80}, Converts{"$ff", 255},
                    Converts{"$FF", 255}, Converts{"  $1b", 27}, Converts{"2147483647", 2147483647},
                    Converts{"-2147483648", -2147483647 - 1}, Converts{"$7FFFFFFF", 2147483647},
                    Converts{"0x000000000000000001", 1}, Converts{"-0", 0}));

class IntegerConversionRejects : public testing::TestWithParam<std::string> {};

TEST_P(IntegerConversionRejects, WithTheTextAsItStood) {
    try {
        strToInt(GetParam());
        FAIL() << "accepted '" << GetParam() << "'";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.what(), "'" + GetParam() + "' is not a valid integer value");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerConversionRejects,
    testing::Values("", " ", "80 ", "8 0", "\t80", "2147483648", "-2147483649", "$80000000",
                    "$FFFFFFFF", "99999999999999999999999", "+$10", "-$10", "-0x10", "$", "x", "0x",
                    "+", "-", "--1", "+-1", "1e3", "12a", "0x1g", "$ 10", "0x-1", "0b1",
                    "\xB9", "ten"));

TEST(IntegerConversion, RejectsBytesPastANul) {
    EXPECT_THROW(strToInt(std::string("8\0", 2)), ConversionError);
}

}  // namespace
}  // namespace morvanta
