// Document files on Windows, where the system keeps a read-only flag,
// shares files between programs by their share modes, and has devices by
// reserved names.
#include "documents/DocumentError.h"
#include "documents/DocumentFile.h"
#include "documents/DocumentErrorOf.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <windows.h>

namespace morvanta {
namespace {
namespace fs = std::filesystem;
using test::readFile;
using test::documentErrorTextOf;
using test::TempDir;
using test::writeFile;

// The CR LF makes a read that translates line ends differ from the text.
constexpr char OldText[] = "the old text.\r\n";

// Counts files and folders alike, without "." and "..", so a temporary file left behind by a save
// raises the number.
std::size_t entriesIn(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Which file a name leads to, as the system numbers them.
std::uint64_t fileIndexOf(const std::string& name) {
    // Access 0 asks for the file's attributes alone, and sharing everything keeps this handle from
    // getting in the way of other opens.
    HANDLE file = CreateFileA(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    BY_HANDLE_FILE_INFORMATION info{};
    GetFileInformationByHandle(file, &info);
    CloseHandle(file);
    // The high half moves up 32 bits before the low one fills the space: high 1 and low 2 give
    // 0x100000002.
    return (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
}

TEST(WindowsDocumentFile, FileIsReplacedByOneWrittenWholeBesideIt) {
    TempDir dir;
    const std::string name = dir.file("doc.txt");
    writeFile(name, OldText);
    const std::uint64_t old = fileIndexOf(name);
    writeDocumentFile(name, "new");
    // Another index under the same name means that a new file took the old one's place; writing
    // into the old file would keep the index.
    EXPECT_NE(fileIndexOf(name), old);
    EXPECT_EQ(readFile(name), "new");
    EXPECT_EQ(entriesIn(dir.path()), 1u);
}

TEST(WindowsDocumentFile, ReadOnlyFileIsNeverReplaced) {
    TempDir dir;
    const std::string name = dir.file("doc.txt");
    writeFile(name, OldText);
    ASSERT_TRUE(SetFileAttributesA(name.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(documentErrorTextOf([&] { writeDocumentFile(name, "new text"); }), "Cannot create file " + name);
    EXPECT_EQ(readFile(name), OldText);
    EXPECT_EQ(GetFileAttributesA(name.c_str()) & FILE_ATTRIBUTE_READONLY, DWORD{FILE_ATTRIBUTE_READONLY});
    EXPECT_EQ(entriesIn(dir.path()), 1u);
    // The flag is taken off again because DeleteFile refuses a file that has it.
    SetFileAttributesA(name.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(WindowsDocumentFile, FileWithOtherNamesIsWrittenSoEveryNameSeesTheNewText) {
    TempDir dir;
    const std::string name = dir.file("doc.txt");
    const std::string other = dir.file("other-name.txt");
    writeFile(name, OldText);
    ASSERT_TRUE(CreateHardLinkA(other.c_str(), name.c_str(), nullptr));
    const std::uint64_t old = fileIndexOf(name);
    writeDocumentFile(name, "new");
    // The opposite of a plain save: the index must stay, because a new file under this name would
    // leave the other name with the old text.
    EXPECT_EQ(fileIndexOf(name), old);
    EXPECT_EQ(readFile(other), "new");
    EXPECT_EQ(readFile(name), "new");
    // The two entries are the two names, so no helper file of the save remains.
    EXPECT_EQ(entriesIn(dir.path()), 2u);
}

// Another program that holds the document open.
class HeldOpen {
public:
    // `access` is what this program asks for itself, `share` what it lets others do while it holds
    // the file. A refused open throws nothing, so a test must check isOpen() before it relies on
    // the hold.
    HeldOpen(const std::string& name, DWORD access, DWORD share)
        : handle_(CreateFileA(name.c_str(), access, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    // A copy would close the same handle a second time.
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;
    // The tests declare the holder after the folder, so it is destroyed first and the file is
    // closed by the time the folder goes.
    ~HeldOpen() { CloseHandle(handle_); }
    bool isOpen() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

TEST(WindowsDocumentFile, FileAnotherProgramWritesCanNeitherBeOpenedNorSaved) {
    TempDir dir;
    const std::string name = dir.file("doc.txt");
    writeFile(name, OldText);
    // This share mode lets others read and write, so the refused read below comes from the
    // reader's own terms, which do not put up with a writer.
    HeldOpen writer(name, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
    ASSERT_TRUE(writer.isOpen());
    EXPECT_EQ(documentErrorTextOf([&] { readDocumentFile(name); }), "Cannot open file " + name);
    EXPECT_EQ(documentErrorTextOf([&] { writeDocumentFile(name, "new"); }), "Cannot create file " + name);
    EXPECT_EQ(readFile(name), OldText);
}

TEST(WindowsDocumentFile, FileAnotherProgramReadsCanBeOpened) {
    TempDir dir;
    const std::string name = dir.file("doc.txt");
    writeFile(name, OldText);
    HeldOpen reader(name, GENERIC_READ, FILE_SHARE_READ);
    ASSERT_TRUE(reader.isOpen());
    EXPECT_EQ(readDocumentFile(name), OldText);
    // Its share mode refuses writers, so a plain create would be refused.
    EXPECT_EQ(documentErrorTextOf([&] { writeDocumentFile(name, "new"); }), "Cannot create file " + name);
}

TEST(WindowsDocumentFile, DeviceTakesTheTextAndNoFileTakesItsPlace) {
    TempDir dir;
    // With the empty folder as the current one, a real file made under the bare name NUL, or a
    // temporary one beside it, would show up in the count.
    test::CurrentDirectory here(dir.path());
    writeDocumentFile("NUL", "text for no one");
    EXPECT_EQ(entriesIn(dir.path()), 0u);
    EXPECT_EQ(documentErrorTextOf([] { readDocumentFile("NUL"); }), "Cannot open file NUL");
}

}  // namespace
}  // namespace morvanta
