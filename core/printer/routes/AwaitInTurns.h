#pragma once

#include "printer/PortWatch.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>

namespace morvanta {

// How long a route waits on the network or the printing system before it
// looks at the command's watch again: a cancel takes effect within this time.
inline constexpr std::chrono::milliseconds WaitTurn{100};

// Runs `work`, a call that waits on the system and cannot be cut short from
// outside (a host name lookup, a library's connect), on a thread of its own,
// and waits for its result in turns with a look at `watch` between them.
// When the watch ends the command, `giveUp` (if any) asks the work to stop
// soon, and the command ends at once: the thread finishes by itself and
// drops what it comes to, so `work` must own everything it uses.
template <class Work>
std::invoke_result_t<Work&> awaitInTurns(Work work, PortWatch* watch, const std::function<void()>& giveUp = {}) {
    using Result = std::invoke_result_t<Work&>;
    if (!watch) {
        return work();
    }
    struct Outcome {
        std::mutex mutex;
        std::condition_variable ended;
        std::optional<Result> result;
        std::exception_ptr failure;
        bool over() const { return result || failure; }
    };
    auto outcome = std::make_shared<Outcome>();
    std::thread([outcome, work = std::move(work)]() mutable {
        std::optional<Result> result;
        std::exception_ptr failure;
        try {
            result.emplace(work());
        } catch (...) {
            failure = std::current_exception();
        }
        std::lock_guard lock(outcome->mutex);
        outcome->result = std::move(result);
        outcome->failure = failure;
        outcome->ended.notify_all();
    }).detach();
    std::unique_lock lock(outcome->mutex);
    while (!outcome->ended.wait_for(lock, WaitTurn, [&] { return outcome->over(); })) {
        lock.unlock();
        try {
            watch->waited();
            watch->check();
        } catch (...) {
            if (giveUp) {
                giveUp();
            }
            throw;
        }
        lock.lock();
    }
    if (outcome->failure) {
        std::rethrow_exception(outcome->failure);
    }
    return std::move(*outcome->result);
}

}  // namespace morvanta
