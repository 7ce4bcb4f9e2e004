/*
 * Splits a line into two strings of its own length, so that a mark in the second pass falls on its
 * letter in the first.
 */
#include "printer/Overstrike.h"

namespace morvanta {

OverstrikeLine overstrike(std::string_view line) {
    OverstrikeLine result{std::string(line), std::string(line.size(), ' '), false};
    for (std::size_t pos = 0; pos < line.size(); ++pos) {
        auto byte = static_cast<std::uint8_t>(line[pos]);
        for (std::size_t t = 0; t < PolishLetters.size(); ++t) {
            if (byte == PolishLetters[t]) {
                // The tables share one index: 0xEA, at 0, gives 'e' and ','.
                result.base[pos] = static_cast<char>(BaseLetters[t]);
                result.marks[pos] = static_cast<char>(AccentMarks[t]);
                result.hasMarks = true;
            }
        }
    }
    return result;
}

}  // namespace morvanta
