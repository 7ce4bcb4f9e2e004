/*
 * Shows a text in a modal system message box with a single OK button, titled with the
 * application's name; the two callers differ just in the icon flag, where 0 means no icon.
 */
#include "win32/dialogs/Dialogs.h"

#include "win32/dialogs/WideText.h"

#include "ui/ProgramTexts.h"

namespace morvanta::win32 {
namespace {

void showMessage(HWND owner, const std::wstring& text, UINT icon) {
    MessageBoxW(owner, text.c_str(), wideText(ApplicationTitle).c_str(), icon | MB_OK);
}

}  // namespace

void showErrorBox(HWND owner, const std::wstring& text) { showMessage(owner, text, MB_ICONSTOP); }

void showPlainMessage(HWND owner, const std::wstring& text) { showMessage(owner, text, 0); }

}  // namespace morvanta::win32
