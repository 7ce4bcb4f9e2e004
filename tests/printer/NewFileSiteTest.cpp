// Where a name that does not exist yet would make a file: the names are
// followed to where they really lead, and nothing is made anywhere.
#include "printer/NewFileSite.h"
#include "printer/PrinterPort.h"
#include "printer/IoError.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <unistd.h>

namespace morvanta {
namespace {

namespace fs = std::filesystem;

// A name under /dev that no system has; every case leads there or near it.
const std::string missing = "morvanta-missing-" + std::to_string(::getpid());

class NewFileSiteTest : public testing::Test {
protected:
    // The status is taken without following links, so even a dangling link of this name counts as
    // there. A failure here keeps the test body from running, and what TearDown finds can then be
    // laid to the test.
    void SetUp() override { ASSERT_FALSE(fs::exists(fs::symlink_status("/dev/" + missing))); }
    void TearDown() override {
        EXPECT_FALSE(fs::exists(fs::symlink_status("/dev/" + missing))) << "made a file in /dev";
    }

    // The target is stored as written: a relative one is read from the folder that holds the link,
    // not from the current directory.
    void link(const std::string& target, const std::string& name) { fs::create_symlink(target, dir.file(name)); }
    // The temporary folder may itself be reached through a link, while a site's path has its links
    // resolved, so expected paths must start from the canonical folder.
    std::string real() const { return fs::canonical(dir.path()).string(); }

    test::TempDir dir;
};

TEST_F(NewFileSiteTest, NamesThatLeadUnderDevWhateverTheirText) {
    link("/dev/" + missing, "unplugged");
    link("unplugged", "chain");
    link("/dev", "devices");
    // At the root ".." stays at the root, so more steps up than the folder is deep still end at
    // /dev.
    const std::string relativeToDev = "../../../../../../../../../../../../dev/" + missing;
    link(relativeToDev, "relative");
    // The first three differ from the plain /dev name in their text alone; the others show no
    // device path and get there only through links, "chain" through two of them.
    const std::string names[] = {
        "//dev/" + missing,
        "/tmp/../dev/" + missing,
        "/dev/./" + missing,
        dir.file("unplugged"),
        dir.file("chain"),
        dir.file("devices") + "/" + missing,
        dir.file("relative"),
    };
    for (const std::string& name : names) {
        NewFileSite site = newFileSite(name);
        EXPECT_EQ(site.error, 0) << name;
        EXPECT_EQ(site.path, "/dev/" + missing) << name;
        EXPECT_TRUE(isUnderDev(site.path)) << name;
    }
}

TEST_F(NewFileSiteTest, RelativeNameFromTheRootLeadsUnderDev) {
    // From the root a name without a leading slash still leads into /dev, which a look at its
    // first characters would miss.
    test::CurrentDirectory root("/");
    NewFileSite site = newFileSite("dev/" + missing);
    EXPECT_EQ(site.path, "/dev/" + missing);
    EXPECT_TRUE(isUnderDev(site.path));
}

TEST_F(NewFileSiteTest, NamesElsewhereLeadWhereTheSystemWouldMakeTheFile) {
    fs::create_directory(dir.file("sub"));
    link("sub/new", "dangling");
    link(dir.file("sub"), "folder");
    link(dir.file("loop-b"), "loop-a");
    link(dir.file("loop-a"), "loop-b");
    struct Case {
        std::string name;
        std::string path;  // relative to the real temporary folder
        int error;
    };
    // A missing last name is no error, since the file could be made there. A missing folder before
    // it gives ENOENT, yet the path is still told; links that go round in a circle lead nowhere,
    // so that case has only its error.
    const Case cases[] = {
        {dir.file("plain"), "/plain", 0},
        {dir.file("dangling"), "/sub/new", 0},
        {dir.file("folder") + "/new", "/sub/new", 0},
        {dir.file("sub") + "/../plain", "/plain", 0},
        {dir.file("loop-a"), "", ELOOP},
        {dir.file("none") + "/new", "/none/new", ENOENT},
    };
    for (const Case& c : cases) {
        NewFileSite site = newFileSite(c.name);
        EXPECT_EQ(site.error, c.error) << c.name;
        // An empty path marks the case where only the error is checked.
        if (!c.path.empty()) {
            EXPECT_EQ(site.path, real() + c.path) << c.name;
            EXPECT_FALSE(isUnderDev(site.path)) << c.name;
        }
    }
    EXPECT_FALSE(fs::exists(dir.file("sub/new"))) << "looking made a file";
}

TEST_F(NewFileSiteTest, PortFollowsALinkToItsTargetButNeverIntoDev) {
    link("/dev/" + missing, "unplugged");
    link("made-by-print", "dangling");
    PrinterPort unplugged(dir.file("unplugged"));
    try {
        unplugged.open();
        // FAIL records the failure and returns without throwing, so the handler below cannot
        // swallow it.
        FAIL() << "opened a link to a missing device";
    } catch (const IoError& error) {
        EXPECT_EQ(error.code(), io_code::FileNotFound);
    }
    PrinterPort dangling(dir.file("dangling"));
    dangling.open();
    dangling.writeBytes("text");
    dangling.close();
    // Read by the target's name, not the link's: had the port put a new file in the link's place,
    // this one would not exist.
    EXPECT_EQ(test::readFile(dir.file("made-by-print")), "text");
}

}  // namespace
}  // namespace morvanta
