#pragma once

#include <windows.h>

namespace morvanta::win32 {

// The command of each menu entry, as WM_COMMAND brings it.
enum MenuCommand : UINT {
    Open1Command = 101,
    Save1Command,
    Print1Command,
    normal1Command,
    condensed1Command,
    polish1Command,
    N11Command,
    N21Command,
    About1Command,
    Printer1Command,
    Preview1Command,
};

// Keys without a menu entry: the editor's zoom.
enum ZoomCommand : UINT {
    ZoomInCommand = 201,
    ZoomOutCommand,
    ZoomResetCommand,
};

// The menu bar with the entries that are shown: "File" (Open, Save, Print,
// Printer..., Preview),
// "Characters" (normal, condensed) and "Help" (About). The download test
// under "Characters" and the whole "TEST" menu are hidden, so they are not
// in it at all.
HMENU createMainMenu();

// Whether an entry's command may run: the hidden entries are disabled too.
bool isEnabled(UINT command);

// Ctrl+O, Ctrl+S and Ctrl+P for Open, Save and Print; Ctrl+plus, Ctrl+minus
// and Ctrl+0 for the zoom; and the shortcuts of the hidden "TEST" entries,
// Ctrl+A and Ctrl+B. Those entries are disabled, so their keys run nothing,
// but the menu still claims them before the editor sees them.
HACCEL createShortcuts();

}  // namespace morvanta::win32
