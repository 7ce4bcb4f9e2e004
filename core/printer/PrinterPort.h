#pragma once

#include "printer/PortDevice.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace morvanta {

// The one channel to the printer. Each command opens it, writes and closes
// it. Every operation ends with its bytes handed to the device, so they are
// on their way to the printer before the next operation or dialog begins;
// a failure throws IoError.
class PrinterPort {
public:
    explicit PrinterPort(std::string deviceName);

    // Opens the device afresh, whatever state a failed command left behind.
    void open();
    void writeByte(std::uint8_t byte);
    void writeBytes(std::string_view bytes);
    void close();

    const std::string& deviceName() const noexcept { return deviceName_; }

private:
    void flush();
    void requireOpen() const;

    std::string deviceName_;
    PortDevice device_;
    std::array<char, 128> buffer_{};
    std::size_t buffered_ = 0;
};

}  // namespace morvanta
