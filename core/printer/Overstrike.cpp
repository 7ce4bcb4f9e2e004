#include "printer/Overstrike.h"

namespace morvanta {
namespace {

constexpr std::uint8_t Tab = 0x09;

// What each byte puts on paper in the two passes.
struct Strike {
    std::uint8_t base;
    std::uint8_t mark;
};

constexpr std::array<Strike, 256> Strikes = [] {
    std::array<Strike, 256> strikes{};
    for (int byte = 0; byte < 256; ++byte) {
        strikes[static_cast<std::size_t>(byte)] = {static_cast<std::uint8_t>(byte), ' '};
    }
    strikes[Tab].mark = Tab;
    for (const AsciiForm& form : AsciiForms) {
        strikes[form.byte].base = form.ascii;
    }
    for (std::size_t t = 0; t < PolishLetters.size(); ++t) {
        strikes[PolishLetters[t]] = {BaseLetters[t], AccentMarks[t]};
    }
    return strikes;
}();

constexpr bool isMark(std::uint8_t mark) { return mark != ' ' && mark != Tab; }

}  // namespace

OverstrikeLine overstrike(std::string_view line) {
    OverstrikeLine result{std::string(line.size(), ' '), std::string(line.size(), ' '), false};
    for (std::size_t pos = 0; pos < line.size(); ++pos) {
        const Strike strike = Strikes[static_cast<std::uint8_t>(line[pos])];
        result.base[pos] = static_cast<char>(strike.base);
        result.marks[pos] = static_cast<char>(strike.mark);
        result.hasMarks = result.hasMarks || isMark(strike.mark);
    }
    return result;
}

}  // namespace morvanta
