/*
 * Carries a command's bytes to a route and decides when a route that takes nothing has stalled.
 * open picks the route, the write calls pass through writeEach into hand, and waitedInVain judges
 * each turn that moved no byte. Writing, endPage and close throw FileNotOpen while no route is
 * held. device_ is a plain pointer got from route_, so both are given up together.
 */
#include "printer/PrinterPort.h"

#include "printer/IoError.h"
#include "printer/PortDevice.h"
#include "printer/routes/KeptRoute.h"
#include "printer/routes/RouteDetail.h"

#include <algorithm>
#include <utility>

namespace morvanta {
namespace {

std::u16string stalledDetail(const std::string& route, std::chrono::milliseconds limit) {
    // Rounded up, so a limit of 1500 ms reads as 2 seconds and a fraction of a second never as 0.
    auto seconds = std::chrono::ceil<std::chrono::seconds>(limit).count();
    return routeDetail(route, ": timed out: the printer took no byte for " + std::to_string(seconds) +
                                  (seconds == 1 ? " second" : " seconds") +
                                  "; it may be out of paper, paused or switched off.");
}

// How long a watched write waits on the route before it looks at the watch:
// a cancel takes effect within this time.
constexpr std::chrono::milliseconds WatchTurn{100};

}  // namespace

PrinterPort::PrinterPort(std::string routeName, std::chrono::milliseconds stallLimit)
    : routeName_(std::move(routeName)), stallLimit_(stallLimit) {}

PrinterPort PrinterPort::keeping(std::string& bytes) {
    PrinterPort port("");
    // Only the address is stored, so the string must outlive the port; open tests it first and
    // then ignores the empty name.
    port.kept_ = &bytes;
    return port;
}

void PrinterPort::open() {
    // Done first, so that if opening throws, the port is left closed rather than holding the old
    // route.
    release();
    route_ = kept_ ? openKeptRoute(*kept_) : openRoute(routeName_, watch_, stallLimit_);
    device_ = route_->device();
}

void PrinterPort::writeByte(std::uint8_t byte) {
    const char one = static_cast<char>(byte);
    writeEach({std::string_view(&one, 1)});
}

void PrinterPort::writeBytes(std::string_view bytes) { writeEach({bytes}); }

void PrinterPort::writeEach(std::initializer_list<std::string_view> operations) {
    requireOpen();
    for (std::string_view bytes : operations) {
        // An empty string is still an operation, with nothing to hand over.
        while (!bytes.empty()) {
            // 300 bytes go out as 128, 128 and 44.
            const std::size_t size = std::min(bytes.size(), BufferSize);
            hand(bytes.substr(0, size));
            bytes.remove_prefix(size);
        }
    }
}

void PrinterPort::endPage() {
    requireOpen();
    route_->endPage();
}

void PrinterPort::close() {
    requireOpen();
    // The route is given up even when closing fails; the next open starts
    // afresh.
    device_ = nullptr;
    RoutePtr route = std::move(route_);
    route->close();
}

inline void PrinterPort::hand(std::string_view pending) {
    std::chrono::milliseconds waited{0};
    while (!pending.empty()) {
        // A stall limit shorter than a turn still holds, as the smaller of the two is waited.
        const std::chrono::milliseconds patience = watch_ ? std::min(WatchTurn, stallLimit_) : stallLimit_;
        if (watch_) {
            watch_->check();
        }
        const std::size_t taken =
            device_ ? device_->write(pending.data(), pending.size(), patience) : route_->write(pending, patience);
        pending.remove_prefix(taken);
        // Adds up the patience granted, not time measured; one byte taken starts it again from
        // zero. Watched, a limit of 30 s is reached after 300 empty turns of 100 ms; unwatched,
        // after the first.
        waited = taken == 0 ? waitedInVain(waited + patience) : std::chrono::milliseconds{0};
    }
}

std::chrono::milliseconds PrinterPort::waitedInVain(std::chrono::milliseconds waited) {
    if (watch_) {
        watch_->waited();
    }
    if (waited < stallLimit_) {
        return waited;
    }
    if (!watch_) {
        throw IoError(io_code::WriteFault, stalledDetail(route_->name(), stallLimit_));
    }
    // If this returns instead of throwing, the wait goes on with a full new limit.
    watch_->stalled();
    return std::chrono::milliseconds{0};
}

void PrinterPort::release() noexcept {
    device_ = nullptr;
    route_.reset();
}

void PrinterPort::startingLine(int page, int line) {
    if (watch_) {
        watch_->printing(page, line);
    }
}

void PrinterPort::requireOpen() const {
    if (!route_) {
        throw IoError(io_code::FileNotOpen);
    }
}

}  // namespace morvanta
