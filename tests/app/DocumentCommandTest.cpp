/*
 * Runs the Open, Save and Print commands of a real window and checks the files, the editor and the
 * printed bytes that result. Each test writes its files into a temporary directory, puts the
 * coming answers into dialogs, then calls choose, which runs the command with those answers. The
 * dialogs object also records errors, questions and the folders and names proposed, so a test can
 * check what the user would have seen. Window, editor and dialogs are shared by all steps of a
 * test, so the text, its modified flag and the current document carry over from one command to the
 * next.
 */
#include "documents/DocumentFile.h"
#include "text/DocumentLines.h"
#include "support/FileSizeLimit.h"
#include "app/support/WindowTest.h"

#include "support/Bytes.h"

#include <gtest/gtest.h>

#include <QTextDocument>

#include <filesystem>
#include <sys/stat.h>

namespace morvanta::test {
namespace {

QString qName(const std::string& name) { return QString::fromStdString(name); }

// The window is made in SetUp and not in a constructor, so a derived fixture can prepare the
// environment before it calls this SetUp.
class DocumentCommandTest : public WindowTest {
protected:
    void SetUp() override { makeWindow(); }

    // The name must be set before the command runs, because the dialog's answer is read during it.
    // The name stays set afterwards, so a later Open1 without a new name picks the same file
    // again.
    void openFile(const std::string& name) {
        dialogs.openName = qName(name);
        choose("Open1");
    }
    void saveFile(const std::string& name) {
        dialogs.saveName = qName(name);
        choose("Save1");
    }
};

std::string everyByte() { return test::everyByteExcept(); }

TEST_F(DocumentCommandTest, EveryByteSurvivesOpenThenSave) {
    // Lone CR and LF come back as CR LF; every other byte as it was.
    std::string expected = everyByte();
    // Each byte stands at the offset of its own value, so LF is at 0x0A. Replacing it with two
    // bytes moves the rest up by one, which puts the lone CR at 0x0E and not 0x0D. Swapping the
    // two replacements would need other offsets.
    expected.replace(0x0A, 1, "\r\n");
    expected.replace(0x0E, 1, "\r\n");
    // The CR LF between the two halves is a real pair and must stay one line break, unlike the
    // lone CR and LF inside each half.
    writeFile(dir.file("all.txt"), everyByte() + "\r\n" + everyByte());
    openFile(dir.file("all.txt"));
    saveFile(dir.file("saved.txt"));
    EXPECT_EQ(readFile(dir.file("saved.txt")), expected + "\r\n" + expected);
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(DocumentCommandTest, UnixLineEndsOpenAsLinesAndSaveAsCrLf) {
    writeFile(dir.file("unix.txt"), "first\nsecond\n\nlast");
    writeFile(dir.file("dos.txt"), "first\r\nsecond\r\n\r\nlast");
    openFile(dir.file("unix.txt"));
    // The lines are kept in a copy because the next open replaces the editor's text.
    const QStringList unixLines = memo().lines();
    openFile(dir.file("dos.txt"));
    EXPECT_EQ(memo().lines(), unixLines);
    openFile(dir.file("unix.txt"));
    saveFile(dir.file("unix.txt"));
    // A plain ASCII file does not keep its LF breaks: Save writes CR LF. The UTF-8 cases further
    // down do get their own breaks back, so the two kinds of file must not share this rule.
    EXPECT_EQ(readFile(dir.file("unix.txt")), "first\r\nsecond\r\n\r\nlast");
}

TEST_F(DocumentCommandTest, OpenedTextIsPrintedAsWrappedOnScreen) {
    writeFile(dir.file("doc.txt"), std::string(100, 'x') + "\r\n\xA3\xF3\x64\x9F\r\n");
    openFile(dir.file("doc.txt"));
    choose("Print1");
    // The 100 letters wrap at 80 columns into lines of 80 and 20. The second paragraph is sent in
    // two passes: four base characters, a lone CR back to the line's start, then four marks for
    // the same columns. The blank in third place leaves 0x64 without a mark. The last CR LF of the
    // file adds no empty line.
    EXPECT_EQ(printed(), std::string(80, 'x') + "\r\n" + std::string(20, 'x') +
                             "\r\n\x4C\x6F\x64\x7A\r\x2D\x60\x20\x60\r\n");
}

TEST_F(DocumentCommandTest, SavingAnEmptyEditorWritesNoBytes) {
    saveFile(dir.file("empty.txt"));
    // Existence is checked apart from the content, since an empty editor must still create the
    // file.
    EXPECT_TRUE(std::filesystem::exists(dir.file("empty.txt")));
    EXPECT_EQ(readFile(dir.file("empty.txt")), "");
}

TEST_F(DocumentCommandTest, FailedOpenKeepsTheText) {
    type("my text");
    openFile(dir.file("missing.txt"));
    EXPECT_EQ(dialogs.errors, std::vector<QString>{"Cannot open file " + qName(dir.file("missing.txt")) + "."});
    EXPECT_EQ(memo().toPlainText(), "my text");
}

TEST_F(DocumentCommandTest, TooLargeAFileIsRefusedAndTheTextStays) {
    // One byte over the limit, and without line breaks, so the size on disk is also the size the
    // editor counts.
    writeFile(dir.file("huge.txt"), std::string(MemoCapacity + 1, 'a'));
    type("my text");
    openFile(dir.file("huge.txt"));
    EXPECT_EQ(dialogs.errors, std::vector<QString>{"Text exceeds memo capacity."});
    EXPECT_EQ(memo().toPlainText(), "my text");
}

TEST_F(DocumentCommandTest, SaveOntoAFifoWithoutAReaderFailsAtOnceAndTheWindowGoesOn) {
    const std::string fifo = dir.file("pipe");
    // A plain open of a FIFO for writing waits until someone reads from it. With no reader here,
    // such an open would hang the window and this test, so Save has to fail at once.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    type("my text");
    saveFile(fifo);
    EXPECT_EQ(dialogs.errors, std::vector<QString>{"Cannot create file " + qName(fifo) + "."});
    // The failed save must not have replaced the FIFO with an ordinary file.
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_EQ(memo().toPlainText(), "my text");
    saveFile(dir.file("doc.txt"));
    EXPECT_EQ(readFile(dir.file("doc.txt")), "my text");
}

TEST_F(DocumentCommandTest, CancelledDialogsDoNothing) {
    // No name is set for either dialog, which stands for Cancel.
    type("my text");
    choose("Open1");
    choose("Save1");
    EXPECT_EQ(memo().toPlainText(), "my text");
    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()),
              1);  // the settings file alone
}

TEST_F(DocumentCommandTest, FailedSaveIsShownAndLeavesTheOldFileAndTheText) {
    writeFile(dir.file("doc.txt"), "previous version");
    // The phrase has 35 characters, so 8192 repeats make 286,720 bytes, well over the 65,536
    // allowed below. The write therefore starts and fails on the way.
    const QString text = QStringLiteral("text that is larger than the limit ").repeated(8 * 1024);
    memo().setPlainText(text);
    {
        // The block confines the limit to the save, so the checks that follow run without it.
        FileSizeLimit limit(64 * 1024);
        saveFile(dir.file("doc.txt"));
    }
    EXPECT_EQ(dialogs.errors, std::vector<QString>{"Cannot create file " + qName(dir.file("doc.txt")) + "."});
    // Save may not empty the old file before the new text is completely written. If it did, this
    // failure would leave a cut-off file and lose the previous version.
    EXPECT_EQ(readFile(dir.file("doc.txt")), "previous version");
    EXPECT_EQ(memo().toPlainText(), text);
}

// A 4,000,000-byte file with LF line breaks is 6,000,000 bytes as the
// editor and Save count it.
TEST_F(DocumentCommandTest, AFileOverTheCapacityWithItsLineBreaksAsCrLfIsRefused) {
    std::string lineFeeds;
    for (int i = 0; i < 2'000'000; ++i) {
        lineFeeds += "a\n";
    }
    ASSERT_EQ(lineFeeds.size(), 4'000'000u);
    writeFile(dir.file("lf.txt"), lineFeeds);
    type("my text");
    openFile(dir.file("lf.txt"));
    EXPECT_EQ(dialogs.errors, std::vector<QString>{"Text exceeds memo capacity."});
    EXPECT_EQ(memo().toPlainText(), "my text");
    // A refused open must leave the modified flag set. If it were cleared, the typed text could
    // later be replaced without the close question.
    EXPECT_TRUE(memo().document()->isModified());
}

struct Utf8Case {
    const char* name;
    std::string file;
    QStringList lines;
};

void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from a GoogleTest class, so the parameter comes from
// WithParamInterface. TestWithParam would bring in a second Test base.
class Utf8DocumentTest : public DocumentCommandTest, public ::testing::WithParamInterface<Utf8Case> {};

// The file comes back byte for byte, its line breaks and its mark too;
// the editor holds the characters, and prints them as Windows-1250.
TEST_P(Utf8DocumentTest, OpensAsItsCharactersAndSavesBackAsItWas) {
    writeFile(dir.file("utf8.txt"), GetParam().file);
    openFile(dir.file("utf8.txt"));
    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_EQ(memo().lines(), GetParam().lines);
    saveFile(dir.file("utf8.txt"));
    EXPECT_EQ(readFile(dir.file("utf8.txt")), GetParam().file);
    saveFile(dir.file("copy.txt"));
    EXPECT_EQ(readFile(dir.file("copy.txt")), GetParam().file) << "a new name keeps the kind of text";
}

// The break at the end of LineFeeds gives a last empty line, which is how the editor holds it. The
// byte order mark is in none of the expected lines, yet it has to be written back. The CrLf
// literal is split before "cytat" because the c would otherwise be read as part of the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Files, Utf8DocumentTest,
    ::testing::Values(
        Utf8Case{"LineFeeds", "ZA\xC5\xBB\xC3\x93\xC5\x81\xC4\x86\ng\xC4\x99\xC5\x9Bl\xC4\x85 ja\xC5\xBA\xC5\x84\n",
                 {u"ZAŻÓŁĆ"_qs, u"gęślą jaźń"_qs, ""}},
        Utf8Case{"CrLf", "\xE2\x80\x9E" "cytat\xE2\x80\x9D\r\n\xE2\x82\xAC", {u"„cytat”"_qs, u"€"_qs}},
        Utf8Case{"ByteOrderMark", "\xEF\xBB\xBFplain\r\ntext", {"plain", "text"}}));

