#pragma once

#include "program/JobWindow.h"

#include <windows.h>

#include <string>

namespace morvanta::win32 {

// "Drukowanie... / Printing..." with the line being sent and Cancel, modal
// over `owner` while a printer command runs; Escape and the close box
// cancel too. `shown` holds the window while it is up. Calls events.serve()
// once the window is up and after each wakeProgress(); returns once
// closeProgress() ended it.
void runProgressDialog(HWND owner, JobEvents& events, HWND& shown);

// From any thread.
void wakeProgress(HWND dialog);
void showProgressLine(HWND dialog, const std::wstring& text);
void closeProgress(HWND dialog);

}  // namespace morvanta::win32
