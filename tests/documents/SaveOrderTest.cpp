// The order of a save's calls, as the probe (probe/SaveProbe.cpp) sees them:
// what must reach the disk before what replaces or overwrites the old file.
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace morvanta {
namespace {
namespace fs = std::filesystem;
using test::TempDir;
using test::writeFile;

// Runs the probe as a process of its own, since it replaces the libc calls of its whole
// executable, and returns the trace's lines in the order the calls were made. The new text travels
// through a file. The paths go unquoted into a shell command, so they must hold no spaces or shell
// characters.
std::vector<std::string> tracedSave(const TempDir& dir, const std::string& document, const std::string& text) {
    const std::string textFile = dir.file("text");
    const std::string traceFile = dir.file("trace");
    writeFile(textFile, text);
    const std::string command = std::string(MORVANTA_SAVE_PROBE) + " " + document + " " + textFile + " --trace " +
                                traceFile;
    // A fatal assertion is not allowed in a function that returns a value, so after a failed save
    // the lines traced so far still go back to the test.
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::vector<std::string> lines;
    std::ifstream trace(traceFile);
    for (std::string line; std::getline(trace, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The first line at or after `from` that starts with `prefix`.
std::optional<std::size_t> find(const std::vector<std::string>& lines, const std::string& prefix, std::size_t from = 0) {
    // The line at `from` is itself looked at. The tests pass the index of the step before, whose
    // line starts with another call's name, so a hit is a later call.
    for (std::size_t i = from; i < lines.size(); ++i) {
        if (lines[i].starts_with(prefix)) {
            return i;
        }
    }
    return std::nullopt;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

TEST(SaveOrder, NewFileIsWrittenFlushedAndGivenItsModeBeforeItReplacesTheOldOne) {
    TempDir dir;
    fs::create_directory(dir.path() / "docs");
    const std::string document = dir.file("docs/doc.txt");
    writeFile(document, "the old text");
    ::chmod(document.c_str(), 02775);
    const std::vector<std::string> calls = tracedSave(dir, document, "the new text");
    // Only the start of the temporary name is fixed, so the searches match by prefix.
    const std::string temporary = dir.file("docs/.morvanta-save-");

    auto written = find(calls, "pwrite " + temporary);
    ASSERT_TRUE(written) << joined(calls);
    auto flushed = find(calls, "fsync " + temporary, *written);
    ASSERT_TRUE(flushed) << "the new text is flushed before anything else\n" << joined(calls);
    auto moded = find(calls, "fchmod " + temporary, *flushed);
    ASSERT_TRUE(moded) << joined(calls);
    // The probe prints the mode in octal without a leading zero, so 02775 ends the line as "
    // 2775". The set-group-ID bit in it shows that more than the plain 0775 is carried over.
    EXPECT_TRUE(calls[*moded].ends_with(" 2775")) << calls[*moded];
    auto renamed = find(calls, "rename " + temporary, *moded);
    ASSERT_TRUE(renamed) << joined(calls);
    EXPECT_TRUE(calls[*renamed].ends_with(" " + document)) << calls[*renamed];
    EXPECT_FALSE(find(calls, "pwrite ", *flushed)) << "nothing is written after the flush\n" << joined(calls);
    // The search has to begin at the rename: the folder's path is also the start of the temporary
    // file's path, so an earlier flush of that file would match too.
    EXPECT_TRUE(find(calls, "fsync " + dir.file("docs"), *renamed)) << "the new name is flushed\n" << joined(calls);
}

TEST(SaveOrder, HardLinkedFileIsOverwrittenOnlyOnceTheOldTextIsKeptWholeOnTheDisk) {
    TempDir dir;
    fs::create_directory(dir.path() / "docs");
    const std::string document = dir.file("docs/doc.txt");
    // The old text has 33 bytes and the new one 12, so writing over it in place leaves a tail of
    // 21 old bytes that has to be cut off.
    writeFile(document, "the old text, which is the longer");
    // A rename over one name would leave the other name with the old text, which is why this save
    // has to write into the file itself.
    fs::create_hard_link(document, dir.path() / "docs/other-name.txt");
    const std::vector<std::string> calls = tracedSave(dir, document, "the new text");
    const std::string temporary = dir.file("docs/.morvanta-save-");
    const std::string kept = dir.file("docs/.morvanta-kept-");

    auto copied = find(calls, "copy_file_range " + document + " " + temporary);
    ASSERT_TRUE(copied) << joined(calls);
    auto copyFlushed = find(calls, "fsync " + temporary, *copied);
    ASSERT_TRUE(copyFlushed) << joined(calls);
    auto named = find(calls, "renameat2 " + temporary, *copyFlushed);
    ASSERT_TRUE(named) << joined(calls);
    EXPECT_NE(calls[*named].find(" " + kept), std::string::npos) << calls[*named];
    auto nameFlushed = find(calls, "fsync " + dir.file("docs"), *named);
    ASSERT_TRUE(nameFlushed) << joined(calls);
    // Searched from the first line, not from the flush before it, so that a write made too early
    // is found and fails the comparison below.
    auto overwritten = find(calls, "pwrite " + document);
    ASSERT_TRUE(overwritten) << joined(calls);
    EXPECT_GT(*overwritten, *nameFlushed) << "the document is untouched until its copy is kept\n" << joined(calls);
    auto cut = find(calls, "ftruncate " + document + " 12", *overwritten);
    ASSERT_TRUE(cut) << joined(calls);
    // Between the two calls the file holds the new text followed by the old tail, so no other call
    // may come between them.
    EXPECT_EQ(*cut, *overwritten + 1) << "the cut follows the write at once\n" << joined(calls);
    auto flushed = find(calls, "fsync " + document, *cut);
    ASSERT_TRUE(flushed) << joined(calls);
    // Until the document's own flush the kept copy is the one text sure to be whole on the disk,
    // so its removal is looked for only after that.
    auto dropped = find(calls, "unlink " + kept, *flushed);
    EXPECT_TRUE(dropped) << "the copy goes once the new text is on the disk\n" << joined(calls);
}

}  // namespace
}  // namespace morvanta
