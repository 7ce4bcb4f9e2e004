#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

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

    // Write access only, others may still read, create-or-truncate.
    static PortDevice open(const std::string& name);

    // Hands all `size` bytes to the device before returning.
    void write(const char* data, std::size_t size);
    void close();
    bool isOpen() const noexcept { return handle_ != invalid; }

private:
    static constexpr std::intptr_t invalid = -1;
    explicit PortDevice(std::intptr_t handle) noexcept : handle_(handle) {}
    void release() noexcept;

    // A file descriptor on POSIX, a HANDLE on Windows.
    std::intptr_t handle_ = invalid;
};

}  // namespace morvanta
