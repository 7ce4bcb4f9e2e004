// The commands that drive the printer: the bytes they send, the questions
// they ask and the layout they leave.
#include "program/ProgramFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvanta::test {
namespace {

class PrinterCommands : public ProgramFixture {
protected:
    void SetUp() override { start(); }
};

struct PitchCase {
    const char* name;
    Pitch pitch;
    std::string byte;
    std::int32_t editor;  // (columns + 1) * 7
    // Twenty more than the editor's width in both cases: 136 columns give 137 * 7 = 959 and 979,
    // 80 columns give 81 * 7 = 567 and 587.
    std::int32_t window;
    std::int32_t columns;
};

void PrintTo(const PitchCase& c, std::ostream* os) { *os << c.name; }

class PitchCommand : public PrinterCommands, public testing::WithParamInterface<PitchCase> {};

TEST_P(PitchCommand, TellsThePrinterThenLaysTheEditorOutForIt) {
    const PitchCase& c = GetParam();
    program.choosePitch(c.pitch);
    EXPECT_EQ(printer.printed(), c.byte);
    EXPECT_EQ(window.editor, c.editor);
    EXPECT_EQ(window.window, c.window);
    // The first 80 comes from start(), the second entry from the command. Choosing normal pitch
    // again therefore still lays the editor out anew and gives 80 twice.
    EXPECT_EQ(window.wrappedAt, (std::vector<std::int32_t>{80, c.columns}));
    EXPECT_TRUE(window.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Pitches, PitchCommand,
                         testing::Values(PitchCase{"Condensed", Pitch::condensed, "\x0F", 959, 979, 136},
                                         PitchCase{"Normal", Pitch::normal, "\x12", 567, 587, 80}),
                         [](const auto& named) { return std::string(named.param.name); });

// The Windows program reads the line as the Linux one does: without it,
// Windows prints to lpt1 itself (the sink here).
TEST(SettingsRoute, AnLpt1LineLeadsThePortOnEverySystem) {
    TempDir dir;
    CurrentDirectory here{dir.path()};
    PrinterSink lpt1;
    FakeWindow window;
    Program program{window};
    const std::string elsewhere = dir.file("elsewhere.prn");
    // The settings must be in place before start(), which reads the route from them.
    writeFile("morvanta.ini", "lpt1=" + elsewhere + "\ncol_nr=80\ncol_cn=136\nrow_nr=3\nrow_cn=5\npix_pc=7\n");
    program.start();
    window.lines = {"\xB9"};  // ą
    program.print();
    // The line goes out in two passes: the plain letter, a carriage return to the start of the
    // line, then a comma as the letter's tail.
    EXPECT_EQ(readFile(elsewhere), "a\r,\r\n");
    EXPECT_EQ(lpt1.printed(), "");
    EXPECT_TRUE(window.errors.empty());
}

// Three lines a page in normal pitch, five in condensed.
TEST_F(PrinterCommands, PrintSendsEachPageThenAsksAboutTheNext) {
    window.lines = {"1", "2", "3", "4", "5", "6", "7"};
    program.print();
    // Seven lines make pages of three, three and one. A form feed follows each full page that has
    // another after it, and the question comes after the feed, so two feeds mean two questions.
    EXPECT_EQ(printer.printed(), "1\r\n2\r\n3\r\n\f4\r\n5\r\n6\r\n\f7\r\n");
    EXPECT_EQ(window.pageQuestions, 2);

    program.choosePitch(Pitch::condensed);
    program.print();
    // The sink shows the bytes of the last command alone: neither the first print nor the pitch
    // byte is in it. Pages of five and two add one question to the two before.
    EXPECT_EQ(printer.printed(), "1\r\n2\r\n3\r\n4\r\n5\r\n\f6\r\n7\r\n");
    EXPECT_EQ(window.pageQuestions, 3);
}

TEST_F(PrinterCommands, NoToTheNextPageEndsThePrint) {
    window.lines = {"1", "2", "3", "4", "5", "6", "7"};
    window.answerPage = [] { return PageAnswer::no; };
    program.print();
    // The form feed is already out when the question is asked, so No leaves the first page fed and
    // complete.
    EXPECT_EQ(printer.printed(), "1\r\n2\r\n3\r\n\f");
    EXPECT_EQ(window.pageQuestions, 1);
}

TEST_F(PrinterCommands, PolishLettersGetTheirMarksPass) {
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // escape before it.
    window.lines = {"\xB9" "b\xEA"};  // ąbę
    program.print();
    // The marks pass keeps the columns: a comma under a, a space under b, a comma under e.
    EXPECT_EQ(printer.printed(), "abe\r, ,\r\n");
}

TEST_F(PrinterCommands, SendOneByteSendsTheLowEightBitsOfTheNumberEntered) {
    // The dollar sign marks a hexadecimal number: $141 is 321, whose low eight bits are $41, or
    // 65, the letter A.
    window.inputText = "$141";
    program.sendOneByte();
    EXPECT_EQ(printer.printed(), "A");
    EXPECT_EQ(window.inputBoxAsked, (std::vector<std::string>{"------TEST--------", "wyslij kod/ send code", "10"}));
}

TEST_F(PrinterCommands, ANumberThatDoesNotConvertIsShownAndSendsNothing) {
    window.inputText = "ten";
    program.sendOneByte();
    EXPECT_EQ(window.errors, std::vector<std::u16string>{u"'ten' is not a valid integer value."});
    EXPECT_EQ(printer.printed(), "");
}

TEST_F(PrinterCommands, DownloadTestSendsItsSequence) {
    program.sendDownloadTest();
    // The length is given because the sequence holds zero bytes; built from the literal alone, the
    // string would end after its first three bytes.
    EXPECT_EQ(printer.printed(), std::string("\x1B\x3D\x0F\x00\x14\x21\x00\x00"
                                             "\xAB\xAA\xAB\xAA\xAB\xAA\xAB\xAA\xAB\xAA\xAB"
                                             "\x21\x1B\x49\x04\x21\x21\x21\x1B\x49\x00\x21\x0A",
                                             31));
}

#ifndef _WIN32
// A port that cannot be opened fails each command alone: the error is shown,
// the pitch stays as it was and the next command runs.
TEST(PrinterCommandsWithoutPrinter, EveryCommandShowsTheErrorAndLeavesThePitch) {
    TempDir dir;
    CurrentDirectory here(dir.path());
    // The folders on this path do not exist, so the port cannot be opened by any of the three
    // commands.
    writeFile("morvanta.ini", "lpt1=" + dir.file("no/such/folder") + "\n" + "col_nr=80\ncol_cn=136\npix_pc=7\n");
    FakeWindow window;
    Program program(window);
    program.start();
    program.choosePitch(Pitch::condensed);
    program.print();
    program.sendDownloadTest();
    ASSERT_EQ(window.errors.size(), 3u);
    for (const std::u16string& error : window.errors) {
        EXPECT_EQ(error.substr(0, error.find(u'\n')), u"File not found.");
    }
    // Still the layout from start(), 81 * 7 for 80 columns, and a single wrap: choosePitch must
    // not touch the editor when its byte could not be sent.
    EXPECT_EQ(window.editor, 567);
    EXPECT_EQ(window.wrappedAt, std::vector<std::int32_t>{80});
}
#endif

}  // namespace
}  // namespace morvanta::test

