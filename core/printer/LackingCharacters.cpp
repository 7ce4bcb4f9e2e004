#include "printer/LackingCharacters.h"

#include "printer/Overstrike.h"

#include <array>

namespace morvanta {

std::optional<LackingCharacters> findLacking(const PrinterUi& ui, int lineCount) {
    std::array<bool, 256> seen{};
    LackingCharacters lacking;
    for (int index = 0; index < lineCount; ++index) {
        for (char c : ui.displayLine(index)) {
            const auto byte = static_cast<std::uint8_t>(c);
            if (!paperForm(byte).lacking || seen[byte]) {
                continue;
            }
            seen[byte] = true;
            if (lacking.characters.empty()) {
                lacking.firstLine = index + 1;
            }
            lacking.characters.push_back(c);
        }
    }
    if (lacking.characters.empty()) {
        return std::nullopt;
    }
    return lacking;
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
