#include "win32/Application.h"

namespace morvanta::win32 {
namespace {

bool terminationRequested = false;

}  // namespace

void requestTermination() {
    terminationRequested = true;
    // Wakes a loop that already waits; one that has not started yet ends at once.
    PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
}

int runMessageLoop(HWND mainWindow, HACCEL accelerators) {
    MSG message{};
    while (!terminationRequested) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0 || got == -1) {
            break;
        }
        if (TranslateAcceleratorW(mainWindow, accelerators, &message)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

}  // namespace morvanta::win32
