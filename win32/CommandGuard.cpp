/*
 * Turns a std::exception thrown by a command into the text of an error box, copying its UTF-16
 * units one to one.
 */
#include "win32/CommandGuard.h"

#include "win32/dialogs/Dialogs.h"

#include "errors/Error.h"

#include <exception>
#include <string>

namespace morvanta::win32 {

void runGuarded(HWND owner, const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& error) {
        const std::u16string text = errorBoxText(error);
        showErrorBox(owner, std::wstring(text.begin(), text.end()));
    }
}

}  // namespace morvanta::win32
