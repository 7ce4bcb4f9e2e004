// The program's start: the settings it reads, where it finds them, and what
// each way of failing leaves.
#include "program/ProgramFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace morvanta::test {
namespace {

namespace fs = std::filesystem;

// The second line of "Can not load morvanta.ini!": Linux says why.
std::string lookedIn(const std::string& folders) {
#ifdef _WIN32
    return "Can not load morvanta.ini!\nLooked in " + folders + ".";
#else
    return "Can not load morvanta.ini!\nLooked in " + folders + ": No such file or directory.";
#endif
}

std::string current() { return fs::current_path().string(); }

class Startup : public ProgramFixture {};

TEST_F(Startup, LaysTheWindowOutForNormalPitchAndWrapsAtItsColumns) {
    start("col_nr=80\ncol_cn=136\npix_pc=7\n");
    EXPECT_EQ(window.editor, 567);
    EXPECT_EQ(window.window, 587);
    EXPECT_EQ(window.wrappedAt, std::vector<std::int32_t>{80});
    EXPECT_TRUE(window.messages.empty());
    EXPECT_TRUE(window.errors.empty());
    EXPECT_FALSE(window.terminationRequested);
}

TEST_F(Startup, MissingSettingsAreToldAndEndTheProgramOverNoSettings) {
    program.start();
    EXPECT_EQ(window.messages, std::vector<std::string>{lookedIn(current())});
    EXPECT_TRUE(window.terminationRequested);
    EXPECT_EQ(window.editor, 0);
    EXPECT_EQ(window.window, 20);
    EXPECT_EQ(window.wrappedAt, std::vector<std::int32_t>{0});
    EXPECT_TRUE(window.errors.empty());
}

// The value is shown, the editor keeps its designed width and wraps by it
// alone (no column count from a file that was not read to its end), and the
// program goes on with the port named before the bad line.
TEST_F(Startup, BadValueIsShownAndLeavesTheDesignedLayout) {
    start("col_nr=80\ncol_cn=136\npix_pc=7 \nrow_nr=1\n");
    ASSERT_EQ(window.errors.size(), 1u);
    const std::u16string& error = window.errors[0];
    EXPECT_EQ(error.substr(0, error.find(u'\n')), u"'7 ' is not a valid integer value.");
    EXPECT_EQ(window.editor, 570);
    EXPECT_EQ(window.window, 581);
    EXPECT_TRUE(window.wrappedAt.empty());
    EXPECT_TRUE(window.messages.empty());
    EXPECT_FALSE(window.terminationRequested);

    window.lines = {"abc", "def"};
    program.print();
    EXPECT_EQ(printer.printed(), "abc\r\ndef\r\n") << "no page length was read";
}

// Started from a shortcut, the task bar or a start menu, the current folder
// is often not the program's own.
class SettingsPlaces : public ProgramFixture {
protected:
    TempDir programDir;
    Program started{window, programDir.path()};

    void writeSettings(const fs::path& folder, const std::string& layout) {
        writeFile((folder / "morvanta.ini").string(), printer.settingsLine() + layout);
    }
};

TEST_F(SettingsPlaces, TheProgramsFolderStandsInForACurrentFolderWithoutSettings) {
    writeSettings(programDir.path(), "col_nr=40\ncol_cn=68\npix_pc=7\n");
    started.start();
    EXPECT_TRUE(window.messages.empty());
    EXPECT_EQ(window.editor, 287);
}

TEST_F(SettingsPlaces, TheCurrentFolderComesFirst) {
    writeSettings(programDir.path(), "col_nr=40\npix_pc=7\n");
    writeSettings(dir.path(), "col_nr=80\npix_pc=7\n");
    started.start();
    EXPECT_EQ(window.editor, 567);
}

TEST_F(SettingsPlaces, WithNeitherTheMessageNamesBoth) {
    started.start();
    EXPECT_EQ(window.messages, std::vector<std::string>{lookedIn(current() + " and in " + programDir.path().string())});
    EXPECT_TRUE(window.terminationRequested);
}

TEST_F(SettingsPlaces, TheProgramsOwnFolderAsTheCurrentOneIsNamedOnce) {
    Program inItsFolder(window, dir.path());
    inItsFolder.start();
    EXPECT_EQ(window.messages, std::vector<std::string>{lookedIn(current())});
}

// A file the user put there but that cannot be read is told, not passed over
// for settings the user may not know of.
TEST_F(SettingsPlaces, AnUnreadableFileInTheCurrentFolderIsNotPassedOver) {
    writeSettings(programDir.path(), "col_nr=40\npix_pc=7\n");
    fs::create_directory("morvanta.ini");
    started.start();
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0].rfind("Can not load morvanta.ini!\nLooked in " + current(), 0), 0u)
        << window.messages[0];
    EXPECT_EQ(window.messages[0].find(programDir.path().string()), std::string::npos) << window.messages[0];
    EXPECT_TRUE(window.terminationRequested);
    EXPECT_EQ(window.editor, 0);
}

}  // namespace
}  // namespace morvanta::test
