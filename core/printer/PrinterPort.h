#pragma once

#include "printer/PortWatch.h"
#include "printer/routes/Route.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace morvanta {

// The one channel to the printer. Each command opens it, writes and closes
// it. Every operation ends with its bytes handed to the route, so they are
// on their way to the printer before the next operation or dialog begins;
// a failure throws IoError.
class PrinterPort {
public:
    // A route that takes no byte for this long has stalled: the printer is
    // out of paper, paused or gone.
    static constexpr std::chrono::milliseconds DefaultStallLimit{std::chrono::seconds(30)};

    // `routeName` as "lpt1=" in the settings gives it (see openRoute).
    explicit PrinterPort(std::string routeName, std::chrono::milliseconds stallLimit = DefaultStallLimit);

    // A port to no printer: what a command writes is appended to `bytes`.
    static PrinterPort keeping(std::string& bytes);

    // Opens the route afresh, whatever state a failed command left behind.
    void open();
    void writeByte(std::uint8_t byte);
    void writeBytes(std::string_view bytes);
    // writeBytes for each in turn, each one operation with its flush: one
    // call where a line's passes and codes would make several, on a path
    // that a print takes hundreds of thousands of times.
    void writeEach(std::initializer_list<std::string_view> operations);
    // After a page's form feed, before the question about the next page.
    void endPage();
    void close();

    // Gives up the route without closing it: a cancelled command sends
    // nothing more, not even what closing would.
    void release() noexcept;

    // While set, every write waits on the route in short turns with a look
    // at `watch` between them, and a stall asks it instead of failing.
    void setWatch(PortWatch* watch) noexcept { watch_ = watch; }
    // The line a command is about to send, for its progress.
    void startingLine(int page, int line);

    const std::string& deviceName() const noexcept { return routeName_; }
    std::chrono::milliseconds stallLimit() const noexcept { return stallLimit_; }

private:
    // Every operation's bytes, handed to the route in writes of at most
    // the buffer's size. Built into every operation: each function still
    // running when the write call returns costs time on every write.
    inline void hand(std::string_view bytes);
    // The time the route has now taken no byte; what hand waits on after
    // another turn without one. Out of hand, so that hand stays small.
    std::chrono::milliseconds waitedInVain(std::chrono::milliseconds waited);
    void requireOpen() const;

    // The port's buffer, emptied by every operation: no write is larger.
    // The bytes go to the route straight from where the operation has them.
    static constexpr std::size_t BufferSize = 128;

    std::string routeName_;
    std::chrono::milliseconds stallLimit_;
    std::string* kept_ = nullptr;
    RoutePtr route_;
    // The route's device, when it is one.
    PortDevice* device_ = nullptr;
    PortWatch* watch_ = nullptr;
};

}  // namespace morvanta
