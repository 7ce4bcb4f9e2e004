#pragma once

#include "printer/DeviceKind.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#ifndef _WIN32
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace morvanta {

// An open device or file that the printer port writes to, released when the
// object goes. Every failure throws IoError with the result code.
class PortDevice {
public:
    PortDevice() = default;
    PortDevice(const PortDevice&) = delete;
    PortDevice& operator=(const PortDevice&) = delete;
    PortDevice(PortDevice&& other) noexcept;
    PortDevice& operator=(PortDevice&& other) noexcept;
    ~PortDevice();

    // Write access only, others may still read, create-or-truncate. Never
    // waits for the other end of the device to appear.
    static PortDevice open(const std::string& name);

    // Hands the device what it takes of the `size` bytes within `patience`
    // and returns how many that was: 0 when it took none in that time.
    std::size_t write(const char* data, std::size_t size, std::chrono::milliseconds patience);
    void close();
    bool isOpen() const noexcept { return handle_ != invalid; }

private:
    // A terminal's settings from before the port made its output raw; they
    // are put back when the modes go, before the device is closed.
    struct TerminalModes;
    struct RestoreTerminal {
        void operator()(TerminalModes* modes) const noexcept;
    };

    static constexpr std::intptr_t invalid = -1;
    PortDevice(std::intptr_t handle, std::string name, DeviceKind kind) noexcept
        : handle_(handle), name_(std::move(name)), kind_(kind) {}
    void release() noexcept;
#ifndef _WIN32
    // The rest of a write that the device did not take at once; `firstTry`
    // is what that try gave, with errno as it left it.
    std::size_t writeRefused(const char* data, std::size_t size, std::chrono::milliseconds patience, long firstTry);
    // A write with the signal it may raise held back.
    std::size_t writeHeld(const char* data, std::size_t size, std::chrono::milliseconds patience);
#endif

    // A file descriptor on POSIX, a HANDLE on Windows.
    std::intptr_t handle_ = invalid;
    // The name and kind tell a failure's likely cause.
    std::string name_;
    DeviceKind kind_ = DeviceKind::unknown;
    // The signal a write may raise, held back around each write; 0 for none
    // (POSIX).
    int writeSignal_ = 0;
    std::unique_ptr<TerminalModes, RestoreTerminal> terminal_;
};

#ifndef _WIN32
// Inline where the port writes, and through the system call itself: a
// print makes hundreds of thousands of writes, and every function still
// running when the system returns costs time on each (the C library's
// write() adds two, for a thread cancellation this program never uses).
inline std::size_t PortDevice::write(const char* data, std::size_t size, std::chrono::milliseconds patience) {
    if (writeSignal_ != 0 || size == 0) {
        return writeHeld(data, size, patience);
    }
    const long written = ::syscall(SYS_write, static_cast<int>(handle_), data, size);
    if (written > 0) {
        return static_cast<std::size_t>(written);
    }
    return writeRefused(data, size, patience, written);
}
#endif

}  // namespace morvanta
