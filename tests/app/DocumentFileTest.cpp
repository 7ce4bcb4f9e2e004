/*
 * Checks reading and writing of whole documents against real files, links, pipes and a device,
 * with a temporary folder wherever a test needs files of its own. Failures arrive as
 * DocumentError, which errorOf turns into text, so that a test compares the exact message, file
 * name included. The read tests settle what is refused; the write tests settle what is on disk
 * afterwards, after failure as well as success. Where a test needs tighter conditions, a scoped
 * FileSizeLimit or OrdinaryUser surrounds only the write, and the result is checked after that
 * scope closes.
 */
#include "app/DocumentError.h"
#include "app/DocumentFile.h"
#include "text/DocumentLines.h"
#include "app/support/FileSizeLimit.h"
#include "support/FifoReader.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace morvanta {
namespace {
namespace fs = std::filesystem;
using test::readFile;
using test::TempDir;
using test::writeFile;

QString qName(const std::string& name) { return QString::fromStdString(name); }

// An empty string means that no DocumentError was thrown; an exception of another type passes
// through and fails the test.
QString errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const DocumentError& error) {
        return QString::fromStdU16String(error.message());
    }
    return QString();
}

TEST(ReadDocumentFileTest, ReadsEveryByte) {
    TempDir dir;
    // The length keeps the NUL in the string: without it the constructor would stop after "a".
    const std::string bytes("a\0b\r\n\xFF\x81", 7);
    writeFile(dir.file("doc.txt"), bytes);
    EXPECT_EQ(readDocumentFile(qName(dir.file("doc.txt"))), bytes);
}

TEST(ReadDocumentFileTest, MissingFileOrDirectoryCannotBeOpened) {
    TempDir dir;
    // A POSIX system lets a directory be opened for reading and fails only the read, yet both
    // names must give the same message.
    for (const std::string& name : {dir.file("missing.txt"), dir.path().string()}) {
        EXPECT_EQ(errorOf([&] { readDocumentFile(qName(name)); }), "Cannot open file " + qName(name));
    }
}

TEST(ReadDocumentFileTest, TakesUpToTheEditorsCapacity) {
    TempDir dir;
    writeFile(dir.file("full.txt"), std::string(MemoCapacity, 'a'));
    writeFile(dir.file("over.txt"), std::string(MemoCapacity + 1, 'a'));
    EXPECT_EQ(readDocumentFile(qName(dir.file("full.txt"))).size(), MemoCapacity);
    EXPECT_EQ(errorOf([&] { readDocumentFile(qName(dir.file("over.txt"))); }), "Text exceeds memo capacity");
}

TEST(ReadDocumentFileTest, EndlessDeviceExceedsTheCapacity) {
    // The device reports no size and never ends, so the limit has to hold for the bytes actually
    // read.
    EXPECT_EQ(errorOf([] { readDocumentFile(QStringLiteral("/dev/zero")); }), "Text exceeds memo capacity");
}

TEST(WriteDocumentFileTest, ReplacesAnExistingFile) {
    TempDir dir;
    // Longer than the new text, so that a write without truncation would show as "new text that is
    // longer".
    writeFile(dir.file("doc.txt"), "old text that is longer");
    writeDocumentFile(qName(dir.file("doc.txt")), "new");
    EXPECT_EQ(readFile(dir.file("doc.txt")), "new");
}

TEST(WriteDocumentFileTest, FolderThatDoesNotExistCannotTakeTheFile) {
    TempDir dir;
    const std::string name = dir.file("no/such/folder/doc.txt");
    EXPECT_EQ(errorOf([&] { writeDocumentFile(qName(name), "text"); }), "Cannot create file " + qName(name));
}

TEST(WriteDocumentFileTest, SavingThroughALinkKeepsTheLink) {
    TempDir dir;
    writeFile(dir.file("target.txt"), "old");
    fs::create_symlink(dir.file("target.txt"), dir.file("link.txt"));
    writeDocumentFile(qName(dir.file("link.txt")), "new");
    // Renaming a new file over the link's name would leave a plain file here and the old text in
    // the target.
    EXPECT_TRUE(fs::is_symlink(dir.file("link.txt")));
    EXPECT_EQ(readFile(dir.file("target.txt")), "new");
}

TEST(WriteDocumentFileTest, PipeIsWrittenInPlace) {
    TempDir dir;
    // Made before the write, because opening a pipe for writing waits until someone reads it.
    test::FifoReader reader(dir.file("pipe"));
    writeDocumentFile(qName(reader.path()), "through the pipe");
    EXPECT_EQ(reader.all(), "through the pipe");
    EXPECT_TRUE(fs::is_fifo(reader.path()));
}

TEST(WriteDocumentFileTest, FailedWriteLeavesTheOldFileWhole) {
    TempDir dir;
    const std::string name = dir.file("doc.txt");
    writeFile(name, "the user's previous text");
    {
        // The text is four times the limit, so the write can begin but not finish.
        test::FileSizeLimit limit(64 * 1024);
        EXPECT_EQ(errorOf([&] { writeDocumentFile(qName(name), std::string(256 * 1024, 'x')); }),
                  "Cannot create file " + qName(name));
    }
    EXPECT_EQ(readFile(name), "the user's previous text");
    // The document is the single entry left: a failed write leaves no temporary file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

// Runs as an ordinary user while it lasts, so that file permissions hold
// even for root.
class OrdinaryUser {
public:
    static constexpr uid_t Nobody = 65534;
    OrdinaryUser() : wasRoot_(geteuid() == 0) {
        // Only the effective user changes; the real one stays root, which lets the destructor
        // switch back.
        if (wasRoot_ && seteuid(Nobody) != 0) {
            throw std::runtime_error("cannot give up root");
        }
    }
    // A copy would bring root back at its own end, while the first object still counts on being
    // ordinary.
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;
    ~OrdinaryUser() {
        if (wasRoot_) {
            [[maybe_unused]] int ignored = seteuid(0);
        }
    }

private:
    bool wasRoot_;
};

TEST(WriteDocumentFileTest, FolderThatRefusesNewFilesStillLetsTheFileBeWritten) {
    TempDir dir;
    const fs::path folder = dir.path() / "locked";
    fs::create_directory(folder);
    const std::string name = (folder / "doc.txt").string();
    writeFile(name, "old");
    fs::permissions(name, fs::perms::all & ~fs::perms::others_exec & ~fs::perms::group_exec & ~fs::perms::owner_exec);
    // Read and search permission only: no file can be created or renamed in the folder, so the
    // document has to be written in place.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    {
        OrdinaryUser user;
        writeDocumentFile(qName(name), "new");
    }
    // Without write permission on the folder an ordinary user could not delete the file when the
    // temporary folder is cleared.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(readFile(name), "new");
}

}  // namespace
}  // namespace morvanta
