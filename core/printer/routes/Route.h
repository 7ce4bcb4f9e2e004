#pragma once

#include "printer/PortWatch.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace morvanta {

class PortDevice;

// Where the printer port's bytes go for one command: a device or file, a
// system printer, or a printer on the network. The command opens it, writes
// and closes it; nothing is held between commands. Every failure throws
// IoError with the result code and a line that names the route.
class Route {
public:
    Route() = default;
    Route(const Route&) = delete;
    Route& operator=(const Route&) = delete;
    virtual ~Route() = default;

    // Hands over what the route takes of `bytes` within `patience` and says
    // how much that was; 0 means it took no byte in that time. The wait
    // always ends, so the caller keeps control of a printer that stalls.
    virtual std::size_t write(std::string_view bytes, std::chrono::milliseconds patience) = 0;
    // A page has ended. A route whose printer prints a job only once it is
    // whole sends the page now, as a job of its own, so it lands on paper
    // before the program asks about the next one.
    virtual void endPage() {}
    virtual void close() = 0;
    // The device this route is, if it is one: the port then writes to it
    // directly, with no call between it and the device's (writes are many).
    virtual PortDevice* device() noexcept { return nullptr; }

    // How the settings name the route, for the error box.
    virtual const std::string& name() const = 0;
};

using RoutePtr = std::unique_ptr<Route>;

// Opens the route that an "lpt1=" value names: "printer:NAME", the system's
// printer of that name; "socket://HOST[:PORT]", raw TCP (port 9100 unless
// given); anything else, a device or file path. Where opening waits on the
// network or the printing system, it looks at `watch` (if any) between short
// turns of waiting, so the user can cancel it. A route whose writes cannot
// come back with nothing taken asks `watch` itself once the printer took no
// byte for `stallLimit`.
RoutePtr openRoute(const std::string& lpt1, PortWatch* watch, std::chrono::milliseconds stallLimit);

}  // namespace morvanta