TEST_F(DocumentCommandTest, Utf8TextThatWindows1250LacksIsRefusedAndNothingChanges) {
    writeFile(dir.file("a.txt"), "first");
    openFile(dir.file("a.txt"));
    type(" typed");
    // The typed text is unsaved, so Open asks first. Answering No lets the command go on to the
    // file that is then refused.
    dialogs.closeAnswers = {CloseAnswer::no};
    writeFile(dir.file("arrows.txt"), "\xC5\xBC\xC3\xB3\xC5\x82w\n\xE2\x86\x92 here");
    openFile(dir.file("arrows.txt"));
    EXPECT_EQ(dialogs.errors,
              std::vector<QString>{"Cannot open file " + qName(dir.file("arrows.txt")) + ".\n" +
                                   u"Wiersz 2: znak \"→\" (U+2192) spoza Windows-1250/ Line 2: \"→\" (U+2192) is not "
                                   u"in Windows-1250"_qs});
    // The caret is at the start after an open, so typed text lands before "first". That the typing
    // is still there shows that the No did not discard it before the new file proved readable.
    EXPECT_EQ(memo().toPlainText(), " typedfirst");
    // Still the document it was: Save proposes it.
    choose("Save1");
    // Each entry of saveStarts is a pair: the folder the Save dialog started in and the name it
    // proposed.
    EXPECT_EQ(dialogs.saveStarts.back(), QStringList({qName(dir.path().string()), "a.txt"}));
}

