#include "printer/Overstrike.h"
#include "text/Cp1250.h"

#include <gtest/gtest.h>

namespace morvanta {
namespace {

TEST(Overstrike, EveryPolishLetterHasItsBaseLetterAndMark) {
    OverstrikeLine line = overstrike(
        "\xEA\xF3\xB9\x9C\xB3\xBF\x9F\xE6\xF1\xCA\xD3\xA5\x8C\xA3\xAF\x8F\xC6\xD1");
    EXPECT_EQ(line.base, "eoaslzzcnEOASLZZCN");
    EXPECT_EQ(line.marks, "\x2C\x60\x2C\x60\x2F\x7E\x60\x60\x60\x2C\x60\x2C\x5E\x2D\x2D\x5E\x5E\x60");
    EXPECT_TRUE(line.hasMarks);
}

// 0xB1 is a Polish letter only in another code page: here it is the sign ±.
TEST(Overstrike, OnlyTheWindows1250CodesOfPolishLettersAreStruckOver) {
    OverstrikeLine line = overstrike("\xB1");
    EXPECT_EQ(line.base, "+");
    EXPECT_EQ(line.marks, " ");
    EXPECT_FALSE(line.hasMarks);
}

// The head must reach the same column in both passes, and a tab moves it
// up to eight.
TEST(Overstrike, TabsStandUnderTabsSoMarksLandOnTheirLetters) {
    OverstrikeLine line = overstrike("\tZa\xBF\xF3\xB3\xE6\ta\tb");
    EXPECT_EQ(line.base, "\tZazolc\ta\tb");
    EXPECT_EQ(line.marks, "\t  ~`/`\t \t ");
    EXPECT_TRUE(line.hasMarks);
}

TEST(Overstrike, ALineOfTabsAloneNeedsNoSecondPass) { EXPECT_FALSE(overstrike("a\tb\t").hasMarks); }

struct FormCase {
    unsigned char byte;
    char ascii;
};

void PrintTo(const FormCase& c, std::ostream* os) { *os << "byte " << static_cast<int>(c.byte); }

class AsciiFormOf : public ::testing::TestWithParam<FormCase> {};

// The printer's own table holds something else at these bytes ("„" would
// print as "ä"); the line keeps its length, and no mark is struck.
TEST_P(AsciiFormOf, PrintsInTheBasePassWithABlankUnder) {
    const std::string line = std::string("x") + static_cast<char>(GetParam().byte) + "y";
    OverstrikeLine passes = overstrike(line);
    EXPECT_EQ(passes.base, std::string("x") + GetParam().ascii + "y");
    EXPECT_EQ(passes.marks, "   ");
    EXPECT_FALSE(passes.hasMarks);
}

INSTANTIATE_TEST_SUITE_P(Punctuation, AsciiFormOf,
                         ::testing::Values(FormCase{0xA0, ' '}, FormCase{0x84, '"'}, FormCase{0x94, '"'},
                                           FormCase{0x93, '"'}, FormCase{0xAB, '"'}, FormCase{0xBB, '"'},
                                           FormCase{0x82, '\''}, FormCase{0x91, '\''}, FormCase{0x92, '\''},
                                           FormCase{0x96, '-'}, FormCase{0x97, '-'}, FormCase{0xAD, '-'},
                                           FormCase{0x95, '*'}));

TEST(Overstrike, PolishQuotationKeepsItsLettersAndItsLength) {
    OverstrikeLine line = overstrike("\x84\xBF\xF3\xB3w\x94 \x96 \xA0z");
    EXPECT_EQ(line.base, "\"zolw\" -  z");
    EXPECT_EQ(line.marks, " ~`/       ");
}

// The print splits every line into the same two strings: what a longer
// line left in them, or its marks, must not reach a shorter one.
TEST(Overstrike, PassesKeptFromLineToLineHoldOnlyTheLastLine) {
    const struct {
        const char* line;
        const char* base;
        const char* marks;
        bool hasMarks;
    } lines[] = {
        {"Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1", "Zazolc gesla jazn", "  ~`/`  ,` ,   ``", true},
        {"ab", "ab", "  ", false},
        {"", "", "", false},
        {"\t\xB9", "\ta", "\t,", true},
        {"x\ty", "x\ty", " \t ", false},
    };
    OverstrikeLine passes;
    for (const auto& line : lines) {
        overstrike(line.line, passes);
        EXPECT_EQ(passes.base, line.base) << line.base;
        EXPECT_EQ(passes.marks, line.marks) << line.base;
        EXPECT_EQ(passes.hasMarks, line.hasMarks) << line.base;
    }
}

TEST(Overstrike, MarksStandUnderTheirLettersOnly) {
    OverstrikeLine line = overstrike("\xA3\xF3\x64\x9F");
    EXPECT_EQ(line.base, "Lodz");
    EXPECT_EQ(line.marks, "-` `");
}

// The other letters and signs of Windows-1250, a group to each rule of the
// paper forms: written as the screen shows them, and as the two passes
// must strike them.
struct PaperFormGroup {
    const char* rule;
    std::u16string characters;
    std::string base;
    std::string marks;
};

void PrintTo(const PaperFormGroup& group, std::ostream* os) { *os << group.rule; }

class PaperFormsOf : public ::testing::TestWithParam<PaperFormGroup> {};

TEST_P(PaperFormsOf, KeepTheirColumnsAndStrikeTheirMarks) {
    const std::string line = cp1250::encode(GetParam().characters);
    ASSERT_EQ(line.size(), GetParam().characters.size()) << "a character outside Windows-1250";
    OverstrikeLine passes = overstrike(line);
    EXPECT_EQ(passes.base, GetParam().base);
    EXPECT_EQ(passes.marks, GetParam().marks);
    EXPECT_EQ(passes.hasMarks, GetParam().marks.find_first_not_of(' ') != std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, PaperFormsOf,
    ::testing::Values(
        PaperFormGroup{"acute", u"ŔÁĹÉÍÚÝŕáĺéíúý", "RALEIUYraleiuy", std::string(14, '\'')},
        PaperFormGroup{"diaeresis_and_double_acute", u"ÄËÖÜŐŰäëöüőű", "AEOUOUaeouou", "\"\"\"\"\"\"\"\"\"\"\"\""},
        PaperFormGroup{"caron", u"ŠŤŽĽČĚĎŇŘšťžľčěďňř", "STZLCEDNRstzlcednr", "^^^^^^^^^^^^^^^^^^"},
        PaperFormGroup{"circumflex_and_ring", u"ÂÎÔŮâîôů", "AIOUaiou", "^^^^^^^^"},
        PaperFormGroup{"breve", u"Ăă", "Aa", "~~"},
        PaperFormGroup{"cedilla", u"ŞÇŢşçţ", "SCTsct", ",,,,,,"},
        PaperFormGroup{"stroke", u"Đđ", "Dd", "--"},
        PaperFormGroup{"signs", u"›‹…†‡‰×°§€™¤¦©®¬±µ¶·÷ß", "><.++%xoSET*|CR-+uP./B", std::string(22, ' ')},
        PaperFormGroup{"diacritics_alone", u"ˇ˘¨˛´¸˝˙", "^~\",',\".", "        "},
        PaperFormGroup{"undefined_bytes", u"\u0081\u0083\u0088\u0090\u0098", "?????", "     "}),
    [](const auto& group) { return std::string(group.param.rule); });

// A control byte in the text would be acted on by the printer; it prints as
// "?" in its column, the tab alone keeps its work.
TEST(Overstrike, ControlBytesPrintAsAQuestionMark) {
    for (int byte = 0; byte < 0x20; ++byte) {
        if (byte == '\t') {
            continue;
        }
        OverstrikeLine passes = overstrike(std::string{'a', static_cast<char>(byte), 'b'});
        EXPECT_EQ(passes.base, "a?b") << byte;
        EXPECT_EQ(passes.marks, "   ") << byte;
    }
    EXPECT_EQ(overstrike("\x7F").base, "?");
}

// What the passes of `line` must be, said in the test's own words.
void expectPasses(const std::string& line, const std::string& base, const std::string& marks, bool hasMarks,
                  const std::string& where) {
    const OverstrikeLine passes = overstrike(line);
    EXPECT_EQ(passes.base, base) << where;
    EXPECT_EQ(passes.marks, marks) << where;
    EXPECT_EQ(passes.hasMarks, hasMarks) << where;
}

// One byte that is not printable ASCII at every place of lines 1 to 17
// bytes long, printable ASCII on both sides: its forms land in its own
// column, the bytes around it go through as they are under blanks, and the
// second pass is wanted for a struck mark alone.
struct Among {
    unsigned char byte;
    char base;
    char mark;
    bool struck;
};

TEST(Overstrike, AByteAmongPrintableAsciiAtEveryPlaceOfTheLine) {
    const Among cases[] = {
        {0xB9, 'a', ',', true},    // ą
        {0x9F, 'z', '`', true},    // ź
        {0xA3, 'L', '-', true},    // Ł
        {0xC4, 'A', '"', true},    // Ä
        {0x09, '\t', '\t', false},  // the tab
        {0x01, '?', ' ', false},
        {0x1F, '?', ' ', false},
        {0x7F, '?', ' ', false},
        {0x80, 'E', ' ', false},   // €
        {0xFF, '.', ' ', false},   // ˙
    };
    const std::string ascii = " !09AZaz~}|{`_^]";
    for (const Among& among : cases) {
        for (std::size_t length = 1; length <= 17; ++length) {
            for (std::size_t place = 0; place < length; ++place) {
                std::string line = ascii.substr(0, length - 1);
                line.insert(place, 1, static_cast<char>(among.byte));
                std::string base = ascii.substr(0, length - 1);
                base.insert(place, 1, among.base);
                std::string marks(length - 1, ' ');
                marks.insert(place, 1, among.mark);
                expectPasses(line, base, marks, among.struck,
                             "byte " + std::to_string(among.byte) + " at " + std::to_string(place) + " of " +
                                 std::to_string(length));
            }
        }
    }
}

// Lines of 7, 8, 9 and 16 bytes, with Polish letters last, first, or
// between printable ASCII.
TEST(Overstrike, LinesAroundAWordOfEightBytes) {
    expectPasses("abcdefg", "abcdefg", "       ", false, "7");
    expectPasses("abcdefgh", "abcdefgh", "        ", false, "8");
    expectPasses("abcdefghi", "abcdefghi", "         ", false, "9");
    expectPasses("abcdefghijklmnop", "abcdefghijklmnop", "                ", false, "16");
    expectPasses("abcdef\xEA", "abcdefe", "      ,", true, "7, last");
    expectPasses("abcdefg\xEA", "abcdefge", "       ,", true, "8, last");
    expectPasses("abcdefgh\xEA", "abcdefghe", "        ,", true, "9, last");
    expectPasses("\xF3" "bcdefghijklmno" "\xF1", "obcdefghijklmnon", "`              `", true, "16, first and last");
    expectPasses("abcdefg\xB3\xBFjklmnop", "abcdefglzjklmnop", "       /~       ", true, "16, across the eighth");
    expectPasses("\x8C\x8F\xC6\xD1\xCA\xD3\xA5\xAF", "SZCNEOAZ", "^^^`,`,-", true, "8, all Polish");
    expectPasses("abcdefg\t", "abcdefg\t", "       \t", false, "8, a tab last");
}

// Whatever the text, the passes hold only bytes every printer prints as
// themselves, and stay as long as the line.
TEST(Overstrike, EveryByteValueLeavesOnlyPrintableAscii) {
    std::string line;
    for (int byte = 0; byte < 256; ++byte) {
        line.push_back(static_cast<char>(byte));
    }
    OverstrikeLine passes = overstrike(line);
    ASSERT_EQ(passes.base.size(), 256u);
    ASSERT_EQ(passes.marks.size(), 256u);
    for (std::size_t i = 0; i < line.size(); ++i) {
        for (const std::string* pass : {&passes.base, &passes.marks}) {
            const auto out = static_cast<unsigned char>((*pass)[i]);
            EXPECT_TRUE(out == '\t' ? i == '\t' : out >= 0x20 && out <= 0x7E) << "byte " << i << " gives " << int(out);
        }
    }
}

}  // namespace
}  // namespace morvanta
