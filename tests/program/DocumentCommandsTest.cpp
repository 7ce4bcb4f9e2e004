// Open, Save and the close decision: what reaches the editor and the files,
// and when the text counts as changed.
#include "program/ProgramFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace morvanta::test {
namespace {

namespace fs = std::filesystem;

class DocumentCommands : public ProgramFixture {
protected:
    void SetUp() override { start(); }

    // Sets the one name the Open dialog is to return, in place of any left from before, then runs
    // the command. A changed text is asked about first, so a test that opens over typed text sets
    // closeAnswers beforehand.
    void openFile(const fs::path& name) {
        window.openNames = {name};
        program.open();
    }
    // The same for the Save dialog. Choosing an existing file other than the current document also
    // brings the replace question, answered from replaceAnswers.
    void saveFile(const fs::path& name) {
        window.saveNames = {name};
        program.save();
    }
    fs::path file(const std::string& name) const { return dir.path() / name; }
};

TEST_F(DocumentCommands, OpenPutsTheFileInTheEditorAndSaveWritesTheEditorsText) {
    writeFile(file("doc.txt").string(), "first\r\nsecond");
    openFile(file("doc.txt"));
    EXPECT_EQ(window.editorText, "first\r\nsecond");
    window.editorText = "changed\r\ntext";
    saveFile(file("saved.txt"));
    EXPECT_EQ(readFile(file("saved.txt").string()), "changed\r\ntext");
    EXPECT_TRUE(window.errors.empty());
}

TEST_F(DocumentCommands, CancelledDialogsChangeNothing) {
    // No names are set for either dialog, which counts as the user cancelling it.
    window.editorText = "typed";
    program.open();
    program.save();
    EXPECT_EQ(window.editorText, "typed");
    EXPECT_TRUE(program.textChanged());
    EXPECT_TRUE(window.errors.empty());
}

// Both dialogs start in the folder of the document last opened or saved,
// else in the documents folder; Save proposes that document.
TEST_F(DocumentCommands, DialogsStartWithTheCurrentDocument) {
    fs::create_directories(file("letters"));
    fs::create_directories(file("Dokumenty"));
    window.folders = {file("Dokumenty"), dir.path()};
    writeFile(file("letters/a.txt").string(), "a");
    program.open();
    program.save();
    openFile(file("letters/a.txt"));
    program.save();
    saveFile(file("Dokumenty/b.txt"));
    program.open();
    // Each dialog records its folder before a name is chosen. The first two Open dialogs come
    // while there is no document yet, so both start in the documents folder; the third starts in
    // Dokumenty because b.txt was just saved there.
    EXPECT_EQ(window.openStartFolders, (std::vector<fs::path>{file("Dokumenty"), file("Dokumenty"), file("Dokumenty")}));
    ASSERT_EQ(window.saveStarts.size(), 3u);
    EXPECT_EQ(window.saveStarts[0].folder, file("Dokumenty"));
    EXPECT_EQ(window.saveStarts[0].name, fs::path());
    EXPECT_EQ(window.saveStarts[1].folder, file("letters"));
    EXPECT_EQ(window.saveStarts[1].name, fs::path("a.txt"));
    // This is the dialog in which b.txt was chosen, so it still proposes a.txt; the cancelled save
    // before it changed nothing.
    EXPECT_EQ(window.saveStarts[2].name, fs::path("a.txt"));
    EXPECT_EQ(window.openStartFolders.size(), 3u);
}

TEST_F(DocumentCommands, SavingOverAnotherFileAsksAndNoLeavesItAlone) {
    writeFile(file("a.txt").string(), "a");
    writeFile(file("b.txt").string(), "b");
    openFile(file("a.txt"));
    window.editorText = "typed";
    window.saveNames = {file("b.txt")};
    window.replaceAnswers = {false};
    program.save();
    EXPECT_EQ(window.replaceQuestions, std::vector<std::u16string>{u"Zastapic plik b.txt?/ Replace b.txt?"});
    EXPECT_EQ(readFile(file("b.txt").string()), "b");
    EXPECT_TRUE(program.textChanged());
    // The refused save must leave a.txt as the current document. Had b.txt taken its place, this
    // save would ask a second question.
    saveFile(file("a.txt"));
    EXPECT_EQ(window.replaceQuestions.size(), 1u) << "the current document is saved without a question";
    EXPECT_EQ(readFile(file("a.txt").string()), "typed");
}

TEST_F(DocumentCommands, OpenAsksAboutAChangedTextAndCancelKeepsEverything) {
    writeFile(file("doc.txt").string(), "opened");
    window.editorText = "typed";
    // Cancel must stop the command before the dialog, so the name that openFile sets is never
    // asked for.
    window.closeAnswers = {CloseAnswer::cancel};
    openFile(file("doc.txt"));
    EXPECT_EQ(window.closeQuestions, 1);
    EXPECT_TRUE(window.openStartFolders.empty()) << "no Open dialog";
    EXPECT_EQ(window.editorText, "typed");
    EXPECT_TRUE(program.textChanged());
    // No gives the typed text up, and the same command now goes through to the dialog and the
    // file.
    window.closeAnswers = {CloseAnswer::no};
    openFile(file("doc.txt"));
    EXPECT_EQ(window.editorText, "opened");
    EXPECT_FALSE(program.textChanged());
}

TEST_F(DocumentCommands, Utf8FileGoesBackAsUtf8WithItsLineFeeds) {
    // Acts as an editor that holds line breaks as CR LF, so that saving has to turn them back into
    // the file's lone line feeds.
    window.takeText = [](std::string_view bytes) {
        std::string crLf;
        for (char c : bytes) {
            crLf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        }
        return crLf;
    };
    // Three two-byte UTF-8 letters and a w. The editor gets them as the single Windows-1250 bytes
    // BF, F3 and B3, and saving to the same file must restore both the encoding and the line feed.
    writeFile(file("doc.txt").string(), "\xC5\xBC\xC3\xB3\xC5\x82w\n");
    openFile(file("doc.txt"));
    EXPECT_EQ(window.editorText, "\xBF\xF3\xB3w\r\n");
    saveFile(file("doc.txt"));
    EXPECT_EQ(readFile(file("doc.txt").string()), "\xC5\xBC\xC3\xB3\xC5\x82w\n");
}

TEST_F(DocumentCommands, SessionEndAsksWhereItMayAndElseKeepsTheText) {
    window.editorText = "typed";
    window.closeAnswers = {CloseAnswer::cancel, CloseAnswer::no};
    // The argument says whether a question may be asked. Cancel refuses the end of the session;
    // No, on the second call, allows it and gives the text up, so no recovery file is written.
    EXPECT_FALSE(program.endSession(true));
    EXPECT_TRUE(program.endSession(true));
    EXPECT_FALSE(program.textChanged()) << "the close that ends the session asks no more";
    EXPECT_FALSE(fs::exists("morvanta-recovered.txt"));

    window.editorText = "typed again";
    // Without leave to ask, the text goes to the recovery file instead. The question count stays
    // at the two asked above, and mayClose then agrees without another.
    EXPECT_TRUE(program.endSession(false));
    EXPECT_EQ(window.closeQuestions, 2);
    EXPECT_EQ(readFile("morvanta-recovered.txt"), "typed again");
    EXPECT_TRUE(program.mayClose());

    // The editor is emptied so that the text found in it afterwards can only come from the
    // recovery file. Recovered text counts as changed, as it is in no document the user saved.
    window.editorText.clear();
    program.offerRecoveredText();
    EXPECT_EQ(window.recoveryQuestions, 1);
    EXPECT_EQ(window.editorText, "typed again");
    EXPECT_TRUE(program.textChanged());
}

TEST_F(DocumentCommands, AFailedOpenIsShownAndKeepsTheTextAndItsChange) {
    window.editorText = "typed";
    // No lets the command go on to the dialog, but does not itself make the text count as
    // unchanged: when the file then fails to open, the typed text is still there and still
    // unsaved.
    window.closeAnswers = {CloseAnswer::no};
    openFile(file("missing.txt"));
    EXPECT_EQ(window.errors, std::vector<std::u16string>{u"Cannot open file " + file("missing.txt").u16string() + u"."});
    EXPECT_EQ(window.editorText, "typed");
    EXPECT_TRUE(program.textChanged());
}

TEST_F(DocumentCommands, TextTheEditorRefusesLeavesTheTextChanged) {
    writeFile(file("doc.txt").string(), "opened");
    window.editorText = "typed";
    window.closeAnswers = {CloseAnswer::no};
    // Here the file can be read and the failure comes later, from the editor. The file's text must
    // not become the one compared against, or the typed text would no longer be protected by the
    // close question.
    window.takeText = [](std::string_view) -> std::string { throw std::runtime_error("Text exceeds memo capacity"); };
    openFile(file("doc.txt"));
    EXPECT_EQ(window.errors, std::vector<std::u16string>{u"Text exceeds memo capacity."});
    EXPECT_TRUE(program.textChanged());
}

TEST_F(DocumentCommands, AFailedSaveIsShownAndLeavesTheTextChanged) {
    window.editorText = "typed";
    saveFile(file("no/such/folder/doc.txt"));
    ASSERT_EQ(window.errors.size(), 1u);
    // Just the first line of the message is compared; what follows the line break is left open.
    // Without a line break, find gives npos and substr keeps the whole message.
    EXPECT_EQ(window.errors[0].substr(0, window.errors[0].find(u'\n')),
              u"Cannot create file " + file("no/such/folder/doc.txt").u16string() + u".");
    EXPECT_TRUE(program.textChanged());
}

// The text counts as changed whenever it differs from the one last opened or
// saved, or from the empty one at start-up, as the editor gives it back.
TEST_F(DocumentCommands, TextIsChangedWhenItDiffersFromTheLastOpenedOrSaved) {
    EXPECT_FALSE(program.textChanged()) << "at start-up";
    window.editorText = "typed";
    EXPECT_TRUE(program.textChanged());
    window.editorText = "";
    EXPECT_FALSE(program.textChanged()) << "typed and taken back";

    // The editor holds every line break as CR LF: its own text counts, not
    // the file's bytes.
    window.takeText = [](std::string_view) { return std::string("lone\r\nline ends"); };
    writeFile(file("doc.txt").string(), "lone\nline ends");
    openFile(file("doc.txt"));
    EXPECT_FALSE(program.textChanged());

    // A save moves the comparison on to the saved text, so the text opened before no longer
    // counts.
    window.editorText = "saved";
    saveFile(file("saved.txt"));
    EXPECT_FALSE(program.textChanged());
    window.editorText = "saved, then changed";
    EXPECT_TRUE(program.textChanged());
}

struct CloseCase {
    const char* name;
    CloseAnswer answer;
    // Whether the Save dialog returns a name; false leaves it cancelled.
    bool saveChosen;
    bool closes;
    bool saved;
};

// Makes GoogleTest name the case in its messages instead of dumping the bytes of the struct. It is
// found through the argument's namespace, so it has to stay beside CloseCase.
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

// DocumentCommands already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CloseDecision : public DocumentCommands, public testing::WithParamInterface<CloseCase> {};

TEST_P(CloseDecision, AChangedTextIsAskedAbout) {
    const CloseCase& c = GetParam();
    window.editorText = "typed";
    window.closeAnswers = {c.answer};
    if (c.saveChosen) {
        window.saveNames = {file("doc.txt")};
    }
    EXPECT_EQ(program.mayClose(), c.closes);
    EXPECT_EQ(window.closeQuestions, 1);
    EXPECT_EQ(fs::exists(file("doc.txt")), c.saved);
    EXPECT_EQ(window.editorText, "typed");
    // Only a save makes the text unchanged. After No the window may close, yet the text still
    // counts as changed, unlike after endSession.
    EXPECT_EQ(program.textChanged(), !c.saved);
}

// No and Cancel also have a file name ready for the Save dialog, so a save that should not happen
// would create doc.txt and fail the case.
INSTANTIATE_TEST_SUITE_P(Answers, CloseDecision,
                         testing::Values(CloseCase{"YesSaves", CloseAnswer::yes, true, true, true},
                                         CloseCase{"YesButSaveCancelled", CloseAnswer::yes, false, false, false},
                                         CloseCase{"No", CloseAnswer::no, true, true, false},
                                         CloseCase{"Cancel", CloseAnswer::cancel, true, false, false}),
                         [](const auto& named) { return std::string(named.param.name); });

TEST_F(DocumentCommands, UnchangedTextClosesWithoutAQuestion) {
    EXPECT_TRUE(program.mayClose());
    window.editorText = "saved";
    saveFile(file("doc.txt"));
    EXPECT_TRUE(program.mayClose());
    EXPECT_EQ(window.closeQuestions, 0);
}

// Yes alone is not enough to close: the save has to succeed, or the text would be lost with the
// window.
TEST_F(DocumentCommands, YesWithAFailedSaveShowsTheErrorAndKeepsTheWindow) {
    window.editorText = "typed";
    window.closeAnswers = {CloseAnswer::yes};
    window.saveNames = {file("no/such/folder/doc.txt")};
    EXPECT_FALSE(program.mayClose());
    EXPECT_EQ(window.errors.size(), 1u);
    EXPECT_TRUE(program.textChanged());
}

}  // namespace
}  // namespace morvanta::test
