// Documents opened and saved through the real program's file dialogs.
#include "support/Bytes.h"
#include "support/ProgramFolder.h"
#include "support/SharedDocuments.h"

#include "win32/dialogs/DialogIds.h"

#include "text/DocumentLines.h"
#include "win32/dialogs/DialogIds.h"

#include <gtest/gtest.h>

#include <dlgs.h>

#include <filesystem>
#include <string>
#include <vector>

namespace morvanta::test {
namespace {

const LayoutSettings Layout{80, 136, 0, 0, 7};

constexpr wchar_t OpenCaption[] = L"Open";
constexpr wchar_t SaveCaption[] = L"Save As";

// Every byte value but the line breaks, sixteen to a line: each line is
// short of the editor's width, so the lines are the document's own.
std::vector<std::string> everyByteLines() {
    const std::string bytes = everyByteExcept("\r\n");
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < bytes.size(); start += 16) {
        lines.push_back(bytes.substr(start, 16));
    }
    return lines;
}

std::wstring wide(const std::string& name) { return {name.begin(), name.end()}; }

// The program in a folder of its own, with documents beside it.
class Documents : public testing::Test {
protected:
    explicit Documents(const LayoutSettings& layout = Layout) : folder_(layout) {}

    RunningProgram& program() { return folder_.program(); }
    std::string file(const std::string& name) const { return folder_.folder().file(name); }

    // Runs File/Open or File/Save, notes the name the dialog starts with and
    // enters `name` in it.
    std::wstring useDialog(const std::wstring& entry, const wchar_t* caption, const std::string& name) {
        program().choose(L"File", entry);
        HWND dialog = program().waitForWindow(caption);
        if (!dialog) {
            ADD_FAILURE() << "no file dialog for " << std::string(entry.begin(), entry.end());
            return {};
        }
        const std::wstring startName = windowText(GetDlgItem(dialog, cmb13));
        enterFileName(dialog, wide(name));
        EXPECT_TRUE(eventually([&] { return !program().shows(caption); }));
        return startName;
    }

    // Runs File/Print and answers its question on the characters the printer
    // lacks with Yes, once.
    void printAnsweringYes() {
        program().choose(L"File", L"Print");
        HWND question = program().waitForWindow(L"Confirm");
        ASSERT_NE(question, nullptr) << "no question on the lacking characters";
        clickButton(question, win32::YesButtonId);
        EXPECT_TRUE(eventually([&] { return !program().shows(L"Confirm"); }));
    }

