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

// Windows-1250 characters that the printer's own table holds as something
// else, and the one-column ASCII character printed in their place.
struct AsciiForm {
    std::uint8_t byte;
    std::uint8_t ascii;
};
inline constexpr std::array<AsciiForm, 13> AsciiForms = {{
    {0xA0, ' '},   // no-break space
    {0x84, '"'},   // „
    {0x94, '"'},   // ”
    {0x93, '"'},   // “
    {0xAB, '"'},   // «
    {0xBB, '"'},   // »
    {0x82, '\''},  // ‚
    {0x91, '\''},  // ‘
    {0x92, '\''},  // ’
    {0x96, '-'},   // –
    {0x97, '-'},   // —
    {0xAD, '-'},   // soft hyphen, which the editor shows as a hyphen
    {0x95, '*'},   // •
}};

// One display line split into its two passes over the paper.
struct OverstrikeLine {
    std::string base;   // the line with each Polish letter's base letter
    // Blanks, with the accent mark under each Polish letter and a tab under
    // each tab, so that the head reaches the same column in both passes.
    std::string marks;
    bool hasMarks = false;
};

OverstrikeLine overstrike(std::string_view line);

}  // namespace morvanta
