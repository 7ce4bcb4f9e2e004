#include "printer/Overstrike.h"

namespace morvanta {
namespace {

constexpr std::uint8_t Tab = 0x09;
constexpr std::uint8_t FirstPrintable = 0x20;
constexpr std::uint8_t LastPrintable = 0x7E;
constexpr std::uint8_t Unprintable = '?';

constexpr bool printsAsItself(std::uint8_t byte) { return byte == Tab || (byte >= FirstPrintable && byte <= LastPrintable); }

constexpr std::array<PaperForm, 256> Forms = [] {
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

// The promise the table makes: whatever the text, both passes hold only
// what every printer prints as itself.
constexpr bool onlyPrintableLeaves() {
    for (const PaperForm& form : Forms) {
        if (!printsAsItself(form.base) || !printsAsItself(form.mark) || (form.mark == Tab) != (form.byte == Tab)) {
            return false;
        }
    }
    return true;
}
static_assert(onlyPrintableLeaves());

constexpr bool isMark(std::uint8_t mark) { return mark != ' ' && mark != Tab; }

}  // namespace

PaperForm paperForm(std::uint8_t byte) { return Forms[byte]; }

OverstrikeLine overstrike(std::string_view line) {
    OverstrikeLine result{std::string(line.size(), ' '), std::string(line.size(), ' '), false};
    for (std::size_t pos = 0; pos < line.size(); ++pos) {
        const PaperForm& form = Forms[static_cast<std::uint8_t>(line[pos])];
        result.base[pos] = static_cast<char>(form.base);
        result.marks[pos] = static_cast<char>(form.mark);
        result.hasMarks = result.hasMarks || isMark(form.mark);
    }
    return result;
}

}  // namespace morvanta
