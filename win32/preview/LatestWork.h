#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace morvanta::win32 {

// A thread of its own that runs the work it was last given: work handed
// over while earlier work still waits takes its place, so that a window
// asking again and again is answered for the last question only. Work
// already running runs to its end.
class LatestWork {
public:
    LatestWork();
    // Waits for the running work; what waits is dropped.
    ~LatestWork();
    LatestWork(const LatestWork&) = delete;
    LatestWork& operator=(const LatestWork&) = delete;

    void run(std::function<void()> work);

private:
    void loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::function<void()> waiting_;
    bool ending_ = false;
    std::thread thread_;
};

}  // namespace morvanta::win32