struct OpenAnswerCase {
    const char* name;
    CloseAnswer answer;
    const char* saveName;  // what the Save dialog returns, "" for Cancel
    bool opened;
    bool saved;
};

void PrintTo(const OpenAnswerCase& c, std::ostream* os) { *os << c.name; }

class OpenChangedTextTest : public DocumentCommandTest, public ::testing::WithParamInterface<OpenAnswerCase> {};

TEST_P(OpenChangedTextTest, AsksTheCloseQuestionFirst) {
    writeFile(dir.file("other.txt"), "other text");
    type("typed text");
    dialogs.closeAnswers = {GetParam().answer};
    // An empty saveName in the case is passed on as an empty name and not as a path in the
    // directory, so the Save dialog counts as cancelled.
    dialogs.saveName = qName(GetParam().saveName[0] ? dir.file(GetParam().saveName) : "");
    openFile(dir.file("other.txt"));
    EXPECT_EQ(dialogs.closeQuestions, 1);
    EXPECT_EQ(memo().toPlainText(), GetParam().opened ? "other text" : "typed text");
    EXPECT_EQ(memo().document()->isModified(), !GetParam().opened);
    // The question comes before the Open dialog. When it ends in Cancel, or in a Yes whose save is
    // cancelled, the Open dialog is not shown at all.
    EXPECT_EQ(dialogs.openStartFolders.size(), GetParam().opened ? 1u : 0u) << "the Open dialog shown";
    EXPECT_EQ(std::filesystem::exists(dir.file("kept.txt")), GetParam().saved);
    if (GetParam().saved) {
        EXPECT_EQ(readFile(dir.file("kept.txt")), "typed text");
    }
}

