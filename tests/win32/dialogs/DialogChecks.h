#pragma once

#include <windows.h>

#include <string>

namespace morvanta::test {

// What a user would find wrong in a dialog's look: a control outside the
// dialog, two controls on top of each other, or a text its control cuts
// short in the control's own font. Empty when there is nothing.
std::string layoutFaults(HWND dialog);

// Whether any static control of `dialog` shows an icon.
bool showsIcon(HWND dialog);

}  // namespace morvanta::test