    ProgramFolder folder_;
};

// Nothing but what every printer prints as itself, and the print's own
// line ends.
bool onlyPrintableAscii(const std::string& stream) {
    for (char c : stream) {
        const auto byte = static_cast<unsigned char>(c);
        if (!(byte >= 0x20 && byte <= 0x7E) && byte != '\t' && byte != '\r' && byte != '\n') {
            return false;
        }
    }
    return true;
}

TEST_F(Documents, EveryByteValueSurvivesOpenThenSaveAndPrintsInPrintableAscii) {
    const std::vector<std::string> lines = everyByteLines();
    // Lone CR and LF are line breaks too, saved as CR LF.
    writeFile(file("every.txt"), documentBytes(lines) + "\rlone CR\nlone LF");
    useDialog(L"Open", OpenCaption, file("every.txt"));
    ASSERT_TRUE(eventually([&] { return program().editorLineCount() == static_cast<int>(lines.size()) + 2; }));

    useDialog(L"Save", SaveCaption, file("copy.txt"));
    EXPECT_TRUE(eventually([&] { return holds(file("copy.txt"), documentBytes(lines) + "\r\nlone CR\r\nlone LF"); }));

    // Each line's two passes by the paper forms: printable ASCII as it is, a
    // control or undefined byte as "?", a letter as its base letter under
    // its mark, a sign as its look-alike; the second pass only where a mark
    // is struck.
    const std::string expected =
        "?????????\t??????\r\n"
        "?????????????? !\r\n"
        "\"#$%&'()*+,-./01\r\n"
        "23456789:;<=>?@A\r\n"
        "BCDEFGHIJKLMNOPQ\r\n"
        "RSTUVWXYZ[\\]^_`a\r\n"
        "bcdefghijklmnopq\r\n"
        "rstuvwxyz{|}~?E?\r\n"
        "'?\".++?%S<STZZ?'\r        ^ ^^^^  \r\n"
        "'\"\"*--?Ts>stzz ^\r        ^ `^^`  \r\n"
        "~L*A|S\"CS\"--RZo+\r - ,    ,    -  \r\n"
        ",l'uP.,as\"L\"lzRA\r /     ,, ^ ^~''\r\n"
        "AAALCCCEEEEIIDDN\r^~\"'^,^',\"^'^^-`\r\n"
        "NOOOOxRUUUUYTBra\r^`^\"\" ^^'\"\"', ''\r\n"
        "aaalccceeeeiiddn\r^~\"'`,^',\"^'^^-`\r\n"
        "noooo/ruuuuyt.\r^`^\"\" ^^'\"\"', \r\n"
        "lone CR\r\n"
        "lone LF\r\n";
    printAnsweringYes();
    EXPECT_TRUE(eventually([&] { return printed() == expected; })) << printed();
    EXPECT_TRUE(onlyPrintableAscii(printed()));
    EXPECT_FALSE(program().shows(L"Confirm")) << "asked again";
}

// Answers the question that comes, after checking what it asks.
void answer(RunningProgram& program, const std::wstring& text, int button) {
    HWND question = program.waitForWindow(L"Confirm");
    ASSERT_TRUE(question) << "no question";
    EXPECT_EQ(windowText(GetDlgItem(question, win32::QuestionTextId)), text);
    clickButton(question, button);
}

constexpr wchar_t SaveChanges[] = L"Zapisac zmiany?/ Save changes?";

TEST_F(Documents, OpenWithChangedTextAsksFirstAndCancelKeepsIt) {
    writeFile(file("other.txt"), "other");
    program().type(L"typed");
    program().choose(L"File", L"Open");
    answer(program(), SaveChanges, win32::CancelButtonId);
    EXPECT_TRUE(eventually([&] { return !program().shows(L"Confirm"); }));
    EXPECT_FALSE(program().shows(OpenCaption));
    EXPECT_EQ(program().editorText(), L"typed");

    program().choose(L"File", L"Open");
    answer(program(), SaveChanges, win32::NoButtonId);
    HWND dialog = program().waitForWindow(OpenCaption);
    ASSERT_TRUE(dialog);
    enterFileName(dialog, wide(file("other.txt")));
    EXPECT_TRUE(eventually([&] { return program().editorText() == L"other"; }));
    // Opened and untouched: closing asks nothing.
    program().close();
    EXPECT_TRUE(program().ended());
}

// Save starts in the current document's folder with its name; a name typed
// alone lands there. Another file that is there is replaced only after Yes.
TEST_F(Documents, SaveProposesTheCurrentDocumentAndAsksBeforeReplacingAnother) {
    const std::string sub = file("letters");
    CreateDirectoryA(sub.c_str(), nullptr);
    writeFile(sub + "\\a.txt", "a");
    writeFile(sub + "\\b.txt", "b");
    useDialog(L"Open", OpenCaption, sub + "\\a.txt");
    program().type(L"typed ");

    program().choose(L"File", L"Save");
    HWND dialog = program().waitForWindow(SaveCaption);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(windowText(GetDlgItem(dialog, cmb13)), L"a.txt");
    enterFileName(dialog, L"b.txt");
    answer(program(), L"Zastapic plik b.txt?/ Replace b.txt?", win32::NoButtonId);
    dialog = program().waitForWindow(SaveCaption);
    ASSERT_TRUE(dialog) << "No shows the dialog again";
    EXPECT_EQ(windowText(GetDlgItem(dialog, cmb13)), L"b.txt");
    clickButton(dialog, IDCANCEL);
    EXPECT_TRUE(eventually([&] { return !program().shows(SaveCaption); }));
    EXPECT_TRUE(holds(sub + "\\b.txt", "b"));

    program().choose(L"File", L"Save");
    dialog = program().waitForWindow(SaveCaption);
    ASSERT_TRUE(dialog);
    enterFileName(dialog, L"a.txt");
    EXPECT_TRUE(eventually([&] { return holds(sub + "\\a.txt", "typed a"); })) << "the current document, unasked";
    EXPECT_FALSE(program().shows(L"Confirm"));
}

// 4,000,000 bytes with LF line breaks are 6,000,000 as the editor and Save
// count them.
TEST_F(Documents, AFileOverTheCapacityWithItsLineBreaksAsCrLfIsRefused) {
    std::string lineFeeds;
    for (int i = 0; i < 2'000'000; ++i) {
        lineFeeds += "a\n";
    }
    writeFile(file("lf.txt"), lineFeeds);
    useDialog(L"Open", OpenCaption, file("lf.txt"));
    HWND box = program().waitForMessageBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(messageText(box), L"Text exceeds memo capacity.");
    clickButton(box, IDOK);
    EXPECT_EQ(program().editorText(), L"");
}

TEST_F(Documents, Utf8FileOpensAsItsCharactersAndGoesBackAsItWas) {
    const std::string utf8 = "ZA\xC5\xBB\xC3\x93\xC5\x81\xC4\x86\ng\xC4\x99\xC5\x9Bl\xC4\x85 \xE2\x80\x9E" "cytat\xE2\x80\x9D\n";
    writeFile(file("utf8.txt"), utf8);
    useDialog(L"Open", OpenCaption, file("utf8.txt"));
    EXPECT_TRUE(eventually(
        [&] { return program().editorText() == L"ZA\u017B\u00D3\u0141\u0106\r\ng\u0119\u015Bl\u0105 \u201Ecytat\u201D\r\n"; }));
    // Typed where the cursor stands after Open, at the start.
    program().type(L"\u017C");
    useDialog(L"Save", SaveCaption, file("utf8.txt"));
    EXPECT_TRUE(eventually([&] { return holds(file("utf8.txt"), "\xC5\xBC" + utf8); }));
}

TEST_F(Documents, Utf8TextThatWindows1250LacksIsRefusedNamingTheCharacter) {
    writeFile(file("arrow.txt"), "\xC5\xBC\xC3\xB3\xC5\x82w\n\xE2\x86\x92");
    program().type(L"mine");
    program().choose(L"File", L"Open");
    answer(program(), SaveChanges, win32::NoButtonId);
    HWND dialog = program().waitForWindow(OpenCaption);
    ASSERT_TRUE(dialog);
    enterFileName(dialog, wide(file("arrow.txt")));
    HWND box = program().waitForMessageBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(messageText(box), L"Cannot open file " + wide(file("arrow.txt")) +
                                    L".\nWiersz 2: znak \"\u2192\" (U+2192) spoza Windows-1250/ Line 2: \"\u2192\" "
                                    L"(U+2192) is not in Windows-1250");
    clickButton(box, IDOK);
    EXPECT_EQ(program().editorText(), L"mine");
}

const LayoutSettings Narrow{20, 30, 0, 0, 7};

class NarrowDocuments : public Documents {
protected:
    NarrowDocuments() : Documents(Narrow) {}
};

// Characters that the control would draw without width take their column
// on screen as on paper, so a line of them breaks where the printer's does.
TEST_F(NarrowDocuments, ControlCharactersTakeTheirColumn) {
    const std::string controls("\x00\x0C\x1C\x1D\x1E\x1F\x7F\x81\x83\x88\x90\x98\xAD", 13);
    writeFile(file("controls.txt"), controls + "abcdefghijklmnopq");
    useDialog(L"Open", OpenCaption, file("controls.txt"));
    ASSERT_TRUE(eventually([&] { return program().editorLineCount() == 2; }));

    // Twelve controls and undefined bytes as "?", the soft hyphen as "-".
    const std::string expected = "????????????" "-abcdefg\r\nhijklmnopq\r\n";
    printAnsweringYes();
    EXPECT_TRUE(eventually([&] { return printed() == expected; })) << printed();
}

// The shared documents through the real program's Open dialog, pitch
// commands and Print, each page question answered Yes: the bytes on lpt1
// must be the Linux program's, which its suite left in the shared folder.
class SharedDocuments : public Documents {
protected:
    SharedDocuments() : Documents(LayoutSettings{80, 136, 60, 60, 7}) {}

