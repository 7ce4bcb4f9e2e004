#include "settings/IntegerConversion.h"

#include "text/Cp1250.h"
#include "text/EditorText.h"

#include <algorithm>
#include <array>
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
        value = value * base + *digit;
        if (value > limit) {
            return std::nullopt;
        }
    }
    return value;
}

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

constexpr std::uint8_t FirstPrintable = 0x20;
constexpr std::uint8_t Delete = 0x7F;
constexpr char16_t FirstC1 = 0x80;
constexpr char16_t PastC1 = 0xA0;

// The usual names of the control bytes; a value can hold every one but CR
// and LF, which end its line.
constexpr std::array<std::u16string_view, FirstPrintable> ControlNames = {
    u"NUL", u"SOH", u"STX", u"ETX", u"EOT", u"ENQ", u"ACK", u"BEL", u"BS", u"TAB", u"LF",
    u"VT",  u"FF",  u"CR",  u"SO",  u"SI",  u"DLE", u"DC1", u"DC2", u"DC3", u"DC4", u"NAK",
    u"SYN", u"ETB", u"CAN", u"EM",  u"SUB", u"ESC", u"FS",  u"GS",  u"RS",  u"US"};

std::u16string named(std::u16string_view name) {
    std::u16string text = u"<";
    text += name;
    text += u'>';
    return text;
}

// A control byte would show as nothing, or end the box's text at a NUL,
// and few fonts draw the symbols Unicode has for them; so each is written
// by its name, "<NUL>", "<TAB>", and each of the five bytes the code page
// leaves undefined by its number, "<81>".
std::u16string shownForm(std::uint8_t byte) {
    if (byte < FirstPrintable) {
        return named(ControlNames[byte]);
    }
    if (byte == Delete) {
        return named(u"DEL");
    }
    char16_t c = cp1250::toUnicode(byte);
    if (c >= FirstC1 && c < PastC1) {
        constexpr char16_t hexDigits[] = u"0123456789ABCDEF";
        const char16_t number[] = {hexDigits[byte >> 4], hexDigits[byte & 0xF]};
        return named(std::u16string_view(number, 2));
    }
    return std::u16string(1, shownCharacter(byte));
}

// Stops before the byte whose form would pass ShownValueLength, so that
// only as much of a value is ever looked at as the box shows.
std::u16string conversionMessage(std::string_view value) {
    std::u16string message = u"'";
    std::size_t shownLength = 0;
    std::size_t used = 0;
    for (; used < value.size(); ++used) {
        std::u16string form = shownForm(static_cast<std::uint8_t>(value[used]));
        if (shownLength + form.size() > ShownValueLength) {
            break;
        }
        shownLength += form.size();
        message += form;
    }
    if (used < value.size()) {
        message += u"...";
    }
    message += u"' is not a valid integer value";
    return message;
}

}  // namespace

ConversionError::ConversionError(std::string_view text, std::u16string detail)
    : Error(conversionMessage(text), std::move(detail)) {}

std::optional<std::int32_t> parseInteger(std::string_view text) {
    std::string_view s = text.substr(std::min(text.find_first_not_of(' '), text.size()));
    std::optional<std::int64_t> value;
    if (hasHexPrefix(s)) {
        value = parseDigits(hexDigitsAfterPrefix(s), 16, maxInt32);
    } else if (s.starts_with('-')) {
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
