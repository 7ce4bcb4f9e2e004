#include "settings/IntegerConversion.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace morvanta {
namespace {

// The conversion's rules written out again a second way, on the standard
// library's own digit reader, to hold the conversion against.
std::optional<std::int32_t> byTheRules(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    int base = 10;
    bool negative = false;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    } else if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
        base = 16;
        text.remove_prefix(1);
    } else if (text.starts_with('+') || text.starts_with('-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::uint64_t magnitude = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || text.front() == '+' ||
        text.front() == '-') {
        return std::nullopt;
    }
    if (magnitude > (negative ? 2147483648u : 2147483647u)) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                              : static_cast<std::int64_t>(magnitude));
}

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
        std::optional<std::int32_t> expected = byTheRules(text);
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