// In the last case the user wanted to save but backed out of the Save dialog. Nothing was written,
// so the open is given up and the text stays modified.
INSTANTIATE_TEST_SUITE_P(Answers, OpenChangedTextTest,
                         ::testing::Values(OpenAnswerCase{"Cancel", CloseAnswer::cancel, "", false, false},
                                           OpenAnswerCase{"No", CloseAnswer::no, "", true, false},
                                           OpenAnswerCase{"Yes", CloseAnswer::yes, "kept.txt", true, true},
                                           OpenAnswerCase{"YesButSaveCancelled", CloseAnswer::yes, "", false,
                                                          false}));

TEST_F(DocumentCommandTest, UntouchedOrSavedTextOpensWithoutAQuestion) {
    writeFile(dir.file("other.txt"), "other");
    openFile(dir.file("other.txt"));
    type(" more");
    // The save clears the modified flag that typing had set, which is why the next open asks
    // nothing.
    saveFile(dir.file("saved.txt"));
    openFile(dir.file("other.txt"));
    EXPECT_EQ(dialogs.closeQuestions, 0);
    EXPECT_EQ(memo().toPlainText(), "other");
}

// A home of its own, with an XDG documents folder, for where the dialogs
// start.
class DialogFolderTest : public DocumentCommandTest {
protected:
    TempDir home;
    std::filesystem::path documents = home.path() / "Dokumenty";
    std::filesystem::path letters = home.path() / "letters";
    // Both variables are read while the fixture is built, before SetUp changes them, so TearDown
    // can put the old values back.
    QByteArray savedHome = qgetenv("HOME");
    QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");

    void SetUp() override {
        std::filesystem::create_directories(home.path() / ".config");
        std::filesystem::create_directories(documents);
        std::filesystem::create_directories(letters);
        // Qt reads the documents folder from this file and puts the home directory in place of
        // $HOME, so it points into the temporary home.
        writeFile((home.path() / ".config" / "user-dirs.dirs").string(), "XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n");
        qputenv("HOME", QByteArray::fromStdString(home.path().string()));
        // With the variable unset, the configuration is looked for in .config under HOME, where
        // the file was just written. A value from outside would lead to another folder.
        qunsetenv("XDG_CONFIG_HOME");
        // The window is made only now, so it already sees the temporary home.
        DocumentCommandTest::SetUp();
    }
    void TearDown() override {
        qputenv("HOME", savedHome);
        // qgetenv gives a null array for a variable that was not set, and an empty one for a
        // variable set to nothing. Only in the first case does it stay unset.
        if (!savedConfig.isNull()) {
            qputenv("XDG_CONFIG_HOME", savedConfig);
        }
    }
    static QString q(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }
};

