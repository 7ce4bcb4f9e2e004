#include "text/ScreenLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvanta {
namespace {

// The screen lines themselves, so that a failure shows where a line broke.
std::vector<std::string> linesOf(const std::string& line, int columns) {
    const std::vector<std::size_t> starts = screenLineStarts(line, columns);
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : line.size();
        lines.push_back(line.substr(starts[i], end - starts[i]));
    }
    return lines;
}

struct BreakCase {
    const char* name;
    std::string line;
    int columns;
    std::vector<std::string> lines;
};

class ScreenLines : public ::testing::TestWithParam<BreakCase> {};

TEST_P(ScreenLines, BreakAsTheLinesOfTheEditorAndThePaper) {
    EXPECT_EQ(linesOf(GetParam().line, GetParam().columns), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenLines,
    ::testing::Values(
        BreakCase{"Empty", "", 80, {""}},
        BreakCase{"Fits", "ala ma kota", 11, {"ala ma kota"}},
        BreakCase{"BetweenWords", "ala ma kota", 10, {"ala ma ", "kota"}},
        BreakCase{"WordEndsOnTheLastColumn", "abcd efgh", 4, {"abcd ", "efgh"}},
        BreakCase{"BlanksHangPastTheLine", "ab      cd", 4, {"ab      ", "cd"}},
        BreakCase{"TabsHangToo", "abc\t\tX", 4, {"abc\t\t", "X"}},
        BreakCase{"TabReachesItsStop", "\tab c", 10, {"\tab ", "c"}},
        BreakCase{"TabPastTheLineMovesTheWord", "abcdefg\tx", 8, {"abcdefg\t", "x"}},
        BreakCase{"LongWordAlone", std::string(10, 'x'), 4, {"xxxx", "xxxx", "xx"}},
        BreakCase{"LongWordStartsItsOwnLine", "ab " + std::string(9, 'x') + " cd", 4,
                  {"ab ", "xxxx", "xxxx", "x cd"}},
        BreakCase{"LeadingBlanksStayOnTheFirstLine", "   abcdef", 4, {"   ", "abcd", "ef"}},
        BreakCase{"AfterTheHyphenOfACompound", "ab bia\xB3o-czerwony", 8, {"ab ", "bia\xB3o-", "czerwony"}},
        BreakCase{"NeverBeforeANumber", "ab 12-13", 6, {"ab ", "12-13"}},
        BreakCase{"NeverAfterALeadingHyphen", "ab -cdef", 6, {"ab ", "-cdef"}},
        BreakCase{"AfterADoubleHyphen", "abc--def", 6, {"abc--", "def"}},
        BreakCase{"NoBreakSpaceIsPartOfTheWord", "ab c\xA0" "d", 4, {"ab ", "c\xA0" "d"}},
        BreakCase{"NoColumnsStillOneCharacterALine", "a  b", 0, {"a  ", "b"}}),
    [](const ::testing::TestParamInfo<BreakCase>& param) { return std::string(param.param.name); });

TEST(ScreenLinesOfText, AgreeWithTheBytes) {
    const std::u16string text = u"zażółć gęślą jaźń\tpod\u2011kreślenie";
    const std::string bytes(text.begin(), text.end());
    for (int columns : {1, 5, 9, 80}) {
        EXPECT_EQ(screenLineStarts(text, columns), screenLineStarts(bytes, columns)) << columns;
    }
}

// Resumed at a line's start, the rule finds the end that the whole line's
// wrap gives: after the blanks, after a compound's hyphen (which looks
// back past the start), inside a long word, at the end; in the editor's
// characters and in the document's bytes alike.
TEST(ScreenLineEnd, EndsWhereTheNextScreenLineStarts) {
    const std::u16string text = u"ab bia\u0142o-czerwony " + std::u16string(10, u'x') + u" koniec";
    const std::string bytes = "ab bia\xB3o-czerwony " + std::string(10, 'x') + " koniec";
    const struct {
        std::size_t start;
        std::size_t end;
    } cases[] = {{0, 3}, {3, 9}, {9, 18}, {18, 26}, {26, 29}, {29, 35}};
    for (const auto& [start, end] : cases) {
        EXPECT_EQ(screenLineEnd(text, start, 8), end) << start;
        EXPECT_EQ(screenLineEnd(bytes, start, 8), end) << start;
    }
}

// A run of a million characters with no blank: each line is found in one
// pass, so this takes a moment however long the run.
TEST(ScreenLinesOfText, ALongRunWithoutBlanksBreaksAtEveryLine) {
    const std::string run(1 << 20, 'x');
    const std::vector<std::size_t> starts = screenLineStarts(run, 80);
    ASSERT_EQ(starts.size(), (run.size() + 79) / 80);
    EXPECT_EQ(starts[1], 80u);
    EXPECT_EQ(starts.back(), (starts.size() - 1) * 80);
}

}  // namespace
}  // namespace morvanta
