/*
 * Reads a decimal or hexadecimal integer from text, refusing whatever does not fit in 32 signed
 * bits. parseInteger() strips blanks and picks the base and limit, parseDigits() does the reading,
 * and strToInt() turns an empty result into an exception.
 */
#include "settings/IntegerConversion.h"

#include "errors/ShownValue.h"

#include <algorithm>
#include <utility>

namespace morvanta {
namespace {

std::optional<int> digitValue(char c, int base) {
    int value = 0;
    if (c >= '0' && c <= '9') {
        value = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
        value = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
        value = c - 'A' + 10;
    } else {
        return std::nullopt;
    }
    return value;
}

// Accumulates the magnitude in 64 bits and stops as soon as it passes
// `limit`, so no digit string can overflow.
std::optional<std::int64_t> parseDigits(std::string_view digits, int base, std::int64_t limit) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (char c : digits) {
        auto digit = digitValue(c, base);
        if (!digit) {
            return std::nullopt;
        }
        // The value is at most `limit` before this step, and the callers' limits are near 2^31, so
        // one more digit in base 16 still fits in 64 bits.
        value = value * base + *digit;
        if (value > limit) {
            return std::nullopt;
        }
    }
    return value;
}

// Expects text that passed hasHexPrefix(): a prefix other than the two-character ones is taken to
// be one character long.
std::string_view hexDigitsAfterPrefix(std::string_view s) {
    if (s.starts_with("0x") || s.starts_with("0X")) {
        return s.substr(2);
    }
    return s.substr(1);
}

bool hasHexPrefix(std::string_view s) {
    return s.starts_with('$') || s.starts_with('x') || s.starts_with('X') || s.starts_with("0x") ||
           s.starts_with("0X");
}

constexpr std::int64_t maxInt32 = 2147483647;

// Built by appending: GCC's Release build warns falsely about a literal put
// before a string.
std::u16string conversionMessage(std::string_view value) {
    std::u16string message = u"'";
    message += shownValue(value);
    message += u"' is not a valid integer value";
    return message;
}

}  // namespace

ConversionError::ConversionError(std::string_view text, std::u16string detail)
    : Error(conversionMessage(text), std::move(detail)) {}

std::optional<std::int32_t> parseInteger(std::string_view text) {
    // Text of blanks alone finds npos, which min() turns into the size; the empty rest is then
    // refused by parseDigits(). Tabs are not skipped.
    std::string_view s = text.substr(std::min(text.find_first_not_of(' '), text.size()));
    std::optional<std::int64_t> value;
    if (hasHexPrefix(s)) {
        // The signed limit holds here too: "$7FFFFFFF" is read, while "$FFFFFFFF" is refused
        // rather than becoming -1.
        value = parseDigits(hexDigitsAfterPrefix(s), 16, maxInt32);
    } else if (s.starts_with('-')) {
        // The negative side reaches one further, to -2147483648; maxInt32 is a 64-bit constant, so
        // the + 1 does not overflow.
        auto magnitude = parseDigits(s.substr(1), 10, maxInt32 + 1);
        if (magnitude) {
            value = -*magnitude;
        }
    } else {
        value = parseDigits(s.starts_with('+') ? s.substr(1) : s, 10, maxInt32);
    }
    if (!value) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*value);
}

std::int32_t strToInt(std::string_view text) {
    std::optional<std::int32_t> value = parseInteger(text);
    if (!value) {
        throw ConversionError(text);
    }
    return *value;
}

}  // namespace morvanta
