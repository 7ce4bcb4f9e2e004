#include "documents/DocumentFile.h"
#include "text/DocumentLines.h"
#include "support/FileSizeLimit.h"
#include "app/support/WindowTest.h"

#include "support/Bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace morvanta::test {
namespace {

QString qName(const std::string& name) { return QString::fromStdString(name); }

class DocumentCommandTest : public WindowTest {
protected:
    void SetUp() override { makeWindow(); }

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
    expected.replace(0x0A, 1, "\r\n");
    expected.replace(0x0E, 1, "\r\n");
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
    const QStringList unixLines = memo().lines();
    openFile(dir.file("dos.txt"));
    EXPECT_EQ(memo().lines(), unixLines);
    openFile(dir.file("unix.txt"));
    saveFile(dir.file("unix.txt"));
    EXPECT_EQ(readFile(dir.file("unix.txt")), "first\r\nsecond\r\n\r\nlast");
}

TEST_F(DocumentCommandTest, OpenedTextIsPrintedAsWrappedOnScreen) {
    writeFile(dir.file("doc.txt"), std::string(100, 'x') + "\r\n\xA3\xF3\x64\x9F\r\n");
    openFile(dir.file("doc.txt"));
    choose("Print1");
    EXPECT_EQ(printed(), std::string(80, 'x') + "\r\n" + std::string(20, 'x') +
                             "\r\n\x4C\x6F\x64\x7A\r\x2D\x60\x20\x60\r\n");
}

TEST_F(DocumentCommandTest, SavingAnEmptyEditorWritesNoBytes) {
    saveFile(dir.file("empty.txt"));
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
    writeFile(dir.file("huge.txt"), std::string(MemoCapacity + 1, 'a'));
    type("my text");
    openFile(dir.file("huge.txt"));
    EXPECT_EQ(dialogs.errors, std::vector<QString>{"Text exceeds memo capacity."});
    EXPECT_EQ(memo().toPlainText(), "my text");
}

TEST_F(DocumentCommandTest, SaveOntoAFifoWithoutAReaderFailsAtOnceAndTheWindowGoesOn) {
    const std::string fifo = dir.file("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    type("my text");
    saveFile(fifo);
    EXPECT_EQ(dialogs.errors, std::vector<QString>{"Cannot create file " + qName(fifo) + "."});
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_EQ(memo().toPlainText(), "my text");
    saveFile(dir.file("doc.txt"));
    EXPECT_EQ(readFile(dir.file("doc.txt")), "my text");
}

TEST_F(DocumentCommandTest, CancelledDialogsDoNothing) {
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
    const QString text = QStringLiteral("text that is larger than the limit ").repeated(8 * 1024);
    memo().setPlainText(text);
    {
        FileSizeLimit limit(64 * 1024);
        saveFile(dir.file("doc.txt"));
    }
    EXPECT_EQ(dialogs.errors, std::vector<QString>{"Cannot create file " + qName(dir.file("doc.txt")) + "."});
    EXPECT_EQ(readFile(dir.file("doc.txt")), "previous version");
    EXPECT_EQ(memo().toPlainText(), text);
}

}  // namespace
}  // namespace morvanta::test
