#pragma once

#include <windows.h>

#include <functional>

namespace morvanta::win32 {

// Runs one command to its end. An error that leaves it is shown in the
// standard error box, and the program goes on; nothing escapes into the
// window procedure that called it.
void runGuarded(HWND owner, const std::function<void()>& command);

}  // namespace morvanta::win32