TEST_F(DialogFolderTest, WithoutADocumentBothStartInTheDocumentsFolderNeverWhereTheSettingsAre) {
    choose("Open1");
    choose("Save1");
    EXPECT_EQ(dialogs.openStartFolders, std::vector<QString>{q(documents)});
    EXPECT_EQ(dialogs.saveStarts, std::vector<QStringList>{QStringList({q(documents), ""})});
    // The removal works because the folder is still empty: the Save above was cancelled. With no
    // documents folder left, Open falls back to the home directory.
    std::filesystem::remove(documents);
    choose("Open1");
    EXPECT_EQ(dialogs.openStartFolders.back(), q(home.path()));
}

TEST_F(DialogFolderTest, BothFollowTheDocumentLastOpenedOrSaved) {
    writeFile((letters / "a.txt").string(), "a");
    openFile((letters / "a.txt").string());
    choose("Save1");
    EXPECT_EQ(dialogs.saveStarts.back(), QStringList({q(letters), "a.txt"}));
    saveFile((documents / "b.txt").string());
    choose("Open1");
    EXPECT_EQ(dialogs.openStartFolders.back(), q(documents));
    // Save as A, then Open B: Save proposes B.
    openFile((letters / "a.txt").string());
    // The name from the earlier save is still set. Left in place, it would make this Save write
    // over b.txt, which is no longer the current document.
    dialogs.saveName.clear();
    choose("Save1");
    EXPECT_EQ(dialogs.saveStarts.back(), QStringList({q(letters), "a.txt"}));
    EXPECT_TRUE(dialogs.replaceQuestions.empty());
}

TEST_F(DialogFolderTest, SavingOverAnotherFileAsksAndNoShowsTheDialogAgain) {
    writeFile((letters / "a.txt").string(), "a");
    writeFile((letters / "b.txt").string(), "b");
    openFile((letters / "a.txt").string());
    type("typed ");
    // The names are used in turn: b.txt for the first dialog, then an empty name that cancels the
    // one shown again after the No. Without the second entry the test could not leave that loop as
    // a cancel.
    dialogs.saveNames = {q(letters / "b.txt"), ""};
    dialogs.replaceAnswers = {false};
    choose("Save1");
    EXPECT_EQ(dialogs.replaceQuestions, std::vector<QString>{"Zastapic plik b.txt?/ Replace b.txt?"});
    // The dialog shown again proposes the refused name b.txt, not the current document's a.txt, so
    // the user can amend what was chosen.
    EXPECT_EQ(dialogs.saveStarts.back(), QStringList({q(letters), "b.txt"}));
    EXPECT_EQ(readFile((letters / "b.txt").string()), "b");
    EXPECT_EQ(readFile((letters / "a.txt").string()), "a");
    EXPECT_TRUE(memo().document()->isModified());

    dialogs.saveNames = {q(letters / "b.txt")};
    dialogs.replaceAnswers = {true};
    choose("Save1");
    EXPECT_EQ(readFile((letters / "b.txt").string()), "typed a");
    // B is the current document now: saving it again asks nothing.
    dialogs.saveName = q(letters / "b.txt");
    type("x");
    choose("Save1");
    // Two questions in total, one refused and one agreed to. The third save went to the current
    // document and added none.
    EXPECT_EQ(dialogs.replaceQuestions.size(), 2u);
    // The caret still stood after "typed ", so the x lands before the a.
    EXPECT_EQ(readFile((letters / "b.txt").string()), "typed xa");
}

}  // namespace
}  // namespace morvanta::test
