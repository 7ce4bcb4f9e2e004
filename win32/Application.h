#pragma once

#include <windows.h>

#include <filesystem>

namespace morvanta::win32 {

// The folder the program's executable lies in.
std::filesystem::path programFolder();

// Ends the program once the message loop runs, without cutting short a
// dialog that is open meanwhile.
void requestTermination();

// Dispatches messages until the main window is gone or termination was
// requested. `accelerators` are the main window's keys, claimed before
// any control of the window sees them.
int runMessageLoop(HWND mainWindow, HACCEL accelerators);

}  // namespace morvanta::win32
