#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace morvanta::test {

// Acts on a window of this thread from a second thread while this one runs
// the window's modal loop. What a user's clicks and keys would do arrives as
// the same window messages.
class DialogDriver {
public:
    using Action = std::function<void(HWND)>;

    // Waits for a shown window of the calling thread captioned `caption`,
    // then runs `act` on it. Should the window not appear, or stay after
    // `act`, the driver closes every window of the thread until `finish`, so
    // that a faulty dialog fails its test instead of hanging it.
    DialogDriver(std::wstring caption, Action act);
    ~DialogDriver();
    DialogDriver(const DialogDriver&) = delete;
    DialogDriver& operator=(const DialogDriver&) = delete;

    // Call once the modal loop has returned. Empty when the window appeared
    // and went away on `act` alone; otherwise what went wrong.
    std::string finish();

private:
    void drive(DWORD thread);

    std::wstring caption_;
    Action act_;
    std::atomic<bool> done_{false};
    std::string fault_;
    std::thread thread_;
};

// Runs `run` while `act` drives the window captioned `caption`, checks that
// the driver saw it, and gives what `run` returned.
template <class Run>
auto whileDriving(const std::wstring& caption, DialogDriver::Action act, Run run) {
    DialogDriver driver(caption, std::move(act));
    auto result = run();
    const std::string fault = driver.finish();
    if (!fault.empty()) {
        ADD_FAILURE() << fault;
    }
    return result;
}

// The visible top-level windows of `thread`.
std::vector<HWND> shownWindows(DWORD thread);
// A visible top-level window of `thread` captioned `caption`, or nullptr.
HWND findWindow(DWORD thread, const std::wstring& caption);

// A shown window that `dialog` owns (a dialog it opened), waited for up to
// 20 seconds; nullptr if none comes.
HWND ownedWindow(HWND dialog);

std::wstring windowText(HWND window);
// The window that has the keyboard focus in the thread of `window`.
HWND focusOf(HWND window);

// A click on button `id`, after what was typed before.
void clickButton(HWND dialog, int id);
// A key pressed and released, then the characters typed, each as the
// keyboard delivers it to the focused control.
void pressKey(HWND window, WPARAM key);
void typeText(HWND window, const std::wstring& text);
// A click on the title bar's close box.
void closeByTitleBar(HWND window);

}  // namespace morvanta::test
