// Document files on a POSIX system, against real permissions, owners,
// links, pipes and a disk that fills up.
#include "documents/DocumentError.h"
#include "documents/DocumentFile.h"
#include "documents/DocumentErrorOf.h"
#include "errors/Error.h"
#include "text/Cp1250.h"

#include "support/FifoReader.h"
#include "support/FileSizeLimit.h"
#include "support/LoopDisk.h"
#include "support/OrdinaryUser.h"
#include "support/PrivateMounts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <ctime>
#include <thread>
#include <unistd.h>
#include <vector>

namespace morvanta {
namespace {
namespace fs = std::filesystem;
using test::readFile;
using test::documentErrorTextOf;
using test::TempDir;
using test::writeFile;

// Kept as an array so that sizeof works: it counts the closing zero too, 15 for these 14 bytes,
// and a test below reads sizeof minus 1 bytes.
constexpr char OldText[] = "the old text.\n";

// The short form of a failed save, as documentErrorTextOf gives it. An empty string there means
// that the save went through.
std::string cannotCreate(const std::string& name) { return "Cannot create file " + name; }

// Uses lstat, so a symbolic link is described itself and not its target. A missing file fails the
// test but does not stop it: the caller gets a zeroed record and its comparisons go on.
struct stat statOf(const std::string& name) {
    struct stat info {};
    if (::lstat(name.c_str(), &info) != 0) {
        ADD_FAILURE() << "no " << name;
    }
    return info;
}

// Drops the file type and keeps the permission, set-ID and sticky bits: 0100640 becomes 0640.
mode_t modeOf(const std::string& name) { return statOf(name).st_mode & 07777; }

// Counts the names directly in the folder; the iterator leaves out "." and "..". With one document
// in it, 1 shows that a save left nothing beside it, and 2 would betray a leftover.
std::size_t entriesIn(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// A folder of the ordinary user's, where the saves under test run as them.
class OrdinaryUserFolder : public ::testing::Test {
protected:
    // Runs an action that does nothing, only to learn whether a switch to the ordinary user works.
    // A skip here keeps the test body from running.
    void SetUp() override {
        if (!test::asOrdinaryUser([] { return std::string(); })) {
            GTEST_SKIP() << "this process cannot run anything as an ordinary user";
        }
        // The user must own the folder, or no save could make a new file in it and replacing a
        // document could not be told from writing in place.
        test::giveToOrdinaryUser(dir.path());
    }

    // The file the user's document lives in, theirs unless told otherwise.
    std::string document(mode_t mode, bool ordinaryUsers = true) {
        // Tests call this in a loop, and the file of the last round may be read-only or have
        // another owner. Removing it first gives each round a fresh file; a missing one is no
        // error.
        fs::remove(name);
        writeFile(name, OldText);
        if (ordinaryUsers) {
            // Owner first, mode after: a change of owner can clear the set-ID bits.
            test::giveToOrdinaryUser(name);
        }
        ::chmod(name.c_str(), mode);
        return name;
    }

    // What the save of `bytes` said, run as the ordinary user.
    std::string saveAsUser(const std::string& bytes, std::size_t fileSizeLimit = 0) {
        auto said = test::asOrdinaryUser([&] {
            // Built only when a limit is asked for, 0 meaning none, yet declared out here so that
            // it lasts through the save and not just to the end of the if block.
            std::optional<test::FileSizeLimit> limit;
            if (fileSizeLimit) {
                limit.emplace(fileSizeLimit);
            }
            return documentErrorTextOf([&] { writeDocumentFile(name, bytes); });
        });
        // An empty answer also means a save without error, so a run that never took place has to
        // be reported here; callers that expect "" would pass otherwise.
        if (!said) {
            ADD_FAILURE() << "cannot run as an ordinary user";
            return "";
        }
        return *said;
    }

    // Must be declared before the name, whose initializer asks it for a path.
    TempDir dir;
    std::string name = dir.file("doc.txt");
};

// The user owns the folder, so the system would let them rename a new file over one they may not
// write. The save has to refuse by the file's own permissions, and the unchanged inode shows that
// no such swap took place.
TEST_F(OrdinaryUserFolder, FileTheUserMayNotWriteIsNeverReplaced) {
    struct Case {
        const char* what;
        mode_t mode;
        bool usersOwn;
    };
    for (const Case& c : {Case{"read-only file of theirs", 0444, true}, Case{"root's file", 0644, false},
                          Case{"root's private file", 0600, false}}) {
        // Without root the test process cannot make a file that belongs to root, so these cases
        // have nothing to show.
        if (!c.usersOwn && ::geteuid() != 0) {
            continue;
        }
        // The document is made first and recorded before the save; the comparisons below need the
        // state from before.
        const struct stat before = statOf(document(c.mode, c.usersOwn));
        EXPECT_EQ(saveAsUser("new text"), cannotCreate(name)) << c.what;
        const struct stat after = statOf(name);
        EXPECT_EQ(readFile(name), OldText) << c.what;
        EXPECT_EQ(after.st_ino, before.st_ino) << c.what;
        EXPECT_EQ(after.st_uid, before.st_uid) << c.what;
        EXPECT_EQ(after.st_mode, before.st_mode) << c.what;
        EXPECT_EQ(entriesIn(dir.path()), 1u) << c.what;
    }
}

// A new file gets its mode through the umask and belongs to whoever makes it. With umask 022 a
// 0664 document would come back as 0644 unless the save sets the mode itself.
TEST_F(OrdinaryUserFolder, SavedFileKeepsItsModeAndOwner) {
    struct Case {
        mode_t mode;
        bool usersOwn;
    };
    // In the last case the user may write the file but does not own it. A replacement would belong
    // to the user, so only writing into the existing file keeps the owner.
    for (const Case& c : {Case{0600, true}, Case{0640, true}, Case{0664, true}, Case{0755, true},
                          Case{0666, false}}) {
        if (!c.usersOwn && ::geteuid() != 0) {
            continue;
        }
        const uid_t owner = statOf(document(c.mode, c.usersOwn)).st_uid;
        EXPECT_EQ(saveAsUser("new text"), "") << std::oct << c.mode;
        EXPECT_EQ(readFile(name), "new text");
        EXPECT_EQ(modeOf(name), c.mode);
        EXPECT_EQ(statOf(name).st_uid, owner) << "root's file writable by all stays root's";
    }
}

// Mode 0555 on the folder rules out a file beside the document, which leaves writing in place; the
// inode therefore stays the same.
TEST_F(OrdinaryUserFolder, FolderThatTakesNoNewFileStillLetsTheFileBeWritten) {
    const ino_t inode = statOf(document(0644)).st_ino;
    ::chmod(dir.path().c_str(), 0555);
    EXPECT_EQ(saveAsUser("new text, longer than the old one"), "");
    EXPECT_EQ(readFile(name), "new text, longer than the old one");
    EXPECT_EQ(statOf(name).st_ino, inode);
    // The second text is shorter on purpose: 5 bytes over 33. Without a cut to the new length the
    // file would read "shortext, longer than the old one".
    EXPECT_EQ(saveAsUser("short"), "");
    EXPECT_EQ(readFile(name), "short");
    ::chmod(dir.path().c_str(), 0755);
}

// The folder takes no new file, so the old bytes are overwritten before the failure shows and have
// to be written back.
TEST_F(OrdinaryUserFolder, FailedWriteInPlacePutsTheOldBytesBack) {
    document(0644);
    ::chmod(dir.path().c_str(), 0555);
    // Of 262144 bytes only the first 65536 fit under the limit, so the write breaks off midway.
    EXPECT_EQ(saveAsUser(std::string(256 * 1024, 'x'), 64 * 1024), cannotCreate(name));
    EXPECT_EQ(readFile(name), OldText);
    ::chmod(dir.path().c_str(), 0755);
}

TEST(WriteDocumentFile, FileIsReplacedByOneWrittenWholeBesideIt) {
    TempDir dir;
    const std::string name = dir.file("doc.txt");
    writeFile(name, OldText);
    // Held open as a program that reads the old text would hold it.
    const int reader = ::open(name.c_str(), O_RDONLY);
    // A rename puts a new inode under the name, while the open descriptor goes on reading the old
    // one. A write in place would show the new bytes through that descriptor.
    writeDocumentFile(name, "new");
    EXPECT_EQ(readFile(name), "new");
    // Zero-filled and one byte longer than what is read, so the text always ends in a zero for the
    // string comparison.
    char kept[sizeof OldText] = {};
    EXPECT_EQ(::read(reader, kept, sizeof kept - 1), ssize_t{sizeof OldText - 1});
    EXPECT_STREQ(kept, OldText) << "the old file stays whole until the new one is in its place";
    ::close(reader);
}

TEST(WriteDocumentFile, FailedReplaceLeavesTheOldFileWholeAndNothingBeside) {
    TempDir dir;
    const std::string name = dir.file("doc.txt");
    writeFile(name, OldText);
    {
        // The limit holds for this process, so it gets a block of its own and is gone before the
        // checks that follow.
        test::FileSizeLimit limit(64 * 1024);
        EXPECT_EQ(documentErrorTextOf([&] { writeDocumentFile(name, std::string(256 * 1024, 'x')); }), cannotCreate(name));
    }
    EXPECT_EQ(readFile(name), OldText);
    // The half-written new file has to be removed too, not just kept from taking the document's
    // place.
    EXPECT_EQ(entriesIn(dir.path()), 1u);
}

// Replacing the file would part the names: this one would lead to the new text and the other still
// to the old. A hard-linked document must therefore be written in place, and a failed write must
// be undone there.
TEST(WriteDocumentFile, FileWithOtherNamesIsWrittenSoEveryNameSeesTheNewText) {
    TempDir dir;
    const std::string name = dir.file("doc.txt");
    const std::string other = dir.file("other-name.txt");
    writeFile(name, OldText);
    fs::create_hard_link(name, other);
    writeDocumentFile(name, "new text");
    EXPECT_EQ(readFile(other), "new text");
    EXPECT_EQ(statOf(name).st_ino, statOf(other).st_ino);
    {
        // The text to be put back is now that of the first save, not OldText.
        test::FileSizeLimit limit(64 * 1024);
        EXPECT_EQ(documentErrorTextOf([&] { writeDocumentFile(name, std::string(256 * 1024, 'x')); }), cannotCreate(name));
    }
    EXPECT_EQ(readFile(other), "new text");
    // The two names and nothing else: no copy of the old text stays once it has been restored.
    EXPECT_EQ(entriesIn(dir.path()), 2u);
}

// An access list that lets one more user write the file, as setfacl makes
// it: version 2, then the entries' tag, permissions and user or group.
std::string accessListLettingWrite(std::uint32_t user) {
    std::string list;
    auto put = [&](const void* data, std::size_t size) { list.append(static_cast<const char*>(data), size); };
    const std::uint32_t version = 2;
    put(&version, sizeof version);
    // The fields take 2, 2 and 4 bytes with no padding between them, so an entry can be appended
    // whole. The list comes to 4 + 5 * 8 = 44 bytes.
    struct Entry {
        std::uint16_t tag;
        std::uint16_t permissions;
        std::uint32_t id;
    };
    // Fills the id of the entries that name no particular user or group.
    constexpr std::uint32_t Nobody = 0xFFFFFFFF;
    // In order: owner, the named user, group, mask, others, with 6 for read and write and 4 for
    // read. The system wants the tags in this order and refuses a list that names a user but has
    // no mask.
    for (Entry entry : {Entry{0x01, 6, Nobody}, Entry{0x02, 6, user}, Entry{0x04, 4, Nobody},
                        Entry{0x10, 6, Nobody}, Entry{0x20, 4, Nobody}}) {
        put(&entry, sizeof entry);
    }
    return list;
}

TEST(WriteDocumentFile, AccessListOfTheFileIsKept) {
    TempDir dir;
    const std::string name = dir.file("doc.txt");
    writeFile(name, OldText);
    // The user need not exist; the system stores the bare number.
    const std::string list = accessListLettingWrite(4321);
    if (::setxattr(name.c_str(), "system.posix_acl_access", list.data(), list.size(), 0) != 0) {
        GTEST_SKIP() << "the file system keeps no access lists";
    }
    writeDocumentFile(name, "new text");
    EXPECT_EQ(readFile(name), "new text");
    // Has room for more than was set, so that a list that grew shows up as a difference instead of
    // failing the call for lack of space.
    std::string kept(list.size() + 16, '\0');
    ssize_t size = ::getxattr(name.c_str(), "system.posix_acl_access", kept.data(), kept.size());
    ASSERT_GE(size, 0) << "the access list is gone";
    kept.resize(static_cast<std::size_t>(size));
    EXPECT_EQ(kept, list);
}

// A rename onto the link's own path would put a plain file where the link was. The save has to
// follow the link first and do its work in the target's folder, which is why that folder is
// checked for leftovers.
TEST(WriteDocumentFile, SymbolicLinkStaysALinkToTheSavedText) {
    TempDir dir;
    fs::create_directory(dir.path() / "real");
    const std::string target = dir.file("real/doc.txt");
    writeFile(target, OldText);
    ::chmod(target.c_str(), 0640);
    fs::create_symlink(target, dir.file("link.txt"));
    writeDocumentFile(dir.file("link.txt"), "new text");
    EXPECT_TRUE(fs::is_symlink(dir.file("link.txt")));
    EXPECT_EQ(readFile(target), "new text");
    EXPECT_EQ(modeOf(target), 0640u);
    EXPECT_EQ(entriesIn(dir.path() / "real"), 1u);
}

TEST(WriteDocumentFile, NewFileTakesTheModeAPlainCreateGives) {
    TempDir dir;
    // The umask belongs to the whole process, so it is put back right after the save. A plain
    // create asks for 0666, and 0666 without the bits of 027 is 0640.
    const mode_t previous = ::umask(027);
    writeDocumentFile(dir.file("new.txt"), "text");
    ::umask(previous);
    EXPECT_EQ(modeOf(dir.file("new.txt")), 0640u);
}

TEST(WriteDocumentFile, FifoWithAReaderTakesTheTextAndStaysAFifo) {
    TempDir dir;
    test::FifoReader reader(dir.file("pipe"));
    // The reader opens its end on its own thread; the save may come first
    // and must then fail rather than wait.
    std::string said;
    // At most 100 tries, 20 milliseconds apart, so about two seconds of pauses for the reader to
    // turn up.
    for (int attempt = 0; attempt < 100; ++attempt) {
        said = documentErrorTextOf([&] { writeDocumentFile(reader.path(), "through the pipe"); });
        if (said.empty()) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(said, "");
    // The text must arrive exactly once: attempts that failed may not have left a part of it in
    // the pipe.
    EXPECT_EQ(reader.all(), "through the pipe");
    EXPECT_TRUE(fs::is_fifo(reader.path()));
}

// An ordinary open for writing waits until somebody reads. This test has no reader at all, so a
// save that waited would hang it.
TEST(WriteDocumentFile, FifoWithoutAReaderFailsAtOnceAndStaysAFifo) {
    TempDir dir;
    const std::string name = dir.file("pipe");
    ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0);
    EXPECT_EQ(documentErrorTextOf([&] { writeDocumentFile(name, "text"); }), cannotCreate(name));
    EXPECT_TRUE(fs::is_fifo(name));
    EXPECT_EQ(entriesIn(dir.path()), 1u);
}

TEST(WriteDocumentFile, FifoWhoseReaderTakesNothingFailsInsteadOfWaiting) {
    TempDir dir;
    const std::string name = dir.file("pipe");
    ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0);
    // A reader that holds the pipe open and reads nothing, as a stalled
    // program would; the pipe takes only what its buffer holds.
    int stalled = ::open(name.c_str(), O_RDONLY | O_NONBLOCK);
    // A non-blocking open for reading succeeds without a writer, so one thread can hold this end
    // and then save.
    ASSERT_GE(stalled, 0);
    // One MiB is far more than a pipe holds by default. The save gets a reader and room for a
    // first part, then has to give up when no more is taken.
    EXPECT_EQ(documentErrorTextOf([&] { writeDocumentFile(name, std::string(1024 * 1024, 'x')); }), cannotCreate(name));
    ::close(stalled);
    EXPECT_TRUE(fs::is_fifo(name));
}

// These documents are replaced by a new file, which starts out with neither the special bits nor
// the second group. The save has to carry over both.
TEST_F(OrdinaryUserFolder, SavedFileKeepsItsSetIdBitsAndItsGroup) {
    const std::optional<gid_t> shared = test::sharedGroupId();
    if (!shared) {
        GTEST_SKIP() << "the user is a member of no second group";
    }
    for (mode_t mode : {02775, 04755, 06770, 0660, 01777}) {
        const ino_t inode = statOf(document(0644)).st_ino;
        // The group goes before the mode, since a change of group can clear the set-ID bits that
        // the next step sets.
        ASSERT_EQ(::chown(name.c_str(), test::ordinaryUserId(), *shared), 0);
        ASSERT_EQ(::chmod(name.c_str(), mode), 0);
        EXPECT_EQ(saveAsUser("new text"), "") << std::oct << mode;
        const struct stat saved = statOf(name);
        EXPECT_EQ(readFile(name), "new text");
        EXPECT_EQ(saved.st_mode & 07777, mode) << std::oct << mode;
        EXPECT_EQ(saved.st_gid, *shared) << std::oct << mode;
        EXPECT_EQ(saved.st_uid, test::ordinaryUserId());
        // Guards the test itself: a write in place would keep the group without any work by the
        // save.
        EXPECT_NE(saved.st_ino, inode) << "replaced by a new file";
    }
}

// The second name forces a write in place, while mode 0200 keeps the user from reading the old
// text. The save must not depend on having a copy of it.
TEST_F(OrdinaryUserFolder, FileTheUserMayWriteButNotReadIsSavedUnderEveryName) {
    document(0200);
    const std::string other = dir.file("other-name.txt");
    fs::create_hard_link(name, other);
    EXPECT_EQ(saveAsUser("new text"), "");
    // Checked before the mode is opened up, which the test needs in order to read the file when it
    // is not root.
    EXPECT_EQ(modeOf(name), 0200u);
    ::chmod(name.c_str(), 0600);
    EXPECT_EQ(readFile(other), "new text");
    EXPECT_EQ(entriesIn(dir.path()), 2u);
}

TEST(WriteDocumentFile, DanglingLinkGetsItsTargetMadeAsAPlainCreateMakesIt) {
    TempDir dir;
    fs::create_directory(dir.path() / "real");
    // A relative target counts from the folder that holds the link, not from the working
    // directory. The second link is absolute, so the chain covers both kinds.
    fs::create_symlink("real/doc.txt", dir.file("link.txt"));
    fs::create_symlink(dir.file("link.txt"), dir.file("link-to-link.txt"));
    writeDocumentFile(dir.file("link-to-link.txt"), "new text");
    EXPECT_EQ(readFile(dir.file("real/doc.txt")), "new text");
    EXPECT_TRUE(fs::is_symlink(dir.file("link.txt")));
    EXPECT_TRUE(fs::is_symlink(dir.file("link-to-link.txt")));
}

TEST(WriteDocumentFile, UsersExtendedAttributesAreKept) {
    TempDir dir;
    const std::string name = dir.file("doc.txt");
    writeFile(name, OldText);
    const std::string note = "checked by Ewa";
    // The length is given because the value begins with a zero byte; taken as a C string it would
    // be empty. It catches a copy that treats values as text.
    const std::string binary("\0\1\2\xFF", 4);
    if (::setxattr(name.c_str(), "user.note", note.data(), note.size(), 0) != 0) {
        GTEST_SKIP() << "the file system keeps no extended attributes";
    }
    ASSERT_EQ(::setxattr(name.c_str(), "user.binary", binary.data(), binary.size(), 0), 0);
    const ino_t inode = statOf(name).st_ino;
    writeDocumentFile(name, "new text");
    // Only a replaced file puts the attributes at risk; one written in place would keep them by
    // itself.
    EXPECT_NE(statOf(name).st_ino, inode) << "replaced by a new file";
    for (const auto& [attribute, value] : {std::pair{"user.note", note}, std::pair{"user.binary", binary}}) {
        std::string kept(64, '\0');
        ssize_t size = ::getxattr(name.c_str(), attribute, kept.data(), kept.size());
        ASSERT_GE(size, 0) << attribute << " is gone";
        kept.resize(static_cast<std::size_t>(size));
        EXPECT_EQ(kept, value) << attribute;
    }
}

// Leftovers of saves killed on their way, beside a document, and others
// that look like them.
TEST(WriteDocumentFile, SaveRemovesOnlyTheUsersStaleTemporaryFiles) {
    TempDir dir;
    const std::string name = dir.file("doc.txt");
    writeFile(name, OldText);
    // A file a save still writes is newer than the program that saves now.
    auto make = [&](const std::string& file, bool old) {
        writeFile(dir.file(file), "left over");
        // A day back counts as left over. An hour ahead stays newer than the saving program
        // however long the test takes to start it.
        const std::time_t when = ::time(nullptr) + (old ? -86400 : 3600);
        const timespec times[2] = {{when, 0}, {when, 0}};
        ::utimensat(AT_FDCWD, dir.file(file).c_str(), times, AT_SYMLINK_NOFOLLOW);
    };
    // These two have everything that marks a leftover: the prefix, six letters or digits, the user
    // as owner and an old date.
    make(".morvanta-save-Ab12Cd", true);
    make(".morvanta-save-xY9z0Q", true);
    // Each differs in one point: too new, five characters, seven, an underscore, another prefix,
    // no leading dot, another owner, a link instead of a file. The last two have names that fit,
    // so the name alone must not decide.
    const std::vector<std::string> kept = {".morvanta-save-Fresh1", ".morvanta-save-Ab12C", ".morvanta-save-Ab12Cde",
                                           ".morvanta-save-Ab_2Cd", ".morvanta-kept-Ab12Cd", "morvanta-save-Ab12Cd",
                                           ".morvanta-save-Theirs", ".morvanta-save-LinkTo"};
    make(kept[0], false);
    // All the others are made old, so that their age cannot be what saves them.
    for (std::size_t i = 1; i < kept.size(); ++i) {
        make(kept[i], true);
    }
    if (::geteuid() == 0) {
        test::giveToOrdinaryUser(dir.file(".morvanta-save-Theirs"));
    }
    // The plain file just made under this name gives way to a link. It leads to another file on
    // the list, so following it would do harm that shows as well.
    fs::remove(dir.file(".morvanta-save-LinkTo"));
    fs::create_symlink(dir.file(".morvanta-kept-Ab12Cd"), dir.file(".morvanta-save-LinkTo"));
    // Stale, that is older than this program, only once it has started.
    const pid_t child = ::fork();
    if (child == 0) {
        ::execl(MORVANTA_SAVE_PROBE, MORVANTA_SAVE_PROBE, name.c_str(), "/dev/null", nullptr);
        ::_exit(4);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Exit code 4 would mean that the probe could not be started; without this check the files
    // would seem to have been spared or missed by a save that never ran.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_FALSE(fs::exists(dir.file(".morvanta-save-Ab12Cd")));
    EXPECT_FALSE(fs::exists(dir.file(".morvanta-save-xY9z0Q")));
    for (const std::string& file : kept) {
        // Without root this file was not given away. It is then a true leftover of the user's own
        // and may be removed.
        if (file == ".morvanta-save-Theirs" && ::geteuid() != 0) {
            continue;
        }
        // Asks about the link itself; plain exists would follow it and judge the target.
        EXPECT_TRUE(fs::exists(fs::symlink_status(dir.file(file)))) << file;
    }
    // The probe took its text from /dev/null, so an empty document shows that the save was carried
    // out.
    EXPECT_EQ(readFile(name), "");
}

TEST(WriteDocumentFile, DiskIsNeverWrittenAsADocument) {
    TempDir dir;
    const std::string image = dir.file("disk.img");
    const std::string sectors(64 * 1024, '\x5A');
    writeFile(image, sectors);
    test::LoopDisk disk(image);
    if (disk.path().empty()) {
        GTEST_SKIP() << "no loop device to be had";
    }
    // Caught by hand because the whole message matters here: the second line with the reason as
    // well as the short form that documentErrorTextOf returns.
    try {
        writeDocumentFile(disk.path(), "new text");
        ADD_FAILURE() << "the disk was written";
    } catch (const DocumentError& error) {
        EXPECT_EQ(cp1250::encode(errorBoxText(error)),
                  "Cannot create file " + disk.path() + ".\n" + disk.path() +
                      " is a disk or a partition (a block device); a document is never written to one.");
    }
    // All 64 KiB are read back through the device, so even a few bytes written at its start would
    // show.
    EXPECT_EQ(readFile(disk.path()), sectors);
}

TEST_F(OrdinaryUserFolder, FileSizeLimitFailsTheSaveInsteadOfEndingTheProgram) {
    document(0644);
    // Does not go through saveAsUser, whose FileSizeLimit would take the place of the bare limit
    // this test is about.
    auto said = test::asOrdinaryUser([&] {
        // The limit as the user's shell sets it, with the signal left as the
        // system has it: one that ends the process.
        rlimit limit{64 * 1024, 64 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return documentErrorTextOf([&] { writeDocumentFile(name, std::string(256 * 1024, 'x')); });
    });
    ASSERT_TRUE(said);
    EXPECT_EQ(*said, cannotCreate(name));
    EXPECT_EQ(readFile(name), OldText);
}

// The mode lets the user write but not read, so the failure comes from the open and bears the
// wording for opening, not for creating.
TEST_F(OrdinaryUserFolder, FileTheUserMayNotReadCannotBeOpened) {
    document(0200);
    auto said = test::asOrdinaryUser([&] { return documentErrorTextOf([&] { readDocumentFile(name); }); });
    ASSERT_TRUE(said);
    EXPECT_EQ(*said, "Cannot open file " + name);
}

// The device reports a size of 0 and never comes to an end, so the capacity has to be checked
// against the bytes as they are read.
TEST(ReadDocumentFile, EndlessDeviceExceedsTheCapacity) {
    EXPECT_EQ(documentErrorTextOf([] { readDocumentFile("/dev/zero"); }), "Text exceeds memo capacity");
}

TEST(ReadDocumentFile, FifoIsReadToItsWritersEnd) {
    TempDir dir;
    const std::string name = dir.file("pipe");
    ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0);
    // Needs a thread of its own: opening a pipe for writing waits until the other end is opened,
    // which happens only in the call below.
    std::thread writer([&] { writeFile(name, "written into the pipe"); });
    std::string read = readDocumentFile(name);
    writer.join();
    EXPECT_EQ(read, "written into the pipe");
}

TEST(ReadDocumentFile, FifoThatBringsNothingFailsInsteadOfWaiting) {
    TempDir dir;
    const std::string name = dir.file("pipe");
    ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0);
    // A non-blocking read from a pipe without a writer looks like the end of a file. It must come
    // out as an error, not as an empty document.
    EXPECT_EQ(documentErrorTextOf([&] { readDocumentFile(name); }), "Cannot open file " + name) << "no writer";
    // A writer that holds the pipe open and writes nothing.
    int silent = ::open(name.c_str(), O_RDWR);
    // Opened for reading and writing, a pipe does not wait for a partner on Linux. As long as this
    // descriptor is open, the reader sees no end of file.
    ASSERT_GE(silent, 0);
    EXPECT_EQ(documentErrorTextOf([&] { readDocumentFile(name); }), "Cannot open file " + name) << "silent writer";
    ::close(silent);
}

// A small file system of its own that really fills up.
std::optional<std::string> onFullDisk(const std::function<std::string(const fs::path& folder)>& action) {
    TempDir dir;
    // Nothing comes back where private mounts are not to be had; a failed mount inside them is
    // told by its own text. The caller has to check for both.
    return test::withPrivateMounts([&] {
        return test::mountTmpfs(dir.path(), "64k") ? action(dir.path()) : "cannot mount";
    });
}

TEST(WriteDocumentFile, FullDiskLeavesTheOldFileAsItWas) {
    // Covers both ways of saving: a lone file is replaced, while one with a second name is written
    // in place.
    for (bool otherName : {false, true}) {
        auto said = onFullDisk([&](const fs::path& folder) {
            const std::string name = (folder / "doc.txt").string();
            writeFile(name, OldText);
            if (otherName) {
                fs::create_hard_link(name, folder / "other-name.txt");
            }
            // Four times the size of the whole file system, so the write must run out of space.
            std::string error = documentErrorTextOf([&] { writeDocumentFile(name, std::string(256 * 1024, 'x')); });
            // The disk is gone once the action returns, so everything to be checked is packed into
            // one string, such as "refused|", the old text and "|1".
            return (error == cannotCreate(name) ? "refused" : error) + "|" + readFile(name) + "|" +
                   std::to_string(entriesIn(folder));
        });
        if (!said || *said == "cannot mount") {
            GTEST_SKIP() << "no file system of its own without root";
        }
        // A second name is an entry of its own; anything above these counts would be a file the
        // failed save left behind.
        const std::string entries = otherName ? "2" : "1";
        EXPECT_EQ(*said, "refused|" + std::string(OldText) + "|" + entries)
            << (otherName ? "in place" : "replaced");
    }
}

}  // namespace
}  // namespace morvanta
