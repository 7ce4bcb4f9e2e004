#include "printer/PrinterPort.h"

#include "printer/IoError.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace morvanta {

PrinterPort::PrinterPort(std::string deviceName) : deviceName_(std::move(deviceName)) {}

void PrinterPort::open() {
    device_ = PortDevice();
    buffered_ = 0;
    device_ = PortDevice::open(deviceName_);
}

void PrinterPort::writeByte(std::uint8_t byte) {
    requireOpen();
    buffer_[buffered_++] = static_cast<char>(byte);
    flush();
}

void PrinterPort::writeBytes(std::string_view bytes) {
    requireOpen();
    while (!bytes.empty()) {
        std::size_t room = std::min(bytes.size(), buffer_.size() - buffered_);
        std::memcpy(buffer_.data() + buffered_, bytes.data(), room);
        buffered_ += room;
        bytes.remove_prefix(room);
        if (buffered_ == buffer_.size()) {
            flush();
        }
    }
    flush();
}

void PrinterPort::close() {
    requireOpen();
    flush();
    device_.close();
}

void PrinterPort::flush() {
    // A failed write loses what was buffered, as the device never took it.
    std::size_t size = std::exchange(buffered_, 0);
    device_.write(buffer_.data(), size);
}

void PrinterPort::requireOpen() const {
    if (!device_.isOpen()) {
        throw IoError(io_code::FileNotOpen);
    }
}

}  // namespace morvanta
