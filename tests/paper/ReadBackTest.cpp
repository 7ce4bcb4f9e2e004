// The paper read back by the rules of overstrike: which mark over which
// base letter a reader sees as which letter. The table here is written
// from those rules, so a mark the print command gets wrong reads wrong.
#include "PaperSupport.h"

#include "printer/PrintDocument.h"
#include "support/FakeWindow.h"
#include "support/FilePrinter.h"
#include "text/Cp1250.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvanta {
namespace {

struct Pair {
    const char* base;
    const char* mark;
    std::string reads;  // UTF-8
};

void PrintTo(const Pair& pair, std::ostream* out) { *out << pair.base << " with " << pair.mark; }

class StruckTogether : public testing::TestWithParam<Pair> {};

// A letter reads the same whichever pass struck the mark; strikes that
// make no letter read as the first.
TEST_P(StruckTogether, ReadAsTheLetterTheRulesName) {
    const Pair pair = GetParam();
    const std::string base = pair.base;
    const std::string mark = pair.mark;
    test::Paper paper = test::printOnPaper(base + "\r" + mark + "\r\n");
    ASSERT_EQ(paper.pages.size(), 1u);
    EXPECT_EQ(paper.pages[0].text(), std::vector<std::string>{pair.reads});
    paper = test::printOnPaper(mark + "\r" + base + "\r\n");
    EXPECT_EQ(paper.pages[0].text(), std::vector<std::string>{pair.reads == base ? mark : pair.reads});
}

// The eighteen Polish letters, each the print command's base letter and mark.
INSTANTIATE_TEST_SUITE_P(
    PolishLetters, StruckTogether,
    testing::Values(Pair{"e", ",", "ę"}, Pair{"o", "`", "ó"}, Pair{"a", ",", "ą"}, Pair{"s", "`", "ś"},
                    Pair{"l", "/", "ł"}, Pair{"z", "~", "ż"}, Pair{"z", "`", "ź"}, Pair{"c", "`", "ć"},
                    Pair{"n", "`", "ń"}, Pair{"E", ",", "Ę"}, Pair{"O", "`", "Ó"}, Pair{"A", ",", "Ą"},
                    Pair{"S", "^", "Ś"}, Pair{"L", "-", "Ł"}, Pair{"Z", "-", "Ż"}, Pair{"Z", "^", "Ź"},
                    Pair{"C", "^", "Ć"}, Pair{"N", "`", "Ń"}));

// The other letters of Windows-1250, by the ASCII mark that looks like
// their diacritic; where a Polish letter is struck the same way, a reader
// of this paper sees the Polish one.
INSTANTIATE_TEST_SUITE_P(
    OtherLetters, StruckTogether,
    testing::Values(Pair{"E", "'", "É"}, Pair{"y", "'", "ý"}, Pair{"o", "'", "ó"}, Pair{"l", "'", "ĺ"},
                    Pair{"a", "\"", "ä"}, Pair{"U", "\"", "Ü"}, Pair{"o", "\"", "ö"}, Pair{"c", "^", "č"},
                    Pair{"e", "^", "ě"}, Pair{"z", "^", "ž"}, Pair{"d", "^", "ď"}, Pair{"o", "^", "ô"},
                    Pair{"I", "^", "Î"}, Pair{"C", ",", "Ç"}, Pair{"t", ",", "ţ"}, Pair{"a", "~", "ă"},
                    Pair{"u", "^", "ů"}, Pair{"d", "-", "đ"}, Pair{"S", "^", "Ś"}, Pair{"C", "^", "Ć"}));

// A Polish letter struck with a mark that is not its own: the paper reads
// another letter, or the base letter with a report.
INSTANTIATE_TEST_SUITE_P(
    WrongMarks, StruckTogether,
    testing::Values(Pair{"z", "`", "ź"}, Pair{"z", "~", "ż"}, Pair{"S", "`", "S"}, Pair{"s", "^", "š"},
                    Pair{"L", "/", "L"}, Pair{"l", "-", "l"}, Pair{"Z", "~", "Z"}, Pair{"O", "^", "Ô"},
                    Pair{"e", "`", "e"}, Pair{"N", "^", "Ň"}, Pair{"a", "`", "a"}, Pair{"C", "`", "C"}));

TEST(StruckTogether, WithoutALetterIsReported) {
    test::Paper paper = test::printOnPaper("S\r`\r\n");
    EXPECT_EQ(paper.reports(), std::vector<std::string>{"page 1 line 1 column 1: '`' struck over 'S' forms no letter"});
}

// The print command's own stream with one mark swapped, as a slip in its
// tables would send it: the paper no longer reads as the screen.
TEST(ReadBack, CatchesASwappedMarkInThePrintStream) {
    test::FakeWindow window;
    window.lines = {cp1250::encode(u"Źle, że Śnieg")};
    test::FilePrinter printer;
    printDocument(printer.port, window, LayoutSettings{80, 136, 66, 66, 7}, false);
    const std::string stream = printer.printed();
    const std::string marks = "^    ~  ^    ";
    ASSERT_EQ(stream, "Zle, ze Snieg\r" + marks + "\r\n");
    ASSERT_EQ(test::printOnPaper(stream).pages[0].text(), std::vector<std::string>{"Źle, że Śnieg"});

    // Ź with the grave accent of ź, ż with the hyphen of Ż.
    std::string swapped = stream;
    swapped[14] = '`';
    swapped[19] = '-';
    test::Paper paper = test::printOnPaper(swapped);
    EXPECT_EQ(paper.pages[0].text(), std::vector<std::string>{"Zle, ze Śnieg"});
    EXPECT_EQ(paper.reports(), (std::vector<std::string>{
                                   "page 1 line 1 column 1: '`' struck over 'Z' forms no letter",
                                   "page 1 line 1 column 6: '-' struck over 'z' forms no letter",
                                   "page 1 line 1 column 9: 1 accent lands inside its letter and will not show on "
                                   "paper: Ś"}));
}

}  // namespace
}  // namespace morvanta
