// Where each character the printer lacks lands on paper: the page and line
// as the print breaks them, the column with tabs at the printer's stops.
#include "printer/LackingCharacters.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace morvanta {
namespace {

using Place = std::tuple<int, int, int, char>;  // page, line, column, character

struct PlacesCase {
    const char* name;
    std::vector<std::string> lines;
    std::int32_t pageLines;
    // Compared as a whole list, so the order counts and a place too many fails as well; an empty
    // list says that nothing is lacking.
    std::vector<Place> places;
};

void PrintTo(const PlacesCase& c, std::ostream* os) { *os << c.name; }

class LackingPlaces : public testing::TestWithParam<PlacesCase> {};

TEST_P(LackingPlaces, ArePageLineAndColumn) {
    std::vector<Place> found;
    for (const LackingPlace& place : lackingPlaces(GetParam().lines, GetParam().pageLines)) {
        found.emplace_back(place.page, place.line, place.column, static_cast<char>(place.character));
    }
    EXPECT_EQ(found, GetParam().places);
}

// Columns count from 1 and a tab moves to the next stop, eight columns apart: after a tab in
// column 1 the sign stands in column 9, though it is the second byte of its line.
INSTANTIATE_TEST_SUITE_P(
    Lines, LackingPlaces,
    testing::Values(PlacesCase{"AfterATab", {"\t\xA7"}, 60, {{1, 1, 9, '\xA7'}}},
                    PlacesCase{"OnTheNextPage", {"a", "b", "x\x80"}, 2, {{2, 1, 2, '\x80'}}},
                    PlacesCase{"PagesNeverBroken", {"a", "b", "\x80"}, 0, {{1, 3, 1, '\x80'}}},
                    PlacesCase{"EveryOneOnALine", {"\xA7x\xA7"}, 60, {{1, 1, 1, '\xA7'}, {1, 1, 3, '\xA7'}}},
                    PlacesCase{"CaronLetterAmongPolishOnes", {"\xB9\x8A\x8C"}, 60, {{1, 1, 2, '\x8A'}}},
                    PlacesCase{"PolishLettersArePrinted", {"\xB9\xEA\xA3\x8C"}, 60, {}}),
    [](const auto& named) { return std::string(named.param.name); });

TEST(LackingReport, NamesTheCharacter) {
    // The character goes into the report as its single Windows-1250 byte, not converted to UTF-8.
    EXPECT_EQ(lackingReport({1, 1, 1, 0x8A}), "the printer lacks '\x8A': another character is printed in its place");
}

}  // namespace
}  // namespace morvanta
