#include "printer/LackingCharacters.h"

#include "printer/Overstrike.h"
#include "text/DisplayColumns.h"

#include <array>
#include <string_view>

namespace morvanta {

namespace {

// Dense, so that the look-ups of a line share a few cache lines.
const std::array<bool, 256> LackingOf = [] {
    std::array<bool, 256> table{};
    for (int value = 0; value < 256; ++value) {
        table[value] = PaperFormOfByte[value].lacking;
    }
    return table;
}();

// Every byte of the text is looked at before the port opens, and few lines
// hold a lacking character: a line is answered for without a branch a
// byte, its even and odd bytes apart so that neither answer waits on the
// other, and only a line that holds one is looked through in order.
bool holdsLacking(std::string_view line) {
    bool even = false;
    bool odd = false;
    std::size_t pos = 0;
    for (; pos + 1 < line.size(); pos += 2) {
        even |= LackingOf[static_cast<std::uint8_t>(line[pos])];
        odd |= LackingOf[static_cast<std::uint8_t>(line[pos + 1])];
    }
    if (pos < line.size()) {
        even |= LackingOf[static_cast<std::uint8_t>(line[pos])];
    }
    return even || odd;
}

}  // namespace

std::optional<LackingCharacters> findLacking(const std::vector<std::string>& lines) {
    std::array<bool, 256> seen{};
    LackingCharacters lacking;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (!holdsLacking(lines[index])) {
            continue;
        }
        for (char c : lines[index]) {
            const auto byte = static_cast<std::uint8_t>(c);
            if (!LackingOf[byte] || seen[byte]) {
                continue;
            }
            seen[byte] = true;
            if (lacking.characters.empty()) {
                lacking.firstLine = static_cast<int>(index) + 1;
            }
            lacking.characters.push_back(c);
        }
    }
    if (lacking.characters.empty()) {
        return std::nullopt;
    }
    return lacking;
}

std::vector<LackingPlace> lackingPlaces(const std::vector<std::string>& lines, std::int32_t pageLines) {
    std::vector<LackingPlace> places;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const auto lineIndex = static_cast<std::int64_t>(index);
        const int page = pageLines > 0 ? static_cast<int>(lineIndex / pageLines) + 1 : 1;
        const int line = pageLines > 0 ? static_cast<int>(lineIndex % pageLines) + 1 : static_cast<int>(index) + 1;
        int column = 0;
        for (char c : lines[index]) {
            const PaperForm form = paperForm(static_cast<std::uint8_t>(c));
            if (form.lacking) {
                places.push_back({page, line, column + 1, form.byte});
            }
            column = columnAfter(column, c);
        }
    }
    return places;
}

std::string lackingReport(const LackingPlace& place) {
    return std::string("the printer lacks '") + static_cast<char>(place.character) +
           "': another character is printed in its place";
}

std::string lackingQuestion(const LackingCharacters& lacking) {
    std::string list;
    for (char c : lacking.characters) {
        if (!list.empty()) {
            list += ' ';
        }
        list += c;
    }
    const std::string line = std::to_string(lacking.firstLine);
    return "Drukarka nie ma znakow: " + list + " (pierwszy w wierszu " + line + "). Drukowac?/ The printer lacks: " +
           list + " (first on line " + line + "). Print anyway?";
}

}  // namespace morvanta
