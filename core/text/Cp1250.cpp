/*
 * Converts between Windows-1250 bytes and UTF-16 by table lookup in both directions. UpperHalf
 * gives the characters from byte 0x80 up, and ByteOf is filled from it at compile time, so the two
 * cannot drift apart. decode and encode run the single-character functions over a string; decode
 * keeps the length, while encode may shorten it.
 */
#include "text/Cp1250.h"

#include <array>

namespace morvanta::cp1250 {
namespace {

// Indexed by the byte less 0x80; the note after each row is the byte of its first entry, so 0xA3
// is the fourth entry of row A0, U+0141. A character entered twice would come back only as the
// later byte.
constexpr std::array<char16_t, 128> UpperHalf = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0083', u'\u201E', u'\u2026', u'\u2020', u'\u2021',  // 80
    u'\u0088', u'\u2030', u'\u0160', u'\u2039', u'\u015A', u'\u0164', u'\u017D', u'\u0179',  // 88
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',  // 90
    u'\u0098', u'\u2122', u'\u0161', u'\u203A', u'\u015B', u'\u0165', u'\u017E', u'\u017A',  // 98
    u'\u00A0', u'\u02C7', u'\u02D8', u'\u0141', u'\u00A4', u'\u0104', u'\u00A6', u'\u00A7',  // A0
    u'\u00A8', u'\u00A9', u'\u015E', u'\u00AB', u'\u00AC', u'\u00AD', u'\u00AE', u'\u017B',  // A8
    u'\u00B0', u'\u00B1', u'\u02DB', u'\u0142', u'\u00B4', u'\u00B5', u'\u00B6', u'\u00B7',  // B0
    u'\u00B8', u'\u0105', u'\u015F', u'\u00BB', u'\u013D', u'\u02DD', u'\u013E', u'\u017C',  // B8
    u'\u0154', u'\u00C1', u'\u00C2', u'\u0102', u'\u00C4', u'\u0139', u'\u0106', u'\u00C7',  // C0
    u'\u010C', u'\u00C9', u'\u0118', u'\u00CB', u'\u011A', u'\u00CD', u'\u00CE', u'\u010E',  // C8
    u'\u0110', u'\u0143', u'\u0147', u'\u00D3', u'\u00D4', u'\u0150', u'\u00D6', u'\u00D7',  // D0
    u'\u0158', u'\u016E', u'\u00DA', u'\u0170', u'\u00DC', u'\u00DD', u'\u0162', u'\u00DF',  // D8
    u'\u0155', u'\u00E1', u'\u00E2', u'\u0103', u'\u00E4', u'\u013A', u'\u0107', u'\u00E7',  // E0
    u'\u010D', u'\u00E9', u'\u0119', u'\u00EB', u'\u011B', u'\u00ED', u'\u00EE', u'\u010F',  // E8
    u'\u0111', u'\u0144', u'\u0148', u'\u00F3', u'\u00F4', u'\u0151', u'\u00F6', u'\u00F7',  // F0
    u'\u0159', u'\u016F', u'\u00FA', u'\u0171', u'\u00FC', u'\u00FD', u'\u0163', u'\u02D9',  // F8
};

// Every character of the code page lies below this one.
constexpr char32_t ReverseEnd = 0x2200;
// The entries are signed and wider than a byte because every value from 0 to 255 is a real byte, 0
// included.
constexpr std::int16_t NoByte = -1;

// The byte of each character below ReverseEnd, found by index.
constexpr std::array<std::int16_t, ReverseEnd> ByteOf = [] {
    std::array<std::int16_t, ReverseEnd> bytes{};
    bytes.fill(NoByte);
    for (int byte = 0; byte < 0x80; ++byte) {
        bytes[static_cast<std::size_t>(byte)] = static_cast<std::int16_t>(byte);
    }
    for (int i = 0; i < 0x80; ++i) {
        // A character at or past ReverseEnd would index outside the array, which fails the build,
        // since this runs in a constant expression.
        bytes[UpperHalf[static_cast<std::size_t>(i)]] = static_cast<std::int16_t>(0x80 + i);
    }
    return bytes;
}();

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

char16_t toUnicode(std::uint8_t byte) { return byte < 0x80 ? byte : UpperHalf[byte - 0x80u]; }

std::optional<std::uint8_t> fromUnicode(char32_t c) {
    // The range test must come first, as ByteOf has no entry from ReverseEnd on.
    if (c >= ReverseEnd || ByteOf[c] == NoByte) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(ByteOf[c]);
}

std::u16string decode(std::string_view bytes) {
    std::u16string text(bytes.size(), u'\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed.
        text[i] = toUnicode(static_cast<std::uint8_t>(bytes[i]));
    }
    return text;
}

std::string encode(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A pair is stepped over whole and gives one "?". A lone surrogate falls through to
        // fromUnicode, which has no byte for it, and gives one too.
        if (isHighSurrogate(text[i]) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            ++i;
            bytes.push_back('?');
            continue;
        }
        bytes.push_back(static_cast<char>(fromUnicode(text[i]).value_or('?')));
    }
    return bytes;
}

}  // namespace morvanta::cp1250
