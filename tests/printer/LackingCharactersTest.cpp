#include "printer/LackingCharacters.h"
#include "printer/Overstrike.h"
#include "text/Cp1250.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace morvanta {
namespace {

// A letter that comes out on paper exactly as another letter does is not
// itself there: the user of a Czech or Hungarian name must be asked.
TEST(LackingCharacters, LettersThatPrintAsPolishOrOtherLettersAreAsked) {
    const std::string text = cp1250::encode(u"\u0106ma \u010Capek \u015Aw \u0160ach \u0179le \u017Dal \u00D6r \u0150r \u00FC\u0171");
    const std::vector<std::string> lines = {"plain line", text};
    const auto lacking = findLacking(lines);
    ASSERT_TRUE(lacking.has_value());
    EXPECT_EQ(lacking->characters, cp1250::encode(u"\u010C\u0160\u017D\u0150\u0171"));
    EXPECT_EQ(lacking->firstLine, 2);
}

// No two characters the user is not asked about leave the same marks on
// paper: the paper would read one as the other without a word.
TEST(LackingCharacters, NoTwoUnaskedLettersLookAlikeOnPaper) {
    std::map<std::pair<char, char>, int> unasked;
    for (int byte = 0x80; byte < 0x100; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        if (findLacking({one})) {
            continue;
        }
        const OverstrikeLine passes = overstrike(one);
        if (passes.marks == " ") {
            continue;
        }
        const auto [seen, fresh] = unasked.emplace(std::pair{passes.base[0], passes.marks[0]}, byte);
        EXPECT_TRUE(fresh) << std::hex << "0x" << byte << " prints as 0x" << seen->second << " does";
    }
}

}  // namespace
}  // namespace morvanta
