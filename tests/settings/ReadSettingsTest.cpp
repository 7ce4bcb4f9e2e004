/*
 * Checks readSettings from the file's bytes to the window: which texts load, what the layout
 * becomes and what the user is told. A file that cannot be loaded gives a message and a request to
 * terminate, over zero settings. A bad number throws and leaves the window's widths alone, and
 * widths too small for a character are only reported. The tests write the file into the current
 * folder first, because readSettings looks for it by its bare name.
 */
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

// The widths follow from the file: (80 + 1) * 7 = 567 for the editor and 20 more for the window.
// The comment line and the CRLF breaks must not disturb the values.
TEST_F(ReadSettings, LaysOutForNormalPitchAndClearsCondensed) {
    test::writeFile(SettingsFileName, "# layout\r\ncol_nr=80\r\ncol_cn=136\r\npix_pc=7\r\n");
    readSettings(settings, condensed, window);
    EXPECT_EQ(settings.layout, (LayoutSettings{80, 136, 0, 0, 7}));
    EXPECT_EQ(window.editor, 567);
    EXPECT_EQ(window.window, 587);
    EXPECT_FALSE(condensed);
    EXPECT_TRUE(window.messages.empty());
    EXPECT_FALSE(window.terminationRequested);
}

// An empty file counts as loaded, so the program goes on, unlike with a missing one. Both pitches
// are named in the message because both column counts are zero.
TEST_F(ReadSettings, EmptyFileGivesZeroWidthsAndSaysTheEditorIsNarrowerThanACharacter) {
    test::writeFile(SettingsFileName, "");
    readSettings(settings, condensed, window);
    EXPECT_EQ(window.editor, 0);
    EXPECT_EQ(window.window, 20);
    EXPECT_EQ(window.messages,
              std::vector<std::string>{
                  "Edytor wezszy niz jeden znak/ The settings leave the editor narrower than one character!\n"
                  "normal: col_nr=0, pix_pc=0\n"
                  "condensed: col_cn=0, pix_pc=0\n"
                  "col_nr and col_cn must be 1 or more, pix_pc the editor font's width in pixels, such as 7."});
    EXPECT_FALSE(window.terminationRequested);
}

// The message's first line; Linux adds a second that says why.
std::string firstLine(const std::string& message) { return message.substr(0, message.find('\n')); }

// The layout is applied even though nothing was read, which gives an editor of 0 and a window of 0
// + 20.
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
    const std::string last = "\ncol_nr=80\ncol_cn=136\npix_pc=7";
    // The filler is one long comment line, cut so that the text is exactly SettingsFileLimit
    // bytes. The settings come last and without a final break, so they are found only if the very
    // last byte is read.
    std::string text = std::string(SettingsFileLimit - last.size(), '#') + last;
    test::writeFile(SettingsFileName, text);
    readSettings(settings, condensed, window);
    EXPECT_EQ(settings.layout.pix_pc, 7);
    EXPECT_TRUE(window.messages.empty());

    // One more # makes the file one byte too large. The single message counted below belongs to
    // this read, as the first one gave none.
    test::writeFile(SettingsFileName, "#" + text);
    // A fresh object, since the settings from the first read would hide whether this one stored
    // something.
    Settings again;
    readSettings(again, condensed, window);
    EXPECT_EQ(again.layout, LayoutSettings{});
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(firstLine(window.messages[0]), "Can not load morvanta.ini!");
    EXPECT_TRUE(window.terminationRequested);
}

// Lines are stored as they are read, so col_nr and pix_pc from before the bad row_nr remain. The
// layout step is not reached: with those values it would have set 567 and 587, not the designed
// 570 and 581.
TEST_F(ReadSettings, ConversionErrorLeavesTheDesignedWidths) {
    test::writeFile(SettingsFileName, "col_nr=80\npix_pc=7\nrow_nr=sixty\n");
    condensed = false;
    EXPECT_THROW(readSettings(settings, condensed, window), ConversionError);
    EXPECT_EQ(window.editor, 570);
    EXPECT_EQ(window.window, 581);
    EXPECT_EQ(settings.layout, (LayoutSettings{80, 0, 0, 0, 7}));
    EXPECT_FALSE(window.terminationRequested);
}

// The file lies in a folder that is not made the current one, so it must not be found.
TEST_F(ReadSettings, NameIsRelativeToTheCurrentDirectory) {
    test::TempDir elsewhere;
    test::writeFile(elsewhere.file(SettingsFileName), "pix_pc=7\n");
    readSettings(settings, condensed, window);
    EXPECT_TRUE(window.terminationRequested);
}

constexpr char Layout[] = "col_nr=80\r\ncol_cn=136\r\nrow_nr=60\r\npix_pc=7\r\n";

TEST_F(ReadSettings, Utf8ByteOrderMarkIsSkipped) {
    // The mark must go before the first key is compared; left in place it would become part of
    // "col_nr" and that setting would be lost.
    test::writeFile(SettingsFileName, std::string("\xEF\xBB\xBF") + Layout);
    readSettings(settings, condensed, window);
    EXPECT_EQ(settings.layout, (LayoutSettings{80, 136, 60, 0, 7}));
    EXPECT_TRUE(window.messages.empty());
}

