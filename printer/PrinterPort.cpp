/*
 * Collects bytes in buffer_ and hands them to the device when the buffer fills and at the end of
 * each write call, so none wait between calls. Writing and closing need an open device and throw
 * FileNotOpen without one.
 */
#include "printer/PrinterPort.h"

#include "printer/IoError.h"

#include <utility>

namespace morvanta {

PrinterPort::PrinterPort(std::string deviceName) : deviceName_(std::move(deviceName)) {}

void PrinterPort::open() {
    // Assigning an empty device releases one still open before the name is opened again; if that
    // opening fails, the port stays closed.
    device_ = PortDevice();
    buffered_ = 0;
    device_ = PortDevice::open(deviceName_);
}

void PrinterPort::writeByte(std::uint8_t byte) {
    requireOpen();
    put(static_cast<char>(byte));
    flush();
}

void PrinterPort::writeBytes(std::string_view bytes) {
    requireOpen();
    for (char byte : bytes) {
        put(byte);
    }
    flush();
}

void PrinterPort::close() {
    requireOpen();
    flush();
    device_.close();
}

void PrinterPort::put(char byte) {
    buffer_[buffered_++] = byte;
    // Flushing at once when full keeps the next put inside the buffer.
    if (buffered_ == buffer_.size()) {
        flush();
    }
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
