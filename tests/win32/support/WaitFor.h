#pragma once

#include <windows.h>

#include <chrono>

namespace morvanta::test {

// Asks `ready` again every few milliseconds until it holds, for at most
// `limit`: Wine answers other processes' windows in its own time.
template <class Ready>
bool waitFor(std::chrono::steady_clock::duration limit, Ready ready) {
    constexpr DWORD PollMilliseconds = 20;
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!ready()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        Sleep(PollMilliseconds);
    }
    return true;
}

}  // namespace morvanta::test
