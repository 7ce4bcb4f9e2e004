#include "win32/dialogs/Dialogs.h"

namespace morvanta::win32 {

void showErrorBox(HWND, const std::wstring&) {}
void showPlainMessage(HWND, const std::wstring&) {}

}  // namespace morvanta::win32
