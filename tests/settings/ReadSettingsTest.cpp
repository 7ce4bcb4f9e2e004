#include "settings/IntegerConversion.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsInOwnFolder.h"
#include "settings/SettingsReader.h"
#include "support/FakeWindow.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace morvanta {
namespace {

using test::FakeWindow;

using ReadSettings = test::SettingsInOwnFolder;

TEST_F(ReadSettings, LaysOutForNormalPitchAndClearsCondensed) {
    test::writeFile(SettingsFileName, "# layout\r\ncol_nr=80\r\npix_pc=7\r\n");
    readSettings(settings, condensed, window);
    EXPECT_EQ(settings.layout, (LayoutSettings{80, 0, 0, 0, 7}));
    EXPECT_EQ(window.editor, 567);
    EXPECT_EQ(window.window, 587);
    EXPECT_FALSE(condensed);
    EXPECT_TRUE(window.messages.empty());
    EXPECT_FALSE(window.terminationRequested);
}

TEST_F(ReadSettings, EmptyFileGivesZeroWidths) {
    test::writeFile(SettingsFileName, "");
    readSettings(settings, condensed, window);
    EXPECT_EQ(window.editor, 0);
    EXPECT_EQ(window.window, 20);
    EXPECT_TRUE(window.messages.empty());
}

// The message's first line; Linux adds a second that says why.
std::string firstLine(const std::string& message) { return message.substr(0, message.find('\n')); }

TEST_F(ReadSettings, MissingFileAsksToTerminateAndReadsNothing) {
    readSettings(settings, condensed, window);
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(firstLine(window.messages[0]), "Can not load morvanta.ini!");
#ifdef _WIN32
    EXPECT_EQ(window.messages[0], "Can not load morvanta.ini!\nLooked in " + std::filesystem::current_path().string() + ".");
#endif
    EXPECT_TRUE(window.terminationRequested);
    EXPECT_EQ(settings.layout, LayoutSettings{});
    EXPECT_EQ(window.editor, 0);
    EXPECT_EQ(window.window, 20);
    EXPECT_FALSE(condensed);
}

TEST_F(ReadSettings, UnreadableFileIsTakenAsMissing) {
    std::filesystem::create_directory(SettingsFileName);
    readSettings(settings, condensed, window);
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(firstLine(window.messages[0]), "Can not load morvanta.ini!");
    EXPECT_TRUE(window.terminationRequested);
}

// A file of the largest size is read to its last line; one byte more and
// it is no settings file.
TEST_F(ReadSettings, FileUpToTheLimitIsReadAndALargerOneRefused) {
    const std::string last = "\npix_pc=7";
    std::string text = std::string(SettingsFileLimit - last.size(), '#') + last;
    test::writeFile(SettingsFileName, text);
    readSettings(settings, condensed, window);
    EXPECT_EQ(settings.layout.pix_pc, 7);
    EXPECT_TRUE(window.messages.empty());

    test::writeFile(SettingsFileName, "#" + text);
    Settings again;
    readSettings(again, condensed, window);
    EXPECT_EQ(again.layout, LayoutSettings{});
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(firstLine(window.messages[0]), "Can not load morvanta.ini!");
    EXPECT_TRUE(window.terminationRequested);
}

TEST_F(ReadSettings, ConversionErrorLeavesTheDesignedWidths) {
    test::writeFile(SettingsFileName, "col_nr=80\npix_pc=7\nrow_nr=sixty\n");
    condensed = false;
    EXPECT_THROW(readSettings(settings, condensed, window), ConversionError);
    EXPECT_EQ(window.editor, 570);
    EXPECT_EQ(window.window, 581);
    EXPECT_EQ(settings.layout, (LayoutSettings{80, 0, 0, 0, 7}));
    EXPECT_FALSE(window.terminationRequested);
}

TEST_F(ReadSettings, NameIsRelativeToTheCurrentDirectory) {
    test::TempDir elsewhere;
    test::writeFile(elsewhere.file(SettingsFileName), "pix_pc=7\n");
    readSettings(settings, condensed, window);
    EXPECT_TRUE(window.terminationRequested);
}

}  // namespace
}  // namespace morvanta
