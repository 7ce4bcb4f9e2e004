/*
 * Starts the program as a process of its own and works it from outside. Its windows are found by
 * process, caption and class. Questions such as a window's text are sent with a time limit,
 * because the test needs the answer; menu commands, clicks and the close are posted, so that a
 * dialog they open does not hold up the test that has to answer it. What was posted takes effect
 * later, so a test waits for the result with eventually or one of the waiting methods.
 */
#include "support/RunningProgram.h"

#include "win32/MainMenu.h"
#include "win32/support/WaitFor.h"

#include <gtest/gtest.h>

#include <dlgs.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace morvanta::test {
namespace {

using namespace std::chrono_literals;
constexpr auto AppearWithin = 20s;
constexpr auto EndWithin = 20s;
constexpr DWORD ReplyMilliseconds = 20000;

// The message box's text under Wine.
constexpr int MessageTextId = 0xFFFF;
// The explorer-style file dialogs' name field.
constexpr int FileNameFieldId = cmb13;

constexpr wchar_t ProgramTitle[] = L"Morvanta_PL (A)";
// The class of dialogs and message boxes.
constexpr wchar_t DialogClass[] = L"#32770";

enum class Kind { any, dialog, other };

struct Search {
    DWORD process;
    std::wstring caption;
    Kind kind = Kind::any;
    HWND found = nullptr;
};

bool isDialog(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return std::wstring(name) == DialogClass;
}

// EnumWindows calls this for the top-level windows until it returns FALSE, so found is the first
// match. The caption comes last in the condition because reading it sends messages to the window;
// windows of other processes are ruled out before that.
BOOL CALLBACK matchWindow(HWND window, LPARAM parameter) {
    auto& search = *reinterpret_cast<Search*>(parameter);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // Compares two truths: dialog wants isDialog to be true, other wants it false. A message box
    // sought as other gives false == true and does not fit.
    const bool kindFits = search.kind == Kind::any || (search.kind == Kind::dialog) == isDialog(window);
    if (process == search.process && IsWindowVisible(window) && kindFits && windowText(window) == search.caption) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

HWND shownWindow(DWORD process, const std::wstring& caption, Kind kind = Kind::any) {
    Search search{process, caption, kind};
    EnumWindows(matchWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The lambda keeps the latest result in window, so a wait in vain returns the null of its last
// try.
HWND waitForShown(DWORD process, const std::wstring& caption, Kind kind) {
    HWND window = nullptr;
    waitFor(AppearWithin, [&] {
        window = shownWindow(process, caption, kind);
        return window != nullptr;
    });
    return window;
}

std::wstring menuItemText(HMENU menu, int position) {
    wchar_t text[256] = {};
    GetMenuStringW(menu, static_cast<UINT>(position), text, 256, MF_BYPOSITION);
    return text;
}

// The time limit keeps a program that hangs from hanging the test too. The result starts at 0, so
// a missing reply reads like an answer of 0.
LRESULT sendTo(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, ReplyMilliseconds, &result);
    return static_cast<LRESULT>(result);
}

}  // namespace

RunningProgram::RunningProgram(const std::filesystem::path& folder, const std::wstring& executable) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // CreateProcessW may write into the command line, so it gets a buffer of its own. The quotes
    // keep a path with spaces in one piece.
    std::wstring commandLine = L"\"" + executable + L"\"";
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.wstring().c_str(),
                        &startup, &process_)) {
        throw std::runtime_error("cannot start the program: error " + std::to_string(GetLastError()));
    }
}

RunningProgram::~RunningProgram() {
    // A wait of 0 just asks whether the process still runs. TerminateProcess returns before the
    // process is gone, hence the second wait.
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_.hProcess, 1);
        WaitForSingleObject(process_.hProcess, INFINITE);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

HWND RunningProgram::mainWindow() {
    // A message box shares its caption, and may come first.
    if (!main_) {
        // Only a window that was found is kept; after a wait in vain the next call waits again.
        main_ = waitForShown(process_.dwProcessId, ProgramTitle, Kind::other);
    }
    return main_;
}

HWND RunningProgram::editor() { return FindWindowExW(mainWindow(), nullptr, L"MorvantaMemo", nullptr); }

HWND RunningProgram::waitForWindow(const std::wstring& caption) const {
    return waitForShown(process_.dwProcessId, caption, Kind::any);
}

HWND RunningProgram::waitForMessageBox() const { return waitForShown(process_.dwProcessId, ProgramTitle, Kind::dialog); }

HWND RunningProgram::messageBox() const { return shownWindow(process_.dwProcessId, ProgramTitle, Kind::dialog); }

bool RunningProgram::shows(const std::wstring& caption) const {
    return shownWindow(process_.dwProcessId, caption) != nullptr;
}

RunningProgram::MenuCaptions RunningProgram::menuCaptions() {
    MenuCaptions captions;
    // The menu is built here, in the test's process, by the same function that the program's code
    // has, so nothing is asked of the running program.
    HMENU bar = win32::createMainMenu();
    for (int menu = 0; menu < GetMenuItemCount(bar); ++menu) {
        HMENU popup = GetSubMenu(bar, menu);
        std::vector<std::wstring> entries;
        for (int entry = 0; entry < GetMenuItemCount(popup); ++entry) {
            entries.push_back(menuItemText(popup, entry));
        }
        captions.emplace_back(menuItemText(bar, menu), entries);
    }
    DestroyMenu(bar);
    return captions;
}

