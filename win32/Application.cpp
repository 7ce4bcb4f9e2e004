#include "win32/Application.h"

#include <string>

namespace morvanta::win32 {
namespace {

bool terminationRequested = false;
HWND keysWindow = nullptr;
HACCEL windowKeys = nullptr;

}  // namespace

std::filesystem::path programFolder() {
    // The name is cut short, without an error, when the room is too small.
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length < name.size()) {
            name.resize(length);
            return std::filesystem::path(name).parent_path();
        }
        name.resize(name.size() * 2);
    }
}

void requestTermination() {
    terminationRequested = true;
    // Wakes a loop that already waits; one that has not started yet ends at once.
    PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
}

void setWindowKeys(HWND window, HACCEL keys) {
    keysWindow = window;
    windowKeys = keys;
}

bool translateKeys(MSG& message, HWND mainWindow, HACCEL mainKeys) {
    if (keysWindow && (message.hwnd == keysWindow || IsChild(keysWindow, message.hwnd)) &&
        (TranslateAcceleratorW(keysWindow, windowKeys, &message) || IsDialogMessageW(keysWindow, &message))) {
        return true;
    }
    return mainWindow && TranslateAcceleratorW(mainWindow, mainKeys, &message);
}

int runMessageLoop(HWND mainWindow, HACCEL accelerators) {
    MSG message{};
    while (!terminationRequested) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0 || got == -1) {
            break;
        }
        if (translateKeys(message, mainWindow, accelerators)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

}  // namespace morvanta::win32
