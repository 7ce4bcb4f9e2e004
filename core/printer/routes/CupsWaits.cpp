#include "printer/routes/CupsWaits.h"

#include "printer/routes/AwaitInTurns.h"

#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <utility>

namespace morvanta {
namespace {

// The bytes this connection sent that the scheduler has not read yet. They
// change only as the scheduler reads or libcups sends more, so a wait in
// which they stay as they were is one in which the scheduler took nothing.
int unreadBytes(http_t* http) {
    int unread = 0;
    ::ioctl(httpGetFd(http), SIOCOUTQ, &unread);
    return unread;
}

}  // namespace

void CupsWaits::startBounded(http_t* http, Clock::duration limit) {
    untilStalled_ = false;
    watch_ = nullptr;
    deadline_ = Clock::now() + limit;
    setTurns(http);
}

void CupsWaits::startWatched(http_t* http, Clock::duration stallLimit, PortWatch* watch) {
    untilStalled_ = true;
    watch_ = watch;
    stallLimit_ = stallLimit;
    unread_ = unreadBytes(http);
    deadline_ = Clock::now() + stallLimit;
    setTurns(http);
}

void CupsWaits::throwCancel() {
    if (cancel_) {
        std::rethrow_exception(std::exchange(cancel_, nullptr));
    }
}

void CupsWaits::setTurns(http_t* http) {
    gaveUp_ = false;
    httpSetTimeout(http, std::chrono::duration<double>(WaitTurn).count(), &CupsWaits::goOn, this);
}

int CupsWaits::goOn(http_t* http, void* data) noexcept {
    auto& waits = *static_cast<CupsWaits*>(data);
    try {
        waits.gaveUp_ = waits.gaveUp_ || !waits.waitAgain(http);
    } catch (...) {
        waits.cancel_ = std::current_exception();
        waits.gaveUp_ = true;
    }
    return waits.gaveUp_ ? 0 : 1;
}

bool CupsWaits::waitAgain(http_t* http) {
    if (watch_) {
        watch_->waited();
        watch_->check();
    }
    if (untilStalled_) {
        const int unread = unreadBytes(http);
        if (unread != std::exchange(unread_, unread)) {
            deadline_ = Clock::now() + stallLimit_;
        }
    }
    if (Clock::now() < deadline_) {
        return true;
    }
    if (!watch_) {
        return false;
    }
    watch_->stalled();
    deadline_ = Clock::now() + stallLimit_;
    return true;
}

}  // namespace morvanta