    // Every page ends in a form feed and the question whether to go on.
    void answerPages(const std::string& expected) {
        for (const char c : expected) {
            if (c != '\f') {
                continue;
            }
            HWND question = program().waitForWindow(L"Confirm");
            ASSERT_TRUE(question) << "no page question";
            clickButton(question, win32::YesButtonId);
            ASSERT_TRUE(eventually([&] { return !IsWindowVisible(question); }));
        }
    }
};

TEST_F(SharedDocuments, PrintAsTheLinuxProgramPrintsThem) {
    // Drive Z: is the Unix root.
    const std::filesystem::path linux = "Z:" MORVANTA_LINUX_PRINT_STREAMS;
    if (!std::filesystem::is_directory(linux)) {
        GTEST_SKIP() << "no Linux print streams: run scripts/test first";
    }
    for (const SharedDocument& document : sharedDocuments()) {
        writeFile(file("shared.txt"), document.bytes);
        useDialog(L"Open", OpenCaption, file("shared.txt"));
        for (const bool condensed : {false, true}) {
            program().choose(L"Characters", condensed ? L"condensed" : L"normal");
            ASSERT_TRUE(eventually([&] { return printed() == (condensed ? "\x0F" : "\x12"); }));
            const std::string name = printStreamName(document.name, condensed);
            const std::string expected = readFile((linux / name).string());
            program().choose(L"File", L"Print");
            answerPages(expected);
            EXPECT_TRUE(eventually([&] { return printed() == expected; })) << name;
        }
    }
}

}  // namespace
}  // namespace morvanta::test