namespace morvanta::test {
namespace {

// What the preview shows: the print with every page, asked nothing, sent
// nowhere, whatever the window would have answered.
TEST_F(PrinterCommands, PrintStreamIsEveryPageOfThePrintAndSendsNothing) {
    window.lines = {"\xB9", "2", "3", "\xA7", "5", "6", "7"};
    // These answers would cut the print short if they were asked for, so a full stream shows that
    // the preview did not consult the window.
    window.answerPage = [] { return PageAnswer::no; };
    window.printAnyway = false;
    const std::string allPages = "a\r,\r\n2\r\n3\r\n\fS\r\n5\r\n6\r\n\f7\r\n";
    const PrintPreview normal = program.preview();
    EXPECT_EQ(normal.stream, allPages);
    EXPECT_FALSE(normal.condensed);
    ASSERT_EQ(normal.lacking.size(), 1u);
    EXPECT_EQ(normal.lacking[0].page, 2);
    EXPECT_EQ(normal.lacking[0].line, 1);
    EXPECT_EQ(printer.printed(), "");
    EXPECT_EQ(window.pageQuestions, 0);
    EXPECT_TRUE(window.printQuestions.empty());

    program.choosePitch(Pitch::condensed);
    const PrintPreview condensed = program.preview();
    EXPECT_EQ(condensed.stream, "a\r,\r\n2\r\n3\r\nS\r\n5\r\n\f6\r\n7\r\n");
    EXPECT_TRUE(condensed.condensed);
    ASSERT_EQ(condensed.lacking.size(), 1u);
    EXPECT_EQ(condensed.lacking[0].page, 1);
    EXPECT_EQ(condensed.lacking[0].line, 4);
    EXPECT_EQ(printer.printed(), "\x0F");

    program.choosePitch(Pitch::normal);
    window.answerPage = [] { return PageAnswer::yes; };
    window.printAnyway = true;
    program.print();
    // A real print in the same pitch, with every question answered yes, must send exactly the
    // bytes the preview showed.
    EXPECT_EQ(printer.printed(), allPages);
}

// The preview's work runs later, on another thread: over the lines it is
// given there, in the pitch it was taken in.
TEST_F(PrinterCommands, PreviewWorkPrintsTheLinesItIsGivenInThePitchOfItsTaking) {
    window.lines = {"x"};
    const auto lines = [] { return std::vector<std::string>{"1", "2", "3", "\xA7"}; };
    // The pitch is fixed when the work is taken, not when it runs: this one keeps three lines a
    // page although condensed pitch is chosen before it is called. Neither x nor y from the window
    // may appear in the streams.
    const auto normal = program.previewWork(lines);
    program.choosePitch(Pitch::condensed);
    const auto condensed = program.previewWork(lines);
    window.lines = {"y"};

    const PrintPreview normalPrint = normal();
    EXPECT_EQ(normalPrint.stream, "1\r\n2\r\n3\r\n\fS\r\n");
    EXPECT_FALSE(normalPrint.condensed);
    ASSERT_EQ(normalPrint.lacking.size(), 1u);
    EXPECT_EQ(normalPrint.lacking[0].page, 2);
    EXPECT_EQ(normalPrint.lacking[0].line, 1);

    const PrintPreview condensedPrint = condensed();
    // All four lines fit on a condensed page of five, so there is no form feed, while the normal
    // work above breaks after the third line.
    EXPECT_EQ(condensedPrint.stream, "1\r\n2\r\n3\r\nS\r\n");
    EXPECT_TRUE(condensedPrint.condensed);
    ASSERT_EQ(condensedPrint.lacking.size(), 1u);
    EXPECT_EQ(condensedPrint.lacking[0].page, 1);
    EXPECT_EQ(condensedPrint.lacking[0].line, 4);
    // The pitch byte is still the last thing sent, so running both works has put nothing on the
    // port.
    EXPECT_EQ(printer.printed(), "\x0F");
}

}  // namespace
}  // namespace morvanta::test
