// The print commands' real streams, put on paper and read back.
#include "PaperSupport.h"

#include "printer/PitchCommands.h"
#include "printer/PrintDocument.h"
#include "printer/ServiceCommands.h"
#include "support/FakeWindow.h"
#include "support/FilePrinter.h"
#include "text/Cp1250.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvanta {
namespace {

using paper::CondensedCell;
using paper::PicaCell;

// Each character becomes one Windows-1250 byte, so a byte's index in a line without tabs is its
// column. The views may point at strings built inside the call, such as a literal joined to a run
// of letters; they are encoded into owned strings before those temporaries die.
std::vector<std::string> windows1250(std::initializer_list<std::u16string_view> lines) {
    std::vector<std::string> result;
    for (std::u16string_view line : lines) {
        result.push_back(cp1250::encode(line));
    }
    return result;
}

// Pages as the editor shows the lines: `perPage` of them to a page.
std::vector<std::vector<std::string>> onScreen(const std::vector<std::string>& lines, std::size_t perPage) {
    // No lines give no pages, and `perPage` must not be zero because it divides the index. Ten
    // lines at four to a page give pages of 4, 4 and 2.
    std::vector<std::vector<std::string>> pages;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i % perPage == 0) {
            pages.emplace_back();
        }
        pages.back().push_back(test::shownOnScreen(lines[i]));
    }
    return pages;
}

// Both helpers add what the printer got to `stream`, so a test can mix pitch changes and prints
// and read the result as one run of paper. This relies on printed() handing back only the bytes
// sent since it was last asked.
class PrintedDocument : public testing::Test {
protected:
    test::FilePrinter printer;
    test::FakeWindow window;
    // The third and fourth numbers are the lines to a page in normal and condensed pitch. They
    // differ, so a print that uses the wrong one breaks its pages in the wrong place.
    LayoutSettings layout{80, 136, 4, 5, 7};
    bool condensed = false;
    std::string stream;

    void choosePitch(Pitch pitch) {
        selectPitch(pitch, printer.port, condensed, layout, window);
        stream += printer.printed();
    }
    void print() {
        printDocument(printer.port, window, layout, condensed);
        stream += printer.printed();
    }
};

TEST_F(PrintedDocument, PolishTextInNormalPitchReadsBackAsTheScreenShowsIt) {
    // The fifth line fills all 80 columns, 14 + 65 + 1, and puts its mark in the last one. The
    // tabs check that marks still land over their letters after expansion.
    window.lines = windows1250({
        u"Zażółć gęślą jaźń, ŻÓŁĆ GĘŚLĄ JAŹŃ.",
        u"\tWcięcie: źdźbło, łódź, Ćma, Śnieg, Ńa, Ęka, Ąb, Óda.",
        u"",
        u"a\tżółć\tx\tń",
        u"Pełny wiersz: " + std::u16string(65, u'x') + u"ą",
        u"Wiersz z kropką.",
        u"ĄĆĘŁŃÓŚŹŻ ąćęłńóśźż",
        u"\t\t\tśrodek",
        u"Ostatnia strona, ćwierć.",
        u"Koniec."});
    print();

    test::Paper paper = test::printOnPaper(stream);

    EXPECT_EQ(paper.text(), onScreen(window.lines, 4));
    // Ten lines make three pages, so there are two page changes and one question for each.
    EXPECT_EQ(window.pageQuestions, 2);
    // The capitals reach pin 1, so the grave accent and the circumflex of
    // Ó Ń Ś Ź Ć land inside them; Ł Ż Ę Ą keep theirs in sight.
    EXPECT_EQ(paper.reports(),
              (std::vector<std::string>{
                  "page 1 line 1 column 21: 9 accents land inside their letters and will not show on paper: "
                  "Ó Ć Ś Ź Ń (the first here)",
                  "page 2 line 3 column 2: 5 accents land inside their letters and will not show on paper: "
                  "Ć Ń Ó Ś Ź (the first here)"}));
}

