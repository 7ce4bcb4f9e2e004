#include "win32/dialogs/Dialogs.h"

namespace morvanta::win32 {

std::optional<std::wstring> chooseFileToOpen(HWND, const std::wstring&) { return std::nullopt; }
std::optional<std::wstring> chooseFileToSave(HWND, const std::wstring&) { return std::nullopt; }

}  // namespace morvanta::win32
