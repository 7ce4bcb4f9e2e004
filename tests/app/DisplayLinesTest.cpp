#include "app/DisplayLines.h"

#include <QTextDocument>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace morvanta {
namespace {

struct LinesCase {
    const char* name;
    // The editor's text, paragraphs parted by U+2029.
    std::u16string text;
    int columns;
    std::vector<std::string> lines;
};

void PrintTo(const LinesCase& c, std::ostream* out) { *out << c.name; }

class DisplayLinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(DisplayLinesTest, AreTheScreenLinesAsThePrinterGetsThem) {
    const LinesCase& c = GetParam();
    EXPECT_EQ(readDisplayLines(c.text, c.columns), c.lines);
}

// The document's own text, as the editor holds it, gives the same lines.
TEST_P(DisplayLinesTest, AreTheSameReadFromTheDocument) {
    const LinesCase& c = GetParam();
    QTextDocument document;
    document.setPlainText(QString::fromStdU16String(c.text).replace(QChar::ParagraphSeparator, u'\n'));
    EXPECT_EQ(readDisplayLines(document, c.columns), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DisplayLinesTest,
    ::testing::Values(
        LinesCase{"EmptyText", u"", 80, {}},
        LinesCase{"LastEmptyLineLeftOut", u"one\u2029two\u2029", 80, {"one", "two"}},
        LinesCase{"EmptyParagraphsKept", u"\u2029one\u2029\u2029two\u2029\u2029", 80, {"", "one", "", "two", ""}},
        LinesCase{"PolishLettersAsTheirBytes",
                  u"Za\u017C\u00F3\u0142\u0107 g\u0119\u015Bl\u0105 ja\u017A\u0144\u2029"
                  u"\u0104\u0106\u0118\u0141\u0143\u00D3\u015A\u0179\u017B",
                  80,
                  {"Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1", "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF"}},
        LinesCase{"PolishLettersTakeOneColumnEach",
                  u"za\u017C\u00F3\u0142\u0107 g\u0119\u015Bl\u0105",
                  6,
                  {"za\xBF\xF3\xB3\xE6", "g\xEA\x9Cl\xB9"}},
        // A question mark of the text is no paragraph's end, wherever it
        // stands beside one.
        LinesCase{"LackingCharactersAsQuestionMarks",
                  u"\u65E5\u672C\u2029?a\u2029b?\u2029?",
                  80,
                  {"??", "?a", "b?", "?"}},
        LinesCase{"StandInsAsTheirBytes",
                  u"a\u2640b\u2011c\u2400\u241C\u2421\uE081",
                  80,
                  {std::string("a\x0C" "b\xAD" "c\0\x1C\x7F\x81", 9)}},
        LinesCase{"TabsStopEveryEightColumns", u"\tX\u2029abc\tdefgh\tX", 10, {"\tX", "abc\t", "defgh\tX"}},
        LinesCase{"TabStartingBeforeTheLastColumnIsKept", u"aaaaaaaaa\tb", 10, {"aaaaaaaaa\t", "b"}},
        LinesCase{"BlanksPastTheLastColumnLeftOut", u"aaaaaaaaaa\t  b\u2029ab cd   ef", 10,
                  {"aaaaaaaaaa", "b", "ab cd   ef"}},
        LinesCase{"ParagraphLongerThanTheLine", u"ab cd ef gh", 5, {"ab cd", "ef gh"}},
        LinesCase{"WordLongerThanTheLine", u"abcdefghijkl\u2029x", 5, {"abcde", "fghij", "kl", "x"}},
        LinesCase{"CompoundBreaksAfterItsHyphen", u"bia\u0142o-czerwony\u2029aaa 12-13", 8,
                  {"bia\xB3o-", "czerwony", "aaa ", "12-13"}},
        // The screen counts both halves of the pair, so the paper does.
        LinesCase{"SurrogatePairTakesTwoColumnsAsOnScreen", u"\U0001F600abc\u2029d?e", 4, {"?ab", "c", "d?e"}}),
    [](const ::testing::TestParamInfo<LinesCase>& param) { return std::string(param.param.name); });

// A text of some MiB is read in parts at once: every paragraph's lines in
// order, none lost or doubled where one part ends and the next begins,
// whatever paragraph stands there.
TEST(LongTextLines, AreEveryParagraphsInOrder) {
    std::u16string text;
    std::vector<std::string> lines;
    for (int i = 0; text.size() < 5 * 1024 * 1024; ++i) {
        const std::string number = std::to_string(i);
        switch (i % 4) {
        case 0:
            text += u"\u2029";
            lines.emplace_back();
            break;
        case 1:
            text += u"\u0142\u0105ka " + std::u16string(number.begin(), number.end()) + u"\u2029";
            lines.push_back("\xB3\xB9ka " + number);
            break;
        default:
            // Two screen lines of 12 columns.
            text += u"aaaaaaaaaaa b" + std::u16string(number.begin(), number.end()) + u"\u2029";
            lines.push_back("aaaaaaaaaaa ");
            lines.push_back("b" + number);
        }
    }
    EXPECT_EQ(readDisplayLines(text, 12), lines);
}

// A paragraph longer than a part is never cut apart.
TEST(LongTextLines, OneLongParagraphIsWrappedWhole) {
    std::u16string text;
    std::vector<std::string> lines;
    while (text.size() < 3 * 1024 * 1024) {
        text += u"abcd ";
        lines.emplace_back("abcd ");
    }
    text += u"\u2029end";
    lines.emplace_back("end");
    EXPECT_EQ(readDisplayLines(text, 5), lines);
}

}  // namespace
}  // namespace morvanta
