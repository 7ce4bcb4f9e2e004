/*
 * Works a dialog from a second thread while the test's own thread is held in the dialog's modal
 * loop. The driver waits for a shown window with the given caption, runs the action on it, waits
 * for it to go, and then keeps closing whatever the test's thread still shows until it is told to
 * stop. Faults are stored as text and handed over by finish, after the thread has ended. The free
 * functions below find windows and post input to them.
 */
#include "DialogDriver.h"

#include "win32/support/WaitFor.h"

#include <chrono>
#include <vector>

namespace morvanta::test {
namespace {

using namespace std::chrono_literals;
constexpr auto AppearWithin = 20s;
constexpr auto GoWithin = 20s;
constexpr DWORD PollMilliseconds = 20;

BOOL CALLBACK addIfShown(HWND window, LPARAM list) {
    if (IsWindowVisible(window)) {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    }
    return TRUE;
}

std::string narrow(const std::wstring& text) { return {text.begin(), text.end()}; }

}  // namespace

// The thread id is taken here, on the test's thread. Asked for inside drive, it would be the
// driver's own, which shows no dialogs.
DialogDriver::DialogDriver(std::wstring caption, Action act)
    : caption_(std::move(caption)), act_(std::move(act)), thread_(&DialogDriver::drive, this, GetCurrentThreadId()) {}

DialogDriver::~DialogDriver() {
    done_ = true;
    // After finish the thread is already joined, and joining it again would throw.
    if (thread_.joinable()) {
        thread_.join();
    }
}

std::string DialogDriver::finish() {
    done_ = true;
    // The join comes before fault_ is read, as drive may write it until it returns. For the same
    // reason finish can be called only once.
    thread_.join();
    return fault_;
}

void DialogDriver::drive(DWORD thread) {
    HWND window = nullptr;
    const bool appeared = waitFor(AppearWithin, [&] {
        window = findWindow(thread, caption_);
        // done_ ends the wait as well, so its success alone does not mean that a window was found.
        return window || done_;
    });
    if (!appeared || !window) {
        fault_ = "no window captioned \"" + narrow(caption_) + "\" appeared";
    } else {
        act_(window);
        if (!waitFor(GoWithin, [&] { return !IsWindow(window) || !IsWindowVisible(window) || done_; })) {
            fault_ = "the window captioned \"" + narrow(caption_) + "\" stayed";
        }
    }
    // A window left open would keep the test's thread in its modal loop, and finish would never be
    // reached. The closing is repeated every 200 ms, since one window may uncover or open another.
    while (!done_) {
        for (HWND stray : shownWindows(thread)) {
            PostMessageW(stray, WM_CLOSE, 0, 0);
        }
        Sleep(PollMilliseconds * 10);
    }
}

std::vector<HWND> shownWindows(DWORD thread) {
    std::vector<HWND> windows;
    EnumThreadWindows(thread, addIfShown, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

HWND findWindow(DWORD thread, const std::wstring& caption) {
    for (HWND window : shownWindows(thread)) {
        if (windowText(window) == caption) {
            return window;
        }
    }
    return nullptr;
}

// A shown window that `dialog` owns, waited for a while.
HWND ownedWindow(HWND dialog) {
    // 1000 attempts 20 ms apart make about 20 seconds.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        for (HWND window : shownWindows(GetWindowThreadProcessId(dialog, nullptr))) {
            if (GetWindow(window, GW_OWNER) == dialog) {
                return window;
            }
        }
        Sleep(20);
    }
    return nullptr;
}

std::wstring windowText(HWND window) {
    // One character more than the reported length, for the terminating null. The length may be
    // reported too large, so the text is then cut to what was really copied.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

HWND focusOf(HWND window) {
    GUITHREADINFO info{};
    // The call fails unless the size is set. GetFocus would not do here, as it knows only the
    // calling thread's focus; without one, the result is null.
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    return info.hwndFocus;
}

// Posted, so that the caller goes on at once even when the click opens another modal dialog.
void clickButton(HWND dialog, int id) { PostMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0); }

void pressKey(HWND window, WPARAM key) {
    HWND focus = focusOf(window);
    PostMessageW(focus, WM_KEYDOWN, key, 1);
    // A repeat count of 1, with the two top bits that mark a key as having been down and now being
    // released.
    PostMessageW(focus, WM_KEYUP, key, 1 | 0xC0000000);
}

void typeText(HWND window, const std::wstring& text) {
    HWND focus = focusOf(window);
    for (wchar_t c : text) {
        PostMessageW(focus, WM_CHAR, c, 1);
    }
}

void closeByTitleBar(HWND window) { PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0); }

}  // namespace morvanta::test
