#pragma once

#include <windows.h>

#include <filesystem>

namespace morvanta::win32 {

// The folder the program's executable lies in.
std::filesystem::path programFolder();

// Ends the program once the message loop runs, without cutting short a
// dialog that is open meanwhile.
void requestTermination();

// A window besides the main one with keys of its own, claimed while it or
// one of its controls has the focus, and whose controls Tab and Shift+Tab
// go through as a dialog's do; null for none.
void setWindowKeys(HWND window, HACCEL keys);

// Whether `message` was a key of the window it is for, or else of the main
// window, and was taken as that key's command or the dialog keys' move.
bool translateKeys(MSG& message, HWND mainWindow, HACCEL mainKeys);

// Dispatches messages until the main window is gone or termination was
// requested. `accelerators` are the main window's keys, claimed before
// any control of the window sees them.
int runMessageLoop(HWND mainWindow, HACCEL accelerators);

}  // namespace morvanta::win32