// Turns the two captions into a command number by way of a menu built here, then posts that
// number: "File" and "Print" give 103. Both captions must match exactly, and hidden entries cannot
// be chosen because the menu lacks them.
void RunningProgram::choose(const std::wstring& menu, const std::wstring& entry) {
    HMENU bar = win32::createMainMenu();
    UINT command = 0;
    for (int m = 0; m < GetMenuItemCount(bar); ++m) {
        HMENU popup = GetSubMenu(bar, m);
        for (int e = 0; menuItemText(bar, m) == menu && e < GetMenuItemCount(popup); ++e) {
            if (menuItemText(popup, e) == entry) {
                command = GetMenuItemID(popup, e);
            }
        }
    }
    DestroyMenu(bar);
    // The numbers of the entries start at 101, so 0 can stand for nothing found.
    if (command == 0) {
        ADD_FAILURE() << "no menu entry " << std::string(entry.begin(), entry.end());
        return;
    }
    // As a user reaches the menu only once the last command's progress
    // window has gone and given the main window back.
    EXPECT_TRUE(eventually([&] { return IsWindowEnabled(mainWindow()) != FALSE; }));
    PostMessageW(mainWindow(), WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

void RunningProgram::type(const std::wstring& text) {
    // Sent one by one, so the editor has dealt with a character before the next one comes, and the
    // order holds.
    for (const wchar_t c : text) {
        sendTo(editor(), WM_CHAR, c, 1);
    }
}

std::wstring RunningProgram::editorText() { return windowText(editor()); }

int RunningProgram::editorLineCount() { return static_cast<int>(sendTo(editor(), EM_GETLINECOUNT, 0, 0)); }

void RunningProgram::close() { PostMessageW(mainWindow(), WM_SYSCOMMAND, SC_CLOSE, 0); }

bool RunningProgram::ended() {
    return WaitForSingleObject(process_.hProcess,
                               static_cast<DWORD>(std::chrono::milliseconds(EndWithin).count())) == WAIT_OBJECT_0;
}

// Gives STILL_ACTIVE while the process runs, so the code means something only after ended()
// returned true.
DWORD RunningProgram::exitCode() const {
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
}

// Wine's drive Z: is the Unix root.
std::wstring programPath() {
    // "/build/a.exe" becomes "Z:\build\a.exe"; a path without a leading slash just gets its
    // slashes turned. The path must not be empty, as front() is asked for its first character.
    std::wstring path;
    for (const char c : std::string(MORVANTA_PROGRAM)) {
        path.push_back(c == '/' ? L'\\' : static_cast<wchar_t>(c));
    }
    return path.front() == L'\\' ? L"Z:" + path : path;
}

bool eventually(const std::function<bool()>& ready) { return waitFor(AppearWithin, ready); }

int widthOf(HWND window) {
    RECT bounds{};
    GetWindowRect(window, &bounds);
    return bounds.right - bounds.left;
}

std::wstring windowText(HWND window) {
    const auto length = static_cast<std::size_t>(sendTo(window, WM_GETTEXTLENGTH, 0, 0));
    // The room counts the closing null, the reply does not: a text of 5 characters gets room for 6
    // and is cut back to 5. The cut also drops the excess if the text became shorter between the
    // two messages.
    std::wstring text(length + 1, L'\0');
    text.resize(static_cast<std::size_t>(sendTo(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

std::wstring messageText(HWND box) { return windowText(GetDlgItem(box, MessageTextId)); }

void clickButton(HWND dialog, int id) { PostMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0); }

void enterFileName(HWND dialog, const std::wstring& name) {
    // The name is sent and the click posted, so the field is filled before the button acts.
    sendTo(GetDlgItem(dialog, FileNameFieldId), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
    clickButton(dialog, IDOK);
}

void pressKey(WORD key, bool control) {
    std::array<INPUT, 4> input{};
    for (INPUT& event : input) {
        event.type = INPUT_KEYBOARD;
    }
    input[0].ki.wVk = VK_CONTROL;
    input[1].ki.wVk = key;
    input[2].ki.wVk = key;
    input[2].ki.dwFlags = KEYEVENTF_KEYUP;
    input[3].ki.wVk = VK_CONTROL;
    input[3].ki.dwFlags = KEYEVENTF_KEYUP;
    // The array holds Ctrl down, key down, key up, Ctrl up. Without Ctrl just the middle two go
    // out, from index 1.
    if (control) {
        SendInput(4, input.data(), sizeof(INPUT));
    } else {
        SendInput(2, input.data() + 1, sizeof(INPUT));
    }
}

std::string lpt1Sink() {
    const char* target = std::getenv("MORVANTA_LPT1_TARGET");
    if (target == nullptr) {
        throw std::runtime_error("run under with-wine-lpt1, which links lpt1 and sets MORVANTA_LPT1_TARGET");
    }
    return target;
}

}  // namespace morvanta::test
