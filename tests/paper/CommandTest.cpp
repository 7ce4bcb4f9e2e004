// The morvanta-paper command as a user runs it.
#include "PaperCommand.h"
#include "PaperSupport.h"
#include "PngReader.h"

#include "paper/PagePicture.h"
#include "printer/ServiceCommands.h"
#include "support/FilePrinter.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace morvanta {
namespace {

using namespace std::string_literals;

using testing::HasSubstr;
using testing::StartsWith;

// One wrong command line. `message` is the report without the program's name in front, and `name`
// becomes part of the test's name, so it must be unique and made of letters and digits.
struct BadUse {
    const char* name;
    std::vector<std::string> arguments;
    std::string message;
};

// Names the case in googletest's output instead of showing the struct's bytes.
void PrintTo(const BadUse& use, std::ostream* out) { *out << use.name; }

class RefusedArguments : public testing::TestWithParam<BadUse> {};

TEST_P(RefusedArguments, ExitWithTwoAndSayWhy) {
    test::Finished run = test::runPaper(GetParam().arguments);
    EXPECT_EQ(run.status, 2);
    // The line break and the usage after the message pin down its end, so a longer message fails
    // as well.
    EXPECT_THAT(run.reports, StartsWith("morvanta-paper: " + GetParam().message + "\nusage: morvanta-paper"));
    EXPECT_EQ(run.output, "");
}

// For a resolution of two numbers the message quotes only the one out of range: "240x9999" is
// refused for "9999". A page pattern must hold exactly one number, so none, two and a %s are all
// refused.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, RefusedArguments,
    testing::Values(
        BadUse{"NoFile", {"--text"}, "no FILE given (- reads standard input)"},
        BadUse{"TwoFiles", {"a", "b"}, "more than one FILE given"},
        BadUse{"UnknownOption", {"--pdf", "-"}, "unknown option --pdf"},
        BadUse{"UnknownProfile", {"--profile", "star", "-"}, "--profile is proprinter or escp, not \"star\""},
        BadUse{"NoPageLines", {"--page-lines", "0", "-"}, "--page-lines takes a whole number from 1 to 255, not \"0\""},
        BadUse{"PageLinesNotANumber", {"--page-lines", "66x", "-"},
               "--page-lines takes a whole number from 1 to 255, not \"66x\""},
        BadUse{"DpiNotANumber", {"--dpi", "high", "-"}, "--dpi takes a whole number from 10 to 720, not \"high\""},
        BadUse{"DpiTooHigh", {"--dpi", "240x9999", "-"}, "--dpi takes a whole number from 10 to 720, not \"9999\""},
        BadUse{"PatternWithoutNumber", {"--png", "page.png", "-"},
               "--png: the pattern \"page.png\" needs one page number such as %03d"},
        BadUse{"PatternWithTwoNumbers", {"--png", "%d-%d.png", "-"},
               "--png: the pattern \"%d-%d.png\" needs one page number such as %03d"},
        BadUse{"PatternWithAString", {"--png", "%s.png", "-"},
               "--png: the pattern \"%s.png\" needs one page number such as %03d"},
        BadUse{"MissingValue", {"-", "--png"}, "--png needs a value"},
        BadUse{"ListenWithoutPng", {"--listen", "fifo"}, "--listen needs --png PATTERN"},
        BadUse{"ListenWithFile", {"--listen", "fifo", "--png", "%d.png", "file"}, "--listen takes no FILE and no --text"}),
    [](const testing::TestParamInfo<BadUse>& use) { return use.param.name; });

TEST(Command, UnreadableFileExitsWithTwo) {
    test::TempDir dir;
    // A missing file and a folder fail at different steps, as a folder can be opened on Linux but
    // not read as a file. Both must end in the same kind of report; the system's reason after the
    // colon is left open.
    for (const std::string& file : {dir.file("missing.prn"), dir.path().string()}) {
        test::Finished run = test::runPaper({"--text", file});
        EXPECT_EQ(run.status, 2) << file;
        EXPECT_THAT(run.reports, StartsWith("morvanta-paper: cannot read " + file + ": ")) << file;
    }
}

