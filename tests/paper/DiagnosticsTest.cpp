// Where the paper differs from what the stream meant, the printer says so,
// with the page, line and column.
#include "PaperSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvanta {
namespace {

using namespace std::string_literals;

struct Fault {
    const char* name;
    std::string stream;
    paper::CommandSet commands;
    std::vector<std::string> reports;
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

class Reported : public testing::TestWithParam<Fault> {};

TEST_P(Reported, WithPageLineAndColumn) {
    test::Paper paper = test::printOnPaper(GetParam().stream, {GetParam().commands});
    EXPECT_EQ(paper.reports(), GetParam().reports);
}

using enum paper::CommandSet;

INSTANTIATE_TEST_SUITE_P(
    PaperDiffersFromScreen, Reported,
    testing::Values(
        // A marks pass with a blank where the line has a tab puts the mark
        // of "\tó" under column 2 and leaves the o bare.
        Fault{"BlankUnderATab", "x\r\n\to\r `\r\n", proprinter,
              {"page 1 line 2 column 2: '`' struck after a carriage return where nothing was printed"}},
        Fault{"LineOneColumnTooLong", "\r\n" + std::string(81, 'a') + "\r\n", proprinter,
              {"page 1 line 2 column 81: line longer than 80 columns: continued on the next line"}},
        Fault{"ByteFromThePrintersTable", "ab\x84", proprinter,
              {"page 1 line 1 column 3: byte 0x84 prints as 'ä' from the printer's table, not '„'"}},
        Fault{"OverstrikeThatFormsNoLetter", "a\f\r\n x\r `\r\n", proprinter,
              {"page 2 line 2 column 2: '`' struck over 'x' forms no letter"}},
        Fault{"UpperHalfControlActedOn", "a\x8A" "b", proprinter,
              {"page 1 line 1 column 2: byte 0x8A taken as the control code 0x0A"}},
        Fault{"UpperHalfIsControlOnEscp", "a\x84\x8D", escp,
              {"page 1 line 1 column 2: byte 0x84 taken as the control code 0x04",
               "page 1 line 1 column 2: byte 0x8D taken as the control code 0x0D"}},
        Fault{"UnknownEscape", "ab\x1B" "fc", proprinter,
              {"page 1 line 1 column 3: unknown escape sequence ESC f skipped"}},
        Fault{"EscapeNotModelledIsSkippedWhole", "a\x1BX\x05\x50" "b", proprinter,
              {"page 1 line 1 column 2: ESC X (margins) not modelled: skipped"}},
        Fault{"GraphicsSkippedWithTheirData", "a\x1BK\x03\x00\xFF\xFF\xFF"s "b", escp,
              {"page 1 line 1 column 2: ESC K (graphics) not modelled: skipped"}},
        Fault{"UndefinedDownloadedCharacter", "\x1BI\x04" "a\x1BI\x00"s, proprinter,
              {"page 1 line 1 column 1: no downloaded character for 0x61: the resident one printed"}},
        Fault{"CondensedLeftOn", "\x0F" "a", proprinter,
              {"page 1 line 1 column 2: condensed printing left on"}},
        Fault{"DownloadedSetLeftOn", "\x1BI\x04", proprinter,
              {"page 1 line 1 column 1: downloaded characters left selected"}},
        Fault{"TopBitLeftForced", "\x1B>", escp,
              {"page 1 line 1 column 1: the top bit of every byte left forced to 1"}},
        Fault{"StreamEndsInsideAnEscape", "a\x1BX\x05", proprinter,
              {"page 1 line 1 column 2: the stream ends inside ESC X (margins)"}},
        Fault{"StreamEndsOnABareEscapeAfterAWholeOne", "a\x1BI\x00\x1B"s, proprinter,
              {"page 1 line 1 column 2: the stream ends on an ESC with no command after it"}},
        Fault{"StreamEndsInsideADownload", "\x1B=\x0F\x00\x14\x21"s, proprinter,
              {"page 1 line 1 column 1: the stream ends inside ESC = (download characters)"}},
        Fault{"DownloadOfTheWrongLength", "\x1B=\x04\x00\x14\x21\x00\x00"s, proprinter,
              {"page 1 line 1 column 1: download count 4 is not 13 a character and 2: the last 2 bytes ignored"}},
        Fault{"ControlByteIgnored", "a\x01" "b", proprinter,
              {"page 1 line 1 column 2: control byte 0x01 ignored"}}),
    [](const testing::TestParamInfo<Fault>& fault) { return fault.param.name; });

TEST(Reported, NothingForAPrintThatCameOutAsMeant) {
    test::Paper paper = test::printOnPaper("Zolw\r  / \r\n\tl\r\t/\r\n\f\x0F" "a\x12\x1BI\x04\x1BI\x00"s);
    EXPECT_EQ(paper.reports(), std::vector<std::string>{});
}

TEST(Reported, EscpReadsTheUpperHalfFromCodePage437OnceItPrints) {
    test::Paper paper = test::printOnPaper("\x1B" "6\x84\xA0", {escp});
    EXPECT_EQ(paper.pages[0].text(), std::vector<std::string>{"äá"});
}

TEST(Reported, WithTheModelledReadingOfTheFaultyCell) {
    test::Paper paper = test::printOnPaper("\to\r `\r\n");
    EXPECT_EQ(paper.pages[0].text(), std::vector<std::string>{" `      o"});
}

}  // namespace
}  // namespace morvanta