TEST_F(PrintedDocument, PolishTextInCondensedPitchReadsBackAsTheScreenShowsIt) {
    // The second line is exactly 136 columns, the full condensed width. In the third, tabs stop at
    // every eighth column: źle takes columns 9 to 11, the next two tabs lead to 16 and 24, and Ś
    // falls in column 25, as the report says.
    window.lines = windows1250({
        u"Skondensowany: zażółć gęślą jaźń " + std::u16string(80, u'ł') + u" koniec",
        std::u16string(135, u'Ż') + u"ź",
        u"\tźle\t\tŚwit",
        u"", u"6", u"7"});
    choosePitch(Pitch::condensed);
    print();
    // Condensed printing still on at the end of a stream can bring a report of its own, which the
    // exact list below has no room for.
    choosePitch(Pitch::normal);

    test::Paper paper = test::printOnPaper(stream);

    EXPECT_EQ(paper.text(), onScreen(window.lines, 5));
    EXPECT_EQ(paper.reports(), std::vector<std::string>{
                                   "page 1 line 3 column 25: 1 accent lands inside its letter and will not show on "
                                   "paper: Ś"});
}

// The form feed after a page of row_nr lines finds the paper already at the
// top of the next form when row_nr is the printer's own form length.
TEST_F(PrintedDocument, PageAsLongAsTheFormIsFollowedByABlankSheet) {
    for (int line = 1; line <= 67; ++line) {
        window.lines.push_back(std::to_string(line));
    }
    for (int rows : {66, 65}) {
        layout.row_nr = rows;
        // The helpers only append, so without this the second round would read the first round's
        // pages again.
        stream.clear();
        print();

        test::Paper paper = test::printOnPaper(stream);

        ASSERT_EQ(paper.pages.size(), rows == 66 ? 3u : 2u) << rows;
        EXPECT_EQ(paper.pages[0].text().size(), static_cast<std::size_t>(rows));
        if (rows == 66) {
            EXPECT_FALSE(paper.pages[1].printed());
            EXPECT_EQ(paper.pages[2].text(), std::vector<std::string>{"67"});
            EXPECT_EQ(paper.reports(), (std::vector<std::string>{"page 2 line 1 column 1: form feed on a page with "
                                                                 "nothing printed on it: a blank sheet comes out"}));
        } else {
            EXPECT_EQ(paper.pages[1].text(), (std::vector<std::string>{"66", "67"}));
            EXPECT_EQ(paper.reports(), std::vector<std::string>{});
        }
    }
}

TEST_F(PrintedDocument, PitchBytesSetTheCellWidth) {
    window.lines = {"abc"};
    print();
    choosePitch(Pitch::condensed);
    print();
    choosePitch(Pitch::normal);
    print();

    test::Paper paper = test::printOnPaper(stream);

    // A document's last page gets no form feed, so the three prints follow one another as three
    // lines of a single sheet.
    ASSERT_EQ(paper.pages.size(), 1u);
    const std::int32_t widths[] = {PicaCell, CondensedCell, PicaCell};
    for (int line = 0; line < 3; ++line) {
        for (int column = 0; column < 3; ++column) {
            // Column 0 starts at the same place in either pitch, so there only the width tells
            // them apart.
            const paper::Cell* cell = paper.pages[0].cellAt(line, column * widths[line]);
            ASSERT_NE(cell, nullptr) << "line " << line << " column " << column;
            EXPECT_EQ(cell->width, widths[line]);
        }
    }
}

// What the editor shows as quotes, dashes and the like goes out in one
// column as its ASCII form, so the paper keeps the screen's columns.
TEST_F(PrintedDocument, TypographicCharactersPrintAsTheirAsciiForms) {
    // The escapes take exactly four hex digits, so the e and f after them are letters of the text.
    // The closing ż shows that a mark still finds its letter after all the substitutes.
    window.lines = windows1250({u"„cytat” “x” «y» ‚z’ ‘w’ a–b—c • d\u00A0e\u00ADf ż"});
    print();

    test::Paper paper = test::printOnPaper(stream);

    ASSERT_EQ(paper.pages.size(), 1u);
    EXPECT_EQ(paper.pages[0].text(), std::vector<std::string>{"\"cytat\" \"x\" \"y\" 'z' 'w' a-b-c * d e-f ż"});
    EXPECT_EQ(paper.reports(), std::vector<std::string>{});
}

