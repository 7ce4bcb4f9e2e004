#pragma once

#include <array>
#include <cstdint>

namespace morvanta::paper {

// One resident character: what it stands for, and its picture as nine rows
// of six pixels, one row a pin from the top, the leftmost pixel in bit 7.
struct FontCharacter {
    char32_t character;
    std::array<std::uint8_t, 9> rows;
};

// Indexed by the byte the printer receives, in code page 437.
extern const std::array<FontCharacter, 256> ResidentFont;

}  // namespace morvanta::paper