// A byte-order mark anywhere but first is a byte of the line as any other.
TEST_F(ReadSettings, ByteOrderMarkPastTheStartBelongsToItsLine) {
    // The literal is split after the mark because a hexadecimal escape takes in all hexadecimal
    // digits that follow, and the c of col_cn is one.
    test::writeFile(SettingsFileName, std::string("col_nr=80\n\xEF\xBB\xBF") + "col_cn=136\ncol_cn=1\npix_pc=7\n");
    readSettings(settings, condensed, window);
    EXPECT_EQ(settings.layout.col_cn, 1);
}

// Widens each character to two bytes by adding a NUL, which is right for ASCII text only.
// Big-endian puts the NUL first: "c" becomes 00 63, and 63 00 otherwise.
std::string utf16(const std::string& ascii, bool bigEndian) {
    std::string bytes;
    for (char c : ascii) {
        bytes += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    }
    return bytes;
}

TEST_F(ReadSettings, Utf16FileIsNotLoadedAndSaysHowToSaveIt) {
    // Both byte orders come with and without a byte-order mark; the text must be recognised as
    // UTF-16 even when no mark says so.
    for (const std::string& file : {"\xFF\xFE" + utf16(Layout, false), "\xFE\xFF" + utf16(Layout, true),
                                    utf16(Layout, false), utf16(Layout, true)}) {
        test::writeFile(SettingsFileName, file);
        // Settings and window are new in each round, so a message or value from one file cannot
        // pass for another's.
        Settings read;
        test::FakeWindow shown;
        readSettings(read, condensed, shown);
        EXPECT_EQ(shown.messages,
                  std::vector<std::string>{"Can not load morvanta.ini!\n"
                                           "morvanta.ini jest w UTF-16: zapisz go jako ANSI/Windows-1250 lub UTF-8/ "
                                           "morvanta.ini is UTF-16 text: it must be saved as ANSI/Windows-1250 or "
                                           "UTF-8 text."});
        EXPECT_TRUE(shown.terminationRequested);
        EXPECT_EQ(read.layout, LayoutSettings{});
    }
}

// A file that loads but leaves at least one pitch too narrow, with the message lines expected for
// just the pitches at fault.
struct NarrowCase {
    const char* name;
    const char* file;
    std::int32_t editor;  // normal pitch, by the rule
    const char* pitches;  // the lines that name them
};

void PrintTo(const NarrowCase& c, std::ostream* os) { *os << c.name; }

// Joins the folder fixture with WithParamInterface; TestWithParam would bring in testing::Test a
// second time.
class NarrowEditor : public test::SettingsInOwnFolder, public ::testing::WithParamInterface<NarrowCase> {};

// The message only informs: the widths are not corrected to something usable, and the program is
// not asked to end.
TEST_P(NarrowEditor, IsSaidInTheMessageBoxAndTheWidthsKeepTheRule) {
    test::writeFile(SettingsFileName, GetParam().file);
    readSettings(settings, condensed, window);
    EXPECT_EQ(window.editor, GetParam().editor);
    EXPECT_EQ(window.window, GetParam().editor + 20);
    EXPECT_FALSE(window.terminationRequested);
    EXPECT_EQ(window.messages, std::vector<std::string>{
                                   std::string("Edytor wezszy niz jeden znak/ The settings leave the editor narrower "
                                               "than one character!\n") +
                                   GetParam().pitches +
                                   "col_nr and col_cn must be 1 or more, pix_pc the editor font's width in pixels, "
                                   "such as 7."});
}

// Without condensed columns, normal pitch still gets 81 * 7 = 567 and goes unmentioned. A
// character width of -7 gives 81 * -7 = -567, which is held at 0, and both pitches are named. With
// col_nr=-1 the product is (-1 + 1) * 7 = 0, and only normal pitch is at fault.
INSTANTIATE_TEST_SUITE_P(
    Settings, NarrowEditor,
    ::testing::Values(NarrowCase{"NoCondensedColumns", "col_nr=80\npix_pc=7\n", 567, "condensed: col_cn=0, pix_pc=7\n"},
                      NarrowCase{"NoCharacterWidth", "col_nr=80\ncol_cn=136\n", 0,
                                 "normal: col_nr=80, pix_pc=0\ncondensed: col_cn=136, pix_pc=0\n"},
                      NarrowCase{"NegativeCharacterWidth", "col_nr=80\ncol_cn=136\npix_pc=-7\n", 0,
                                 "normal: col_nr=80, pix_pc=-7\ncondensed: col_cn=136, pix_pc=-7\n"},
                      NarrowCase{"NegativeColumns", "col_nr=-1\ncol_cn=136\npix_pc=7\n", 0,
                                 "normal: col_nr=-1, pix_pc=7\n"}));

// One column is the smallest count that passes without a message. The editor is then (1 + 1) * 7 =
// 14 pixels wide.
TEST_F(ReadSettings, OneColumnIsWideEnough) {
    test::writeFile(SettingsFileName, "col_nr=1\ncol_cn=1\npix_pc=7\n");
    readSettings(settings, condensed, window);
    EXPECT_EQ(window.editor, 14);
    EXPECT_TRUE(window.messages.empty());
}

}  // namespace
}  // namespace morvanta
