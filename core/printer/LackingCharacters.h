#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace morvanta {

// The characters of the text whose paper form is another character (the
// table's lacking ones), each once in the order they first come, and the
// display line, counting from 1, that holds the first of them.
struct LackingCharacters {
    std::string characters;  // Windows-1250
    int firstLine = 0;
};

// A lacking character's place on paper, each counting from 1, with the pages
// broken as the print command breaks them, `pageLines` lines long (never,
// for 0 or less); the column counts tabs as the printer's stops.
struct LackingPlace {
    int page;
    int line;
    int column;
    std::uint8_t character;  // Windows-1250
};

std::vector<LackingPlace> lackingPlaces(const std::vector<std::string>& lines, std::int32_t pageLines);

// "the printer lacks '§': another character is printed in its place", in
// Windows-1250.
std::string lackingReport(const LackingPlace& place);

// Looks through the display lines; nullopt when nothing there is lacking.
std::optional<LackingCharacters> findLacking(const std::vector<std::string>& lines);

// "Drukarka nie ma znakow: € … § (pierwszy w wierszu 3). Drukowac?/ The
// printer lacks: € … § (first on line 3). Print anyway?", in Windows-1250.
std::string lackingQuestion(const LackingCharacters& lacking);

}  // namespace morvanta
