/*
 * Turns text into a 32-bit integer, or nullopt unless it is leading blanks, at most one hex prefix
 * or sign, then digits to the end.
 */
#include "support/IntegerRules.h"

#include <algorithm>
#include <charconv>

namespace morvanta::test {

std::optional<std::int32_t> integerByTheRules(std::string_view text) {
    // For blank or empty text the search gives npos, which min cuts to the size.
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
    // from_chars takes a minus sign itself, which no rule allows here.
    if (text.empty() || text.front() == '-') {
        return std::nullopt;
    }
    std::uint64_t magnitude = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    // Parsing stops at the first non-digit, so "80 " leaves `end` short.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    // Hex gets no wraparound: $FFFFFFFF is refused.
    if (magnitude > (negative ? 2147483648u : 2147483647u)) {
        return std::nullopt;
    }
    // Negating in 64 bits lets 2147483648 become the lowest value without overflow.
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                              : static_cast<std::int64_t>(magnitude));
}

}  // namespace morvanta::test
