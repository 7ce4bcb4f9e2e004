// The real program as it starts: its settings, its window, its menu and
// what the executable carries.
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace morvanta::test {
namespace {

// The first value is the column count and the last the pixels a character takes. The editor has
// room for one column more than the count, so these settings give (80 + 1) * 7 = 567 pixels, the
// width several tests below expect.
const LayoutSettings Layout{80, 136, 60, 60, 7};

TEST(Startup, WindowEditorAndMenuAreAsDesigned) {
    ProgramFolder folder(Layout);
    RunningProgram& program = folder.program();
    // Fatal, unlike the checks below: without a window the handles and rectangles that follow
    // would mean nothing.
    ASSERT_TRUE(program.mainWindow());
    RECT window{};
    GetWindowRect(program.mainWindow(), &window);
    EXPECT_EQ(window.left, 58);
    EXPECT_EQ(window.top, 114);
    EXPECT_EQ(window.right - window.left, 587);
    EXPECT_EQ(window.bottom - window.top, 321);
    EXPECT_TRUE(GetWindowLongW(program.mainWindow(), GWL_STYLE) & WS_THICKFRAME);

    RECT editor{};
    GetWindowRect(program.editor(), &editor);
    POINT corner{editor.left, editor.top};
    // GetWindowRect answers in screen coordinates, so the corner is converted before it can be
    // compared with the origin of the main window's client area.
    ScreenToClient(program.mainWindow(), &corner);
    EXPECT_EQ(corner.x, 0);
    EXPECT_EQ(corner.y, 0);
    EXPECT_EQ(editor.right - editor.left, 567);
    EXPECT_EQ(editor.bottom - editor.top, 273);
    // A multiline edit control without ES_AUTOHSCROLL wraps at its own width. The column count
    // holds only while that style stays off, and a vertical scroll bar would take room from the
    // line.
    EXPECT_EQ(GetWindowLongW(program.editor(), GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL | ES_AUTOHSCROLL), 0);

    const RunningProgram::MenuCaptions menu = {
        {L"File", {L"Open", L"Save", L"Print", L"Printer...", L"Preview"}},
        {L"Characters", {L"normal", L"condensed"}},
        {L"Help", {L"About"}},
    };
    EXPECT_EQ(program.menuCaptions(), menu);
    EXPECT_TRUE(GetMenu(program.mainWindow()));
}

// The folder comes without a trailing separator, as the message shows it: C:\a\b.exe gives C:\a.
std::wstring folderOf(const std::wstring& file) { return std::filesystem::path(file).parent_path().wstring(); }

TEST(Startup, MissingSettingsAreReportedWithBothPlacesAndTheProgramEnds) {
    ProgramFolder folder{std::string()};
    HWND box = folder.program().waitForMessageBox();
    ASSERT_TRUE(box);
    // The folder of this run is named first and the executable's own second, the order in which
    // the settings are looked for.
    EXPECT_EQ(messageText(box), L"Can not load morvanta.ini!\nLooked in " + folder.folder().path().wstring() +
                                    L" and in " + folderOf(programPath()) + L".");
    clickButton(box, IDOK);
    EXPECT_TRUE(folder.program().ended());
}

// Started from a shortcut, the task bar or the Start menu, the program
// often runs in a folder not its own: the settings beside it serve then,
// and those of the folder it runs in come first.
TEST(Startup, SettingsBesideTheProgramServeWhenTheCurrentFolderHasNone) {
    struct Case {
        const char* name;
        std::string current;
        int editorWidth;
    };
    // The editor's width tells which file was read: (40 + 1) * 7 = 287 for the one beside the
    // program, (80 + 1) * 7 = 567 for the one in the current folder.
    for (const Case& c : {Case{"none in the current folder", std::string(), (40 + 1) * 7},
                          Case{"both", settingsText(Layout), (80 + 1) * 7}}) {
        TempDir installed;
        const std::wstring executable = (installed.path() / L"Morvanta_PL_a.exe").wstring();
        // The program runs from a copy, so that settings can be put beside it without touching the
        // folder of the real one. TRUE makes the copy fail rather than replace a file already
        // there.
        ASSERT_TRUE(CopyFileW(programPath().c_str(), executable.c_str(), TRUE));
        writeFile(installed.file("morvanta.ini"), settingsText(LayoutSettings{40, 60, 0, 0, 7}));
        TempDir current;
        // An empty text stands for no file at all, not for a file without content.
        if (!c.current.empty()) {
            writeFile(current.file("morvanta.ini"), c.current);
        }
        RunningProgram program(current.path(), executable);
        ASSERT_TRUE(program.mainWindow()) << c.name;
        EXPECT_EQ(widthOf(program.editor()), c.editorWidth) << c.name;
        // Windows does not let the file of a running executable be deleted, so the program has to
        // end before `installed` goes out of scope at the end of the round.
        program.close();
        EXPECT_TRUE(program.ended()) << c.name;
    }
}

TEST(Startup, SettingsThatDoNotConvertAreShownAndTheWindowComesUp) {
    ProgramFolder folder{std::string("col_nr=80\r\ncol_cn=abc\r\n")};
    HWND box = folder.program().waitForMessageBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(messageText(box), L"'abc' is not a valid integer value.");
    clickButton(box, IDOK);
    // Polled, because the click is only posted and the window comes up some time after the box has
    // gone.
    EXPECT_TRUE(eventually([&] { return IsWindowVisible(folder.program().mainWindow()) != FALSE; }));
    EXPECT_EQ(folder.program().exitCode(), static_cast<DWORD>(STILL_ACTIVE));
}

// No layout was applied, so the editor wraps by its designed width alone,
// not at the column count read before the bad line.
TEST(Startup, SettingsThatDoNotConvertLeaveTheEditorWrappingByItsDesignedWidth) {
    ProgramFolder folder{std::string("col_nr=20\r\ncol_cn=abc\r\n")};
    RunningProgram& program = folder.program();
    HWND box = program.waitForMessageBox();
    ASSERT_TRUE(box);
    clickButton(box, IDOK);
    // A message box keeps its owner disabled while it is up. Text typed before the main window is
    // enabled again could be lost.
    ASSERT_TRUE(eventually([&] { return IsWindowEnabled(program.mainWindow()) != FALSE; }));
    EXPECT_EQ(widthOf(program.editor()), 570);
    // The text is 33 characters long. Wrapped at 20 columns it would break after "four" and print
    // as more than one line, so a single printed line proves that col_nr=20 was not used.
    program.type(L"one two three four five six seven");
    program.choose(L"File", L"Print");
    EXPECT_TRUE(eventually([&] { return printed() == "one two three four five six seven\r\n"; })) << printed();
}

TEST(Startup, AboutComesBackAfterItWasClosed) {
    ProgramFolder folder(Layout);
    RunningProgram& program = folder.program();
    program.choose(L"Help", L"About");
    HWND about = program.waitForWindow(L"About...");
    ASSERT_TRUE(about);
    PostMessageW(about, WM_SYSCOMMAND, SC_CLOSE, 0);
    // The close is only posted. Without this wait the search at the end could find the window
    // still shown from the first time and pass without a second opening.
    EXPECT_TRUE(eventually([&] { return !IsWindowVisible(about); }));
    program.choose(L"Help", L"About");
    // The same handle shows that closing hid the window and did not destroy it.
    EXPECT_EQ(program.waitForWindow(L"About..."), about);
}

TEST(Executable, CarriesTheIconAndItsVersion) {
    // Loaded as a data file, the executable's resources can be read while none of its code runs.
    HMODULE module = LoadLibraryExW(programPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_TRUE(module);
    EXPECT_TRUE(FindResourceW(module, MAKEINTRESOURCEW(1), RT_GROUP_ICON));
    FreeLibrary(module);

    DWORD ignored = 0;
    // The size is 0 when there is no version resource, which leaves the vector empty and stops the
    // test below.
    std::vector<char> version(GetFileVersionInfoSizeW(programPath().c_str(), &ignored));
    ASSERT_FALSE(version.empty());
    ASSERT_TRUE(GetFileVersionInfoW(programPath().c_str(), 0, static_cast<DWORD>(version.size()), version.data()));
    wchar_t* product = nullptr;
    UINT length = 0;
    // The block name is a language and a code page in hexadecimal: 0409 is US English, 04B0 is
    // 1200, Unicode. The pointer returned leads into `version`, which must outlive it.
    ASSERT_TRUE(VerQueryValueW(version.data(), L"\\StringFileInfo\\040904B0\\ProductName",
                               reinterpret_cast<void**>(&product), &length));
    EXPECT_EQ(std::wstring(product), L"Morvanta_PL (A)");
}

// Notepad saves UTF-8 with a byte-order mark, and "Unicode" as UTF-16.
TEST(Startup, SettingsWithAUtf8MarkAreRead) {
    ProgramFolder folder("\xEF\xBB\xBF" + settingsText(Layout));
    ASSERT_TRUE(folder.program().mainWindow());
    // The mark kept as part of the first key would leave col_nr unset: 7.
    EXPECT_EQ(widthOf(folder.program().editor()), 567);
}

TEST(Startup, Utf16SettingsSayHowToSaveThemAndTheProgramEnds) {
    // FF FE is the byte-order mark of little-endian UTF-16.
    std::string utf16 = "\xFF\xFE";
    for (char c : settingsText(Layout)) {
        // Low byte first, then a zero high byte, which is right for ASCII text only: 'c' becomes
        // 63 00. The braces make a string of these two characters; parentheses would choose the
        // constructor taking a count and a character.
        utf16 += std::string{c, '\0'};
    }
    ProgramFolder folder(utf16);
    HWND box = folder.program().waitForMessageBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(messageText(box), L"Can not load morvanta.ini!\nmorvanta.ini jest w UTF-16: zapisz go jako "
                                L"ANSI/Windows-1250 lub UTF-8/ morvanta.ini is UTF-16 text: it must be saved as "
                                L"ANSI/Windows-1250 or UTF-8 text.");
    clickButton(box, IDOK);
    EXPECT_TRUE(folder.program().ended());
}

}  // namespace
}  // namespace morvanta::test
