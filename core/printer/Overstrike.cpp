#include "printer/Overstrike.h"

namespace morvanta {
namespace {

constexpr std::uint8_t Tab = 0x09;
constexpr std::uint8_t FirstPrintable = 0x20;
constexpr std::uint8_t LastPrintable = 0x7E;
constexpr std::uint8_t Unprintable = '?';

constexpr bool printsAsItself(std::uint8_t byte) { return byte == Tab || (byte >= FirstPrintable && byte <= LastPrintable); }

}  // namespace

constexpr std::array<PaperForm, 256> PaperFormOfByte = [] {
    std::array<PaperForm, 256> forms{};
    for (int value = 0; value < 256; ++value) {
        const auto byte = static_cast<std::uint8_t>(value);
        forms[byte] = printsAsItself(byte) ? PaperForm{byte, byte, ' ', false} : PaperForm{byte, Unprintable, ' ', true};
    }
    forms[Tab].mark = Tab;
    for (const PaperForm& form : PaperForms) {
        forms[form.byte] = form;
    }
    for (std::size_t t = 0; t < PolishLetters.size(); ++t) {
        forms[PolishLetters[t]] = {PolishLetters[t], BaseLetters[t], AccentMarks[t], false};
    }
    return forms;
}();

namespace {

// The promise the table makes: whatever the text, both passes hold only
// what every printer prints as itself.
constexpr bool onlyPrintableLeaves() {
    for (const PaperForm& form : PaperFormOfByte) {
        if (!printsAsItself(form.base) || !printsAsItself(form.mark) || (form.mark == Tab) != (form.byte == Tab)) {
            return false;
        }
    }
    return true;
}
static_assert(onlyPrintableLeaves());

// A mark is printable ASCII, the tab or the blank (the promise above), so
// whatever stands above the blank is struck.
constexpr bool isMark(std::uint8_t mark) { return mark > ' '; }

// Both passes' bytes for every byte in one entry, the base in the low byte
// and the mark in the high one: splitting a line loads one entry a byte and
// compares nothing, which on Polish text measured some 15 % cheaper than a
// table for each pass and a comparison a byte.
constexpr std::array<std::uint16_t, 256> PassesOf = [] {
    std::array<std::uint16_t, 256> table{};
    for (int value = 0; value < 256; ++value) {
        table[value] = static_cast<std::uint16_t>(PaperFormOfByte[value].base | PaperFormOfByte[value].mark << 8);
    }
    return table;
}();

// Added to an entry, sets the top bit of its high byte where the mark is
// struck and nowhere else, as marks lie below 0x80 (the promise above).
constexpr std::uint32_t StruckFromMark = 0x5F00;
constexpr std::uint32_t StruckBit = 0x8000;

constexpr bool struckBitMarksEveryMark() {
    for (int value = 0; value < 256; ++value) {
        const bool struck = ((PassesOf[value] + StruckFromMark) & StruckBit) != 0;
        if (struck != isMark(PaperFormOfByte[value].mark)) {
            return false;
        }
    }
    return true;
}
static_assert(struckBitMarksEveryMark());

}  // namespace

OverstrikeLine overstrike(std::string_view line) {
    OverstrikeLine passes;
    overstrike(line, passes);
    return passes;
}

void overstrike(std::string_view line, OverstrikeLine& passes) {
    passes.base.resize(line.size());
    passes.marks.resize(line.size());
    // Through plain pointers, so that the strings are not looked up anew
    // after every byte stored.
    char* base = passes.base.data();
    char* marks = passes.marks.data();
    std::uint32_t struck = 0;
    for (std::size_t pos = 0; pos < line.size(); ++pos) {
        const std::uint16_t both = PassesOf[static_cast<std::uint8_t>(line[pos])];
        base[pos] = static_cast<char>(both & 0xFF);
        marks[pos] = static_cast<char>(both >> 8);
        struck |= both + StruckFromMark;
    }
    passes.hasMarks = (struck & StruckBit) != 0;
}

}  // namespace morvanta
