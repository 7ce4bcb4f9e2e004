/*
 * Decodes and encodes UTF-8 one character at a time. The decoder moves the caller's offset only
 * when a whole sequence is good, so isMultiByteText can walk a text with it and tell from each
 * step how many bytes a character took.
 */
#include "text/Utf8.h"

#include <cstdint>

namespace morvanta::utf8 {
namespace {

bool isContinuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

// `at` must lie inside `bytes`, as the lead byte is read unchecked. On failure `at` stays put, so
// a caller that goes on must step past the byte itself.
std::optional<char32_t> next(std::string_view bytes, std::size_t& at) {
    const auto lead = static_cast<std::uint8_t>(bytes[at]);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    // The sequence's length and the least character it may stand for, so
    // that no character has two forms.
    std::size_t length;
    char32_t least;
    char32_t c;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, least = 0x80, c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, least = 0x800, c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, least = 0x10000, c = lead & 0x07;
    } else {
        return std::nullopt;
    }
    if (bytes.size() - at < length) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<std::uint8_t>(bytes[at + i]);
        if (!isContinuation(byte)) {
            return std::nullopt;
        }
        c = (c << 6) | (byte & 0x3F);
    }
    // C0 80 decodes to 0, below the 0x80 that two bytes start at, and is refused.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return std::nullopt;
    }
    at += length;
    return c;
}

bool isMultiByteText(std::string_view bytes) {
    bool multiByte = false;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t start = at;
        if (!next(bytes, at)) {
            return false;
        }
        multiByte = multiByte || at - start > 1;
    }
    return multiByte;
}

// Takes the shortest form that holds `c`: U+0105 becomes C4 85.
void append(std::string& bytes, char32_t c) {
    auto put = [&](char32_t byte) { bytes.push_back(static_cast<char>(byte)); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

}  // namespace morvanta::utf8
