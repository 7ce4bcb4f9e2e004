/*
 * Creates both windows, then runs the message loop, whose result becomes the exit code.
 */
#include "win32/Application.h"
#include "win32/MainMenu.h"
#include "win32/Unit1.h"
#include "win32/dialogs/Unit2.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
    morvanta::win32::TForm1 Form1;
    // Form1 comes first because its handle is needed here; destruction runs in reverse.
    morvanta::win32::TForm2 Form2(Form1.handle());
    Form1.setAboutWindow(Form2);
    ShowWindow(Form1.handle(), show);
    UpdateWindow(Form1.handle());
    const HACCEL shortcuts = morvanta::win32::createShortcuts();
    const int result = morvanta::win32::runMessageLoop(Form1.handle(), shortcuts);
    DestroyAcceleratorTable(shortcuts);
    return result;
}