TEST(Command, CleanStreamExitsWithZeroAndWritesTheTextPageByPage) {
    test::TempDir dir;
    // After the carriage return two spaces bring the slash over the 'l' in column 3, which makes
    // the "ł". The tab leads to column 9, hence eight spaces before the 'b', and the form feed
    // becomes a line of its own between the pages.
    test::writeFile(dir.file("print.prn"), "Zolw  \r  / \r\n\r\n\tb\r\n\fdruga\r\n");
    test::Finished run = test::runPaper({"--text", dir.file("print.prn")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "Zołw\n\n        b\n\f\ndruga\n");
    EXPECT_EQ(run.reports, "");
}

TEST(Command, ReadsStandardInputForADash) {
    // With two lines to a page the third line starts page 2, though the stream has no form feed.
    test::Finished run = test::runPaper({"--text", "--page-lines", "2", "-"}, "1\r\n2\r\n3\r\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "1\n2\n\f\n3\n");
}

TEST(Command, ReportsExitWithOneAndNameWhere) {
    // The tab puts the 'b' in column 9, so the byte 0x84 stands in column 10. A report does not
    // hold back the text: the output is complete and only the status changes to 1.
    test::Finished run = test::runPaper({"--text", "-"}, "a\r\n\tb\x84\r\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "a\n        bä\n");
    EXPECT_EQ(run.reports, "page 1 line 2 column 10: byte 0x84 prints as 'ä' from the printer's table, not '„'\n");
}

TEST(Command, ProfileDecidesWhatTheBytesMean) {
    test::FilePrinter printer;
    // The stream is captured from the program's own test print, so the command is fed the bytes a
    // printer would get.
    sendDownloadTest(printer.port);
    const std::string stream = printer.printed();

    test::Finished proprinter = test::runPaper({"--text", "-"}, stream);
    EXPECT_EQ(proprinter.status, 0);
    // The three characters between the marks have no text to show and come out as U+FFFD, without
    // a report.
    EXPECT_EQ(proprinter.output, "!\uFFFD\uFFFD\uFFFD!\n");

    // The same bytes under the other command set: some that were part of commands now print as
    // text, and condensed pitch is left on, which gives the report and status 1.
    test::Finished escp = test::runPaper({"--profile", "escp", "--text", "-"}, stream);
    EXPECT_EQ(escp.status, 1);
    EXPECT_EQ(escp.output, "!+*+*+*+*+*+!!!!!\n");
    EXPECT_THAT(escp.reports, HasSubstr("page 1 line 2 column 1: condensed printing left on\n"));
}

TEST(Command, WritesEachPageAsThePngTheModelDraws) {
    test::TempDir dir;
    // The s suffix keeps the zero bytes; as a plain literal the text would end at the first of
    // them. Three form feeds make four pages, the third with nothing on it, which is the one
    // report expected below.
    const std::string stream = "Zolw\r  / \r\n\fg\x0F" "g\x12\r\n\f\f\x1B=\x0F\x00\x14\x21\x00\x00"s +
                               std::string(11, '\x55') + "\x1BI\x04!\x1BI\x00\r\n"s;
    test::Finished run = test::runPaper({"--png", dir.file("page-%03d.png"), "--dpi", "300", "--page-lines", "30", "-"},
                                        stream);
    ASSERT_EQ(run.status, 1);
    EXPECT_EQ(run.reports, "page 3 line 1 column 1: form feed on a page with nothing printed on it: a blank sheet "
                           "comes out\n");

    // The model gets the same stream with the settings the command ran under: its default command
    // set, as no --profile was given, and 30 lines to a page.
    test::Paper paper = test::printOnPaper(stream, {paper::CommandSet::proprinter, 30});
    ASSERT_EQ(paper.pages.size(), 4u);
    for (const paper::Page& page : paper.pages) {
        // Two fixed zeros match %03d only for page numbers of one digit, which the check for four
        // pages above ensures.
        const std::string file = dir.file("page-00" + std::to_string(page.number()) + ".png");
        test::PngImage image = test::readPng(file);
        const paper::Picture expected = paper::drawPage(page, {300, 300});
        // 8.5 inches at 300 dots to the inch.
        EXPECT_EQ(image.width, 2550) << file;
        // Thirty lines at six to the inch are 5 inches, so 1500 dots.
        EXPECT_EQ(image.height, 30 * 300 / 6) << file;
        // PNG stores the resolution per metre: 300 / 0.0254 is 11811.02, rounded to 11811.
        EXPECT_EQ(image.perMetreX, 11811u) << file;
        EXPECT_EQ(image.perMetreY, 11811u) << file;
        // Compared inside EXPECT_TRUE so that a mismatch does not print the pixels of both
        // pictures.
        EXPECT_TRUE(image.pixels == expected.pixels) << file;
    }
    // The end of the stream must not start another sheet.
    EXPECT_FALSE(std::filesystem::exists(dir.file("page-005.png")));
}

TEST(Command, UnwritablePngExitsWithTwo) {
    test::TempDir dir;
    // The folder "none" does not exist, so the first page's file cannot be made. %d without a
    // width gives "page-1".
    test::Finished run = test::runPaper({"--png", dir.file("none/page-%d.png"), "-"}, "a\r\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.reports, StartsWith("morvanta-paper: cannot write " + dir.file("none/page-1.png") + ": "));
}

TEST(Command, HelpListsEveryOptionAndTheExitStatuses) {
    for (const char* help : {"--help", "-h"}) {
        test::Finished run = test::runPaper({help});
        EXPECT_EQ(run.status, 0) << help;
        EXPECT_EQ(run.reports, "") << help;
        EXPECT_THAT(run.output, StartsWith("usage: morvanta-paper")) << help;
        // The line break and two spaces in front find the option only where its own line of the
        // help begins, and the space after it keeps a longer name from matching.
        for (const char* option : {"\n  --text ", "\n  --png PATTERN ", "\n  --dpi N | XxY ", "\n  --profile NAME ",
                                   "\n  --page-lines N ", "\n  --condensed ", "\n  --auto-lf ", "\n  --listen FIFO ",
                                   "\n  -h, --help "}) {
            EXPECT_THAT(run.output, HasSubstr(option)) << help;
        }
        EXPECT_THAT(run.output, HasSubstr("Exit status:\n  0  the stream printed as meant, with no report\n"
                                          "  1  there were reports\n"
                                          "  2  bad arguments, or a file, FIFO or folder that cannot be used\n"));
    }
}

TEST(Command, UsageErrorPointsToTheHelp) {
    test::Finished run = test::runPaper({"--pdf"});
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.reports, testing::EndsWith("Try morvanta-paper --help.\n"));
}

// A print into a plain file truncates it, so the pitch command sent
// before it is gone; the printer still stands in condensed pitch.
TEST(Command, CondensedStartsThePageInCondensedPitch) {
    // 136 characters are too many for a line of 80 columns but fit on one in condensed pitch.
    const std::string line = std::string(136, 'c') + "\r\n";
    test::Finished condensed = test::runPaper({"--condensed", "--text", "-"}, line);
    EXPECT_EQ(condensed.status, 0) << condensed.reports;
    EXPECT_EQ(condensed.output, std::string(136, 'c') + "\n");

    test::Finished pica = test::runPaper({"--text", "-"}, line);
    EXPECT_EQ(pica.status, 1);
    // In the normal pitch the line runs over after column 80, and the remaining 56 characters go
    // on the next one.
    EXPECT_EQ(pica.output, std::string(80, 'c') + "\n" + std::string(56, 'c') + "\n");
}

TEST(Command, AutoLfMakesCarriageReturnFeedThePaper) {
    const std::string polish = "Zolw\r  / \r\n";
    test::Finished plain = test::runPaper({"--text", "-"}, polish);
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(plain.output, "Zołw\n");

    test::Finished fed = test::runPaper({"--auto-lf", "--text", "-"}, polish);
    EXPECT_EQ(fed.status, 1);
    EXPECT_EQ(fed.output, "Zolw\n  /\n\n");
    EXPECT_EQ(fed.reports, "page 1 line 2 column 3: '/' struck after a carriage return that fed the paper "
                           "(automatic line feed), where nothing was printed\n");
}

TEST(Command, RepeatedReportsAreCounted) {
    // Thirty letters struck over thirty others give thirty reports of one kind: the first ten are
    // written out, up to column 10, and the other 20 are only counted. With neither --text nor
    // --png the stream is still checked.
    test::Finished run = test::runPaper({"-"}, std::string(30, 'a') + "\r" + std::string(30, 'b') + "\r\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.reports, testing::EndsWith("page 1 line 1 column 10: 'b' struck over 'a' forms no letter\n"
                                               "page 1: 20 more reports of overstrikes that form no letter\n"));
}

}  // namespace
}  // namespace morvanta
