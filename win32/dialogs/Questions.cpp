#include "win32/dialogs/Dialogs.h"

namespace morvanta::win32 {

PageAnswer askNextPage(HWND) { return PageAnswer::no; }
CloseAnswer askSaveChanges(HWND) { return CloseAnswer::cancel; }

}  // namespace morvanta::win32
