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
// whatever stands above the blank is struck: one comparison a byte.
constexpr bool isMark(std::uint8_t mark) { return mark > ' '; }

// Each pass's byte for every byte, a table of its own, so that splitting
// a line loads one byte from each.
template <std::uint8_t PaperForm::*Pass>
constexpr std::array<char, 256> passTable() {
    std::array<char, 256> table{};
    for (int value = 0; value < 256; ++value) {
        table[value] = static_cast<char>(PaperFormOfByte[value].*Pass);
    }
    return table;
}
constexpr std::array<char, 256> BaseOf = passTable<&PaperForm::base>();
constexpr std::array<char, 256> MarkOf = passTable<&PaperForm::mark>();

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
    bool hasMarks = false;
    for (std::size_t pos = 0; pos < line.size(); ++pos) {
        const auto byte = static_cast<std::uint8_t>(line[pos]);
        base[pos] = BaseOf[byte];
        marks[pos] = MarkOf[byte];
        hasMarks |= isMark(static_cast<std::uint8_t>(MarkOf[byte]));
    }
    passes.hasMarks = hasMarks;
}

}  // namespace morvanta
