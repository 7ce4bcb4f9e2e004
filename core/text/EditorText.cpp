#include "text/EditorText.h"

#include "text/Cp1250.h"
#include "text/DocumentLines.h"

#include <array>

namespace morvanta {
namespace {

struct StandIn {
    std::uint8_t byte;
    char16_t shown;
};

// The form feed and the soft hyphen, then the characters an editor draws
// without width or cannot hold (NUL ends the native control's text), each
// shown by its control picture or, for the five bytes the code page leaves
// undefined, by a private character. Where the font lacks the glyph it is
// drawn as a box, which still takes the column.
constexpr std::array<StandIn, 13> StandIns = {{
    {0x00, u'\u2400'},
    {0x0C, u'\u2640'},  // "♀"
    {0x1C, u'\u241C'},
    {0x1D, u'\u241D'},
    {0x1E, u'\u241E'},
    {0x1F, u'\u241F'},
    {0x7F, u'\u2421'},
    {0x81, u'\uE081'},
    {0x83, u'\uE083'},
    {0x88, u'\uE088'},
    {0x90, u'\uE090'},
    {0x98, u'\uE098'},
    {0xAD, u'\u2011'},  // a hyphen that never breaks a line
}};

// What the editor shows for each byte, by direct lookup.
const std::array<char16_t, 256>& shownBytes() {
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> shown{};
        for (int byte = 0; byte < 256; ++byte) {
            shown[static_cast<std::size_t>(byte)] = cp1250::toUnicode(static_cast<std::uint8_t>(byte));
        }
        for (const StandIn& standIn : StandIns) {
            shown[standIn.byte] = standIn.shown;
        }
        return shown;
    }();
    return table;
}

std::optional<std::uint8_t> byteOfStandIn(char16_t c) {
    for (const StandIn& standIn : StandIns) {
        if (standIn.shown == c) {
            return standIn.byte;
        }
    }
    return std::nullopt;
}

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Calls `put` with the byte each character of `text` stands for; a pair of
// surrogates is one character beyond the code page.
template <typename Byte, typename Put>
void forEachByte(std::u16string_view text, Byte byteOf, Put put) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            ++i;
            put(std::nullopt);
        } else {
            put(byteOf(c));
        }
    }
}

std::optional<std::uint8_t> typedByteTakingStandIns(char16_t c) { return byteShownBy(c); }

std::optional<std::uint8_t> typedByteRefusingStandIns(char16_t c) {
    return isStandIn(c) ? std::nullopt : cp1250::fromUnicode(c);
}

}  // namespace

char16_t shownCharacter(std::uint8_t byte) { return shownBytes()[byte]; }

bool isStandIn(char16_t c) { return byteOfStandIn(c).has_value(); }

std::optional<std::uint8_t> byteShownBy(char16_t c) {
    if (const auto byte = byteOfStandIn(c)) {
        return byte;
    }
    return cp1250::fromUnicode(c);
}

std::u16string editorText(std::string_view bytes) {
    std::u16string text(bytes.size(), u'\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        text[i] = shownCharacter(static_cast<std::uint8_t>(bytes[i]));
    }
    return text;
}

std::string documentBytes(std::u16string_view editorText) {
    // A whole document goes through here on every print: each character's
    // byte by direct lookup, "?" already for those that stand for none.
    static const std::array<char, 0x10000> byteOf = [] {
        std::array<char, 0x10000> bytes{};
        for (std::size_t c = 0; c < bytes.size(); ++c) {
            bytes[c] = static_cast<char>(byteShownBy(static_cast<char16_t>(c)).value_or('?'));
        }
        return bytes;
    }();
    std::string bytes(editorText.size(), '\0');
    // Written through a pointer of its own, which the bytes written cannot
    // alias as they could the string's.
    char* const start = bytes.data();
    char* end = start;
    forEachByte(
        editorText, [&](char16_t c) { return byteOf[c]; },
        [&](std::optional<char> byte) { *end++ = byte.value_or('?'); });
    bytes.resize(static_cast<std::size_t>(end - start));
    return bytes;
}

std::u16string editorInput(std::u16string_view typed, TypedStandIns standIns) {
    const auto byteOf =
        standIns == TypedStandIns::AreTheirCharacters ? typedByteTakingStandIns : typedByteRefusingStandIns;
    std::u16string text;
    text.reserve(typed.size());
    forEachByte(withLineFeeds(typed), byteOf, [&](std::optional<std::uint8_t> byte) {
        text.push_back(shownCharacter(byte.value_or('?')));
    });
    return text;
}

std::u16string plainText(std::u16string editorText) {
    for (char16_t& c : editorText) {
        if (const auto byte = byteOfStandIn(c)) {
            c = cp1250::toUnicode(*byte);
        }
    }
    return editorText;
}

}  // namespace morvanta