paper::Glyph downloadedExclamation() {
    // The test pattern, 0xAB and 0xAA by turns: each 0xAA column wants only
    // pins that fired in the column before, so the printer drops it whole.
    paper::Glyph glyph{};
    for (std::size_t column = 0; column < 11; column += 2) {
        // Pin 1 is the lowest bit here but the highest in the byte sent, so 0xAB, 1010'1011, is
        // turned round to 1101'0101.
        glyph[column] = 0b1101'0101;  // pins 1, 3, 5, 7 and 8
    }
    return glyph;
}

TEST(DownloadTest, PrintsTheResidentMarkThreeDownloadedOnesAndTheResidentOneAgain) {
    test::FilePrinter printer;
    sendDownloadTest(printer.port);

    test::Paper paper = test::printOnPaper(printer.printed());

    ASSERT_EQ(paper.pages.size(), 1u);
    // A downloaded pattern matches no known letter and reads as U+FFFD.
    EXPECT_EQ(paper.pages[0].text(), std::vector<std::string>{"!\uFFFD\uFFFD\uFFFD!"});
    EXPECT_EQ(paper.reports(), std::vector<std::string>{});
    const paper::Page& page = paper.pages[0];
    for (int column = 0; column < 5; ++column) {
        const paper::Cell* cell = page.cellAt(0, column * PicaCell);
        ASSERT_NE(cell, nullptr);
        ASSERT_EQ(cell->strikes, 1u);
        const bool downloaded = column >= 1 && column <= 3;
        EXPECT_EQ(cell->first[0].glyph >= paper::FirstDownloadedGlyph, downloaded) << column;
    }
    std::vector<paper::Dot> expected;
    const paper::Glyph glyph = downloadedExclamation();
    std::vector<paper::Dot> downloadedDots;
    for (const paper::Dot& dot : page.dots()) {
        // The half-open range keeps cells 1 to 3 and leaves out the resident marks in cells 0 and
        // 4.
        if (dot.x >= PicaCell && dot.x < 4 * PicaCell) {
            downloadedDots.push_back(dot);
        }
    }
    // The vectors are compared in order, so the dots are built as page.dots() lists them: left to
    // right, and from the top pin down within a column.
    for (int column = 1; column <= 3; ++column) {
        for (std::size_t dotColumn = 0; dotColumn < glyph.size(); ++dotColumn) {
            for (int pin = 0; pin < paper::Pins; ++pin) {
                if (glyph[dotColumn] & (1u << pin)) {
                    expected.push_back({column * PicaCell + static_cast<std::int32_t>(dotColumn) * 12,
                                        pin * paper::PinSpacing});
                }
            }
        }
    }
    EXPECT_EQ(downloadedDots, expected);
}

TEST(DownloadTest, OnAnEscpPrinterIsCondensedSevenBitTextAndReportsTheModesLeftOn) {
    test::FilePrinter printer;
    sendDownloadTest(printer.port);

    test::Paper paper = test::printOnPaper(printer.printed(), {paper::CommandSet::escp});

    ASSERT_EQ(paper.pages.size(), 1u);
    // With the top bit cleared, 0xAB becomes 0x2B, a plus, and 0xAA becomes 0x2A, an asterisk, so
    // the eleven pattern bytes print as text.
    EXPECT_EQ(paper.pages[0].text(), std::vector<std::string>{"!+*+*+*+*+*+!!!!!"});
    ASSERT_NE(paper.pages[0].cellAt(0, CondensedCell), nullptr);
    std::vector<std::string> reports = paper.reports();
    // Guards the subtraction below, which would wrap round on a shorter list. Reports before the
    // last two are not checked.
    ASSERT_GE(reports.size(), 2u);
    EXPECT_EQ(reports[reports.size() - 2], "page 1 line 2 column 1: condensed printing left on");
    EXPECT_EQ(reports.back(), "page 1 line 2 column 1: the top bit of every byte left forced to 0");
}

}  // namespace
}  // namespace morvanta
