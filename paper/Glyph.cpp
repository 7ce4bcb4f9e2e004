#include "paper/Glyph.h"

#include "paper/ResidentFont.h"

#include <algorithm>
#include <bit>

namespace morvanta::paper {
namespace {

constexpr int FontWidth = 6;

// Font pixel x lands on dot column 2x, so the six pixels of a row fill the
// cell's eleven columns with a blank column between any two dots.
Glyph fromFont(const FontCharacter& font) {
    Glyph glyph{};
    for (int pin = 0; pin < Pins; ++pin) {
        const std::uint8_t row = font.rows[static_cast<std::size_t>(pin)];
        for (int x = 0; x < FontWidth; ++x) {
            if (row & (0x80 >> x)) {
                glyph[static_cast<std::size_t>(2 * x)] |= static_cast<std::uint16_t>(1u << pin);
            }
        }
    }
    return fired(glyph);
}

const std::array<Glyph, 256> ResidentGlyphs = [] {
    std::array<Glyph, 256> glyphs{};
    for (std::size_t code = 0; code < glyphs.size(); ++code) {
        glyphs[code] = fromFont(ResidentFont[code]);
    }
    return glyphs;
}();

// The pins that fire in any column.
std::uint16_t anyColumn(const Glyph& glyph) {
    std::uint16_t pins = 0;
    for (std::uint16_t column : glyph) {
        pins |= column;
    }
    return pins;
}

}  // namespace

Glyph fired(const Glyph& wanted) {
    Glyph result{};
    std::uint16_t previous = 0;
    for (std::size_t column = 0; column < wanted.size(); ++column) {
        result[column] = static_cast<std::uint16_t>(wanted[column] & ~previous);
        previous = result[column];
    }
    return result;
}

bool hasDots(const Glyph& glyph) {
    return std::any_of(glyph.begin(), glyph.end(), [](std::uint16_t pins) { return pins != 0; });
}

int topPin(const Glyph& glyph) {
    const std::uint16_t pins = anyColumn(glyph);
    return pins == 0 ? -1 : std::countr_zero(pins);
}

int bottomPin(const Glyph& glyph) { return std::bit_width(anyColumn(glyph)) - 1; }

const Glyph& residentGlyph(std::uint8_t code) { return ResidentGlyphs[code]; }

char32_t residentCharacter(std::uint8_t code) { return ResidentFont[code].character; }

}  // namespace morvanta::paper
