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

// How a character that every printer does not print as itself goes on
// paper in one column: the printable ASCII character struck in the base
// pass and the one struck over it in the marks pass (a blank for none).
// Printable ASCII and the tab go out as they are, the Polish letters by the
// tables above, and every control byte, which the printer would act on, as
// a "?" that the user is asked about: nothing the printer acts on leaves
// the program but its own line, page and pitch codes.
struct PaperForm {
    std::uint8_t byte;
    std::uint8_t base;
    std::uint8_t mark;
    // The paper shows another character, not this one in the printer's
    // plain form, so the user is asked before paper is spent.
    bool lacking;
};

// Windows-1250 from 0x80 up, less the Polish letters: a letter with a
// diacritic is its base letter struck with the ASCII mark that resembles
// the diacritic (acute ', grave `, diaeresis and double acute ", caron and
// circumflex and ring ^, breve ~, cedilla and ogonek ",", stroke -); quotes,
// dashes and the like are their ASCII forms; any other sign is its ASCII
// look-alike, and the undefined bytes are "?". Where two letters come out
// alike, the one that is not Polish is asked about: Š Ž Č print as the
// Polish Ś Ź Ć (the same mark over capitals), Ő Ű ő ű as Ö Ü ö ü.
inline constexpr std::array<PaperForm, 110> PaperForms = {{
    {0x80, 'E', ' ', true},    // €
    {0x81, '?', ' ', true},    // undefined
    {0x82, '\'', ' ', false},  // ‚
    {0x83, '?', ' ', true},    // undefined
    {0x84, '"', ' ', false},   // „
    {0x85, '.', ' ', true},    // …
    {0x86, '+', ' ', true},    // †
    {0x87, '+', ' ', true},    // ‡
    {0x88, '?', ' ', true},    // undefined
    {0x89, '%', ' ', true},    // ‰
    {0x8A, 'S', '^', true},   // Š
    {0x8B, '<', ' ', true},    // ‹
    {0x8D, 'T', '^', false},   // Ť
    {0x8E, 'Z', '^', true},   // Ž
    {0x90, '?', ' ', true},    // undefined
    {0x91, '\'', ' ', false},  // ‘
    {0x92, '\'', ' ', false},  // ’
    {0x93, '"', ' ', false},   // “
    {0x94, '"', ' ', false},   // ”
    {0x95, '*', ' ', false},   // •
    {0x96, '-', ' ', false},   // –
    {0x97, '-', ' ', false},   // —
    {0x98, '?', ' ', true},    // undefined
    {0x99, 'T', ' ', true},    // ™
    {0x9A, 's', '^', false},   // š
    {0x9B, '>', ' ', true},    // ›
    {0x9D, 't', '^', false},   // ť
    {0x9E, 'z', '^', false},   // ž
    {0xA0, ' ', ' ', false},   // no-break space
    {0xA1, '^', ' ', true},    // ˇ
    {0xA2, '~', ' ', true},    // ˘
    {0xA4, '*', ' ', true},    // ¤
    {0xA6, '|', ' ', true},    // ¦
    {0xA7, 'S', ' ', true},    // §
    {0xA8, '"', ' ', true},    // ¨
    {0xA9, 'C', ' ', true},    // ©
    {0xAA, 'S', ',', false},   // Ş
    {0xAB, '"', ' ', false},   // «
    {0xAC, '-', ' ', true},    // ¬
    {0xAD, '-', ' ', false},   // soft hyphen, which the editor shows as a hyphen
    {0xAE, 'R', ' ', true},    // ®
    {0xB0, 'o', ' ', true},    // °
    {0xB1, '+', ' ', true},    // ±
    {0xB2, ',', ' ', true},    // ˛
    {0xB4, '\'', ' ', true},   // ´
    {0xB5, 'u', ' ', true},    // µ
    {0xB6, 'P', ' ', true},    // ¶
    {0xB7, '.', ' ', true},    // ·
    {0xB8, ',', ' ', true},    // ¸
    {0xBA, 's', ',', false},   // ş
    {0xBB, '"', ' ', false},   // »
    {0xBC, 'L', '^', false},   // Ľ
    {0xBD, '"', ' ', true},    // ˝
    {0xBE, 'l', '^', false},   // ľ
    {0xC0, 'R', '\'', false},  // Ŕ
    {0xC1, 'A', '\'', false},  // Á
    {0xC2, 'A', '^', false},   // Â
    {0xC3, 'A', '~', false},   // Ă
    {0xC4, 'A', '"', false},   // Ä
    {0xC5, 'L', '\'', false},  // Ĺ
    {0xC7, 'C', ',', false},   // Ç
    {0xC8, 'C', '^', true},   // Č
    {0xC9, 'E', '\'', false},  // É
    {0xCB, 'E', '"', false},   // Ë
    {0xCC, 'E', '^', false},   // Ě
    {0xCD, 'I', '\'', false},  // Í
    {0xCE, 'I', '^', false},   // Î
    {0xCF, 'D', '^', false},   // Ď
    {0xD0, 'D', '-', false},   // Đ
    {0xD2, 'N', '^', false},   // Ň
    {0xD4, 'O', '^', false},   // Ô
    {0xD5, 'O', '"', true},   // Ő
    {0xD6, 'O', '"', false},   // Ö
    {0xD7, 'x', ' ', true},    // ×
    {0xD8, 'R', '^', false},   // Ř
    {0xD9, 'U', '^', false},   // Ů
    {0xDA, 'U', '\'', false},  // Ú
    {0xDB, 'U', '"', true},   // Ű
    {0xDC, 'U', '"', false},   // Ü
    {0xDD, 'Y', '\'', false},  // Ý
    {0xDE, 'T', ',', false},   // Ţ
    {0xDF, 'B', ' ', true},    // ß
    {0xE0, 'r', '\'', false},  // ŕ
    {0xE1, 'a', '\'', false},  // á
    {0xE2, 'a', '^', false},   // â
    {0xE3, 'a', '~', false},   // ă
    {0xE4, 'a', '"', false},   // ä
    {0xE5, 'l', '\'', false},  // ĺ
    {0xE7, 'c', ',', false},   // ç
    {0xE8, 'c', '^', false},   // č
    {0xE9, 'e', '\'', false},  // é
    {0xEB, 'e', '"', false},   // ë
    {0xEC, 'e', '^', false},   // ě
    {0xED, 'i', '\'', false},  // í
    {0xEE, 'i', '^', false},   // î
    {0xEF, 'd', '^', false},   // ď
    {0xF0, 'd', '-', false},   // đ
    {0xF2, 'n', '^', false},   // ň
    {0xF4, 'o', '^', false},   // ô
    {0xF5, 'o', '"', true},   // ő
    {0xF6, 'o', '"', false},   // ö
    {0xF7, '/', ' ', true},    // ÷
    {0xF8, 'r', '^', false},   // ř
    {0xF9, 'u', '^', false},   // ů
    {0xFA, 'u', '\'', false},  // ú
    {0xFB, 'u', '"', true},   // ű
    {0xFC, 'u', '"', false},   // ü
    {0xFD, 'y', '\'', false},  // ý
    {0xFE, 't', ',', false},   // ţ
    {0xFF, '.', ' ', true},    // ˙
}};

// Every byte's paper form, by its value: the look-up is on the path of
// every byte printed.
extern const std::array<PaperForm, 256> PaperFormOfByte;

// What `byte` puts on paper in the two passes.
inline const PaperForm& paperForm(std::uint8_t byte) { return PaperFormOfByte[byte]; }

// One display line split into its two passes over the paper.
struct OverstrikeLine {
    std::string base;   // the line in printable ASCII and tabs, column for column
    // Blanks, with the mark over each letter that takes one and a tab under
    // each tab, so that the head reaches the same column in both passes.
    std::string marks;
    bool hasMarks = false;
};

OverstrikeLine overstrike(std::string_view line);
// The same into `passes`, whose strings keep their room from line to line.
void overstrike(std::string_view line, OverstrikeLine& passes);

}  // namespace morvanta
