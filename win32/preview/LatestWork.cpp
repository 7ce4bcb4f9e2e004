/*
 * Keeps one slot for waiting work, guarded by a mutex, and one thread that empties the slot and
 * runs what it found outside the lock, so that run() never waits for running work.
 */
#include "win32/preview/LatestWork.h"

#include <utility>

namespace morvanta::win32 {

LatestWork::LatestWork() : thread_([this] { loop(); }) {}

LatestWork::~LatestWork() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
        waiting_ = nullptr;
    }
    wake_.notify_one();
    thread_.join();
}

void LatestWork::run(std::function<void()> work) {
    {
        const std::lock_guard lock(mutex_);
        waiting_ = std::move(work);
    }
    wake_.notify_one();
}

void LatestWork::loop() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(mutex_);
            // The predicate also catches work handed over before the thread began to wait.
            wake_.wait(lock, [this] { return ending_ || waiting_; });
            if (ending_) {
                return;
            }
            work = std::exchange(waiting_, nullptr);
        }
        work();
    }
}

}  // namespace morvanta::win32
