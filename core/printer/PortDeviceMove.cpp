/*
 * Moves an open device between PortDevice objects: the source keeps the invalid handle, so its own
 * release closes nothing.
 */
#include "printer/PortDevice.h"

#include <utility>

namespace morvanta {

PortDevice::PortDevice(PortDevice&& other) noexcept
    : handle_(std::exchange(other.handle_, invalid)),
      name_(std::move(other.name_)),
      kind_(other.kind_),
      writeSignal_(other.writeSignal_),
      terminal_(std::move(other.terminal_)) {}

PortDevice& PortDevice::operator=(PortDevice&& other) noexcept {
    if (this != &other) {
        // The old device goes first, so that its terminal settings are put back through its own
        // handle while that is still open.
        release();
        handle_ = std::exchange(other.handle_, invalid);
        name_ = std::move(other.name_);
        kind_ = other.kind_;
        writeSignal_ = other.writeSignal_;
        terminal_ = std::move(other.terminal_);
    }
    return *this;
}

PortDevice::~PortDevice() { release(); }

}  // namespace morvanta
