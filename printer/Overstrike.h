#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace morvanta {

// The eighteen Polish letters in Windows-1250, and position by position the
// Latin letter printed in their place and the mark struck over it.
inline constexpr std::array<std::uint8_t, 18> PolishLetters = {
    0xEA, 0xF3, 0xB9, 0x9C, 0xB3, 0xBF, 0x9F, 0xE6, 0xF1,
    0xCA, 0xD3, 0xA5, 0x8C, 0xA3, 0xAF, 0x8F, 0xC6, 0xD1};
inline constexpr std::array<std::uint8_t, 18> BaseLetters = {
    'e', 'o', 'a', 's', 'l', 'z', 'z', 'c', 'n',
    'E', 'O', 'A', 'S', 'L', 'Z', 'Z', 'C', 'N'};
inline constexpr std::array<std::uint8_t, 18> AccentMarks = {
    ',', '`', ',', '`', '/', '~', '`', '`', '`',
    ',', '`', ',', '^', '-', '-', '^', '^', '`'};

// One display line split into its two passes over the paper.
struct OverstrikeLine {
    std::string base;   // the line with each Polish letter's base letter
    std::string marks;  // blanks, with the accent mark under each Polish letter
    bool hasMarks = false;
};

OverstrikeLine overstrike(std::string_view line);

}  // namespace morvanta
