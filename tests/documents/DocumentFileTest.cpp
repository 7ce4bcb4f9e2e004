// Document files as both systems keep them: every byte, the capacity, the
// errors with the name as the user gave it, and a save that leaves nothing
// behind but the document.
#include "documents/DocumentError.h"
#include "documents/DocumentFile.h"
#include "documents/DocumentErrorOf.h"
#include "text/DocumentLines.h"

#include "support/Bytes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace morvanta {
namespace {
namespace fs = std::filesystem;
using test::readFile;
using test::documentErrorOf;
using test::TempDir;
using test::writeFile;

// The name is joined on as UTF-16, so Polish letters compare exactly whatever the local code page.
std::u16string cannotOpen(const fs::path& name) { return u"Cannot open file " + name.u16string(); }
std::u16string cannotCreate(const fs::path& name) { return u"Cannot create file " + name.u16string(); }

// Gives bare names in whatever order the directory yields them, so callers compare the count or a
// single entry.
std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename());
    }
    return names;
}

TEST(ReadDocumentFile, ReadsEveryByteAsItIs) {
    TempDir dir;
    // The CR LF pairs in the middle would come out shorter if the file were read in text mode with
    // line ends translated.
    const std::string bytes = test::everyByteExcept() + "\r\n\r\n" + test::everyByteExcept();
    writeFile(dir.file("doc.txt"), bytes);
    EXPECT_EQ(readDocumentFile(dir.file("doc.txt")), bytes);
}

TEST(ReadDocumentFile, MissingFileOrFolderCannotBeOpened) {
    TempDir dir;
    // A missing file, a folder in place of a file and a file in a missing folder all give the same
    // message.
    for (const fs::path& name : {fs::path(dir.file("missing.txt")), dir.path(), dir.path() / "no" / "doc.txt"}) {
        EXPECT_EQ(documentErrorOf([&] { readDocumentFile(name); }), cannotOpen(name));
    }
}

// Three bytes a character: the editor's capacity as UTF-8.
TEST(ReadDocumentFile, TakesThreeTimesTheEditorsCapacityAndNotOneByteMore) {
    TempDir dir;
    // This limit counts the bytes as stored. decodeDocument applies the tighter one, on the
    // decoded text.
    writeFile(dir.file("full.txt"), std::string(3 * MemoCapacity, 'a'));
    writeFile(dir.file("over.txt"), std::string(3 * MemoCapacity + 1, 'a'));
    EXPECT_EQ(readDocumentFile(dir.file("full.txt")).size(), 3 * MemoCapacity);
    EXPECT_EQ(documentErrorOf([&] { readDocumentFile(dir.file("over.txt")); }), u"Text exceeds memo capacity");
}

TEST(DocumentErrors, ShowTheNameExactlyAsTheUserGaveIt) {
    TempDir dir;
    const fs::path folder = dir.path() / u8"Dokumenty żółć";
    const fs::path name = folder / u8"Zażółć gęślą jaźń.txt";
    // Spelled out from literals, not taken from name, so that a letter lost in building the path
    // would show.
    const std::u16string expected = dir.path().u16string() + char16_t(fs::path::preferred_separator) +
                                    u"Dokumenty żółć" + char16_t(fs::path::preferred_separator) +
                                    u"Zażółć gęślą jaźń.txt";
    // The folder does not exist yet, so both calls fail. Once it is made, the same name can be
    // written and read.
    EXPECT_EQ(documentErrorOf([&] { readDocumentFile(name); }), u"Cannot open file " + expected);
    EXPECT_EQ(documentErrorOf([&] { writeDocumentFile(name, "text"); }), u"Cannot create file " + expected);
    fs::create_directory(folder);
    writeDocumentFile(name, "tekst");
    EXPECT_EQ(readDocumentFile(name), "tekst");
}

TEST(WriteDocumentFile, CreatesANewFileWithTheBytesAndNothingElse) {
    TempDir dir;
    const std::string bytes = test::everyByteExcept();
    writeDocumentFile(dir.file("new.txt"), bytes);
    // Saving an empty text must still make a file.
    writeDocumentFile(dir.file("empty.txt"), "");
    EXPECT_EQ(readFile(dir.file("new.txt")), bytes);
    EXPECT_EQ(fs::file_size(dir.file("empty.txt")), 0u);
    // A temporary file left behind by either save would raise the count to three.
    EXPECT_EQ(filesIn(dir.path()).size(), 2u);
}

TEST(WriteDocumentFile, ReplacesAnExistingFileWholeAndLeavesNothingBeside) {
    struct Case {
        std::string old;
        std::string saved;
    };
    // The first case catches a write that does not truncate, which would leave "new text that is
    // longer than the new". The last two cover an empty text on either side.
    for (const Case& c : {Case{"old text that is longer than the new", "new"}, Case{"old", "new and longer text"},
                          Case{"old", ""}, Case{"", "new"}}) {
        // A fresh directory for each case, so that filesIn sees that case's file alone.
        TempDir dir;
        writeFile(dir.file("doc.txt"), c.old);
        writeDocumentFile(dir.file("doc.txt"), c.saved);
        EXPECT_EQ(readFile(dir.file("doc.txt")), c.saved) << "over " << c.old;
        EXPECT_EQ(filesIn(dir.path()), std::vector<fs::path>{"doc.txt"});
    }
}

TEST(WriteDocumentFile, FolderThatDoesNotExistCannotTakeTheFile) {
    TempDir dir;
    const fs::path name = dir.path() / "no" / "such" / "doc.txt";
    EXPECT_EQ(documentErrorOf([&] { writeDocumentFile(name, "text"); }), cannotCreate(name));
    // The failed save must not have made the missing folders on its way.
    EXPECT_FALSE(fs::exists(dir.path() / "no"));
}

TEST(WriteDocumentFile, FolderItselfCannotBeSavedOver) {
    TempDir dir;
    EXPECT_EQ(documentErrorOf([&] { writeDocumentFile(dir.path(), "text"); }), cannotCreate(dir.path()));
    // The folder must survive; a save that removes its target before writing could lose it.
    EXPECT_TRUE(fs::is_directory(dir.path()));
}

}  // namespace
}  // namespace morvanta
