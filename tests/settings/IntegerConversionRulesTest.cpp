#include "settings/IntegerConversion.h"
#include "support/IntegerRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace morvanta {
namespace {

// Every joining of a lead, a prefix, digits and a tail: each rule meets
// each other at its edges, the 32-bit limits in every base among them.
std::vector<std::string> joinings() {
    const std::vector<std::string> leads = {"", " ", "   ", "\t"};
    const std::vector<std::string> prefixes = {"", "+", "-", "$", "x", "X", "0x", "0X", "+$", "-0x",
                                               "$$", "00x", "0", "x$", " "};
    const std::vector<std::string> bodies = {"", "0", "7", "80", "ff", "FF", "aG", "7FFFFFFF", "7fffffff",
                                             "80000000", "2147483647", "2147483648", "2147483649",
                                             "0000000000000000002147483647", "4294967296", "FFFFFFFFFFFFFFFFF",
                                             "99999999999999999999", "1-", "-1", "+1", "1 2", "9\xB9",
                                             std::string("1\0", 2)};
    const std::vector<std::string> tails = {"", " ", "0", "x", "\r"};
    std::vector<std::string> texts;
    for (const auto& lead : leads) {
        for (const auto& prefix : prefixes) {
            for (const auto& body : bodies) {
                for (const auto& tail : tails) {
                    texts.push_back(lead + prefix + body + tail);
                }
            }
        }
    }
    return texts;
}

TEST(IntegerConversionRules, AgreeOnEveryJoining) {
    std::set<std::int32_t> accepted;
    for (const std::string& text : joinings()) {
        std::optional<std::int32_t> expected = test::integerByTheRules(text);
        ASSERT_EQ(parseInteger(text), expected) << "'" << text << "'";
        if (expected) {
            accepted.insert(*expected);
        }
    }
    // The joinings reach both ends of the range, or they would prove little.
    for (std::int32_t edge : {2147483647, -2147483647 - 1, 0, 255, -80}) {
        EXPECT_TRUE(accepted.contains(edge)) << edge;
    }
}

}  // namespace
}  // namespace morvanta
