#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace morvanta::test {

// The program's executable as Windows names it.
std::wstring programPath();

// The real program, started in a folder of its own (where it reads
// morvanta.ini) and driven through its windows with the messages that a
// user's clicks and keys would bring.
class RunningProgram {
public:
    // `executable` is the program's as built unless a test copied it.
    explicit RunningProgram(const std::filesystem::path& folder, const std::wstring& executable = programPath());
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // The main window, once it is shown; nullptr when it never was.
    HWND mainWindow();
    HWND editor();

    // A shown top-level window of the program with this caption, waited
    // for a while; nullptr when none came.
    HWND waitForWindow(const std::wstring& caption) const;
    // A message box: it has the program's title as its caption.
    HWND waitForMessageBox() const;
    // The message box shown now, or nullptr.
    HWND messageBox() const;
    // Whether one is shown now.
    bool shows(const std::wstring& caption) const;

    // Each menu of the menu bar with the captions of its entries, from the
    // program's own menu.
    using MenuCaptions = std::vector<std::pair<std::wstring, std::vector<std::wstring>>>;
    MenuCaptions menuCaptions();
    // A click on a menu entry: the command runs once the program gets to it,
    // so a dialog it opens leaves the test free to answer it.
    void choose(const std::wstring& menu, const std::wstring& entry);

    // Keys typed into the editor, each as the character it brings.
    void type(const std::wstring& text);
    std::wstring editorText();
    // How many screen lines the editor shows. Their text is read through
    // the print stream: under Wine, a line's text copied into another
    // process can end that process.
    int editorLineCount();

    // The title bar's close box.
    void close();
    // Whether the program ended within a while, and with what.
    bool ended();
    DWORD exitCode() const;

private:
    PROCESS_INFORMATION process_{};
    HWND main_ = nullptr;
};

// Whether `ready` holds within a while: a posted message is taken up
// whenever the program gets to it.
bool eventually(const std::function<bool()>& ready);

// A window's outer width.
int widthOf(HWND window);
std::wstring windowText(HWND window);
// What a message box says.
std::wstring messageText(HWND box);
// A click on a dialog's button, as the mouse would bring it.
void clickButton(HWND dialog, int id);
// A name typed into a file dialog's name field, then its Open or Save
// button clicked.
void enterFileName(HWND dialog, const std::wstring& name);

// A key pressed and released on the real keyboard, with Ctrl held or not;
// it reaches the foreground window.
void pressKey(WORD key, bool control);

// The Windows name of the file that the prefix's lpt1 leads to.
std::string lpt1Sink();

}  // namespace morvanta::test
