#pragma once

#include "printer/PortWatch.h"

#include <chrono>
#include <cups/cups.h>
#include <exception>

namespace morvanta {

// The waits of libcups on one connection, in short turns: each turn looks
// at the command's watch. An exception cannot be thrown through libcups, so
// a cancel is kept, libcups is told to give up, and the cancel is thrown
// once libcups has returned. A give-up holds for the rest of the call: a
// write that libcups could not flush it drops and goes on, to wait again.
class CupsWaits {
public:
    using Clock = std::chrono::steady_clock;

    CupsWaits() = default;
    CupsWaits(const CupsWaits&) = delete;
    CupsWaits& operator=(const CupsWaits&) = delete;

    // Before a request on `http` that must end within `limit` whatever the
    // scheduler does.
    void startBounded(http_t* http, Clock::duration limit);
    // Before a wait on the scheduler for a command: it has stalled once the
    // scheduler took no byte of ours and gave no answer for `stallLimit`;
    // then `watch`, if any, is asked whether to wait again, and without one
    // the wait gives up.
    void startWatched(http_t* http, Clock::duration stallLimit, PortWatch* watch);
    // After a libcups call: whether libcups was told to give up in it, for
    // a cancel or as its time ran out. Asked after every call, as libcups
    // may report a call it gave up in as done.
    bool gaveUp() const { return gaveUp_; }
    // After a libcups call: the cancel that ended it, if one did.
    void throwCancel();

private:
    void setTurns(http_t* http);
    static int goOn(http_t* http, void* data) noexcept;
    bool waitAgain(http_t* http);

    bool untilStalled_ = false;
    bool gaveUp_ = false;
    PortWatch* watch_ = nullptr;
    Clock::duration stallLimit_{};
    int unread_ = 0;
    Clock::time_point deadline_{};
    std::exception_ptr cancel_;
};

}  // namespace morvanta
