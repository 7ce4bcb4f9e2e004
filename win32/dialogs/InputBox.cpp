#include "win32/dialogs/Dialogs.h"

namespace morvanta::win32 {

std::wstring runInputBox(HWND, const std::wstring&, const std::wstring&, const std::wstring& initialText) {
    return initialText;
}

}  // namespace morvanta::win32
