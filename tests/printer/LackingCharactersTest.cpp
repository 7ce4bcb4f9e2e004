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

// Printable ASCII, the tab and the Polish letters are printed as they are
// meant: nothing to ask.
TEST(LackingCharacters, PolishTextWithTabsLacksNothing) {
    const std::vector<std::string> lines = {
        " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~",
        "\tZa\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1\t",
        "\xEA\xF3\xB9\x9C\xB3\xBF\x9F\xE6\xF1\xCA\xD3\xA5\x8C\xA3\xAF\x8F\xC6\xD1",
        "",
    };
    EXPECT_EQ(findLacking(lines), std::nullopt);
}

// A lacking byte at every place of lines 1 to 17 bytes long, among printable
// ASCII and Polish letters, on the third line: it is found, and on its line.
TEST(LackingCharacters, ALackingByteAtEveryPlaceOfTheLine) {
    const unsigned char lackingBytes[] = {0x01, 0x0A, 0x1B, 0x1F, 0x7F, 0x80, 0x8A, 0xA7, 0xFF};
    const std::string around = "a\xB9" "b~ \xF3\tc\xAF" "d!\xEA" "e}\xD1" "f";
    for (const unsigned char byte : lackingBytes) {
        for (std::size_t length = 1; length <= 17; ++length) {
            for (std::size_t place = 0; place < length; ++place) {
                std::string line = around.substr(0, length - 1);
                line.insert(place, 1, static_cast<char>(byte));
                const auto lacking = findLacking({"plain", "\xBF\xF3\xB3w", line, "z"});
                ASSERT_TRUE(lacking.has_value()) << "byte " << int(byte) << " at " << place << " of " << length;
                EXPECT_EQ(lacking->characters, std::string(1, static_cast<char>(byte)))
                    << "byte " << int(byte) << " at " << place << " of " << length;
                EXPECT_EQ(lacking->firstLine, 3) << "byte " << int(byte) << " at " << place << " of " << length;
            }
        }
    }
}

// Two lacking bytes in one line come in the order they stand, wherever
// each stands; one met again adds nothing.
TEST(LackingCharacters, TwoInOneLineComeInTheirOrder) {
    for (std::size_t first = 0; first < 17; ++first) {
        for (std::size_t second = first + 1; second < 18; ++second) {
            std::string line(18, 'x');
            line[first] = '\x80';
            line[second] = '\xA7';
            const auto lacking = findLacking({line});
            ASSERT_TRUE(lacking.has_value());
            EXPECT_EQ(lacking->characters, "\x80\xA7") << first << " and " << second;
            std::swap(line[first], line[second]);
            EXPECT_EQ(findLacking({line})->characters, "\xA7\x80") << first << " and " << second;
        }
    }
}

TEST(LackingCharacters, EachComesOnceInTheOrderFirstMetFromLineToLine) {
    const std::vector<std::string> lines = {
        "Za\xBF\xF3\xB3\xE6", "", "cena 5\x80, \xA7 3", "\xA7\x85\x80 ", "\x7F", "\x85\x99\x80"};
    const auto lacking = findLacking(lines);
    ASSERT_TRUE(lacking.has_value());
    EXPECT_EQ(lacking->characters, "\x80\xA7\x85\x7F\x99");
    EXPECT_EQ(lacking->firstLine, 3);
}

}  // namespace
}  // namespace morvanta
