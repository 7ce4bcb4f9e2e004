#include "printer/LackingCharacters.h"

#include "printer/Overstrike.h"

#include <array>

namespace morvanta {

std::optional<LackingCharacters> findLacking(const std::vector<std::string>& lines) {
    std::array<bool, 256> seen{};
    LackingCharacters lacking;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        for (char c : lines[index]) {
            const auto byte = static_cast<std::uint8_t>(c);
            if (!paperForm(byte).lacking || seen[byte]) {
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
