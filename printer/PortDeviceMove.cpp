/*
 * A move hands the handle over and leaves the source closed, so only one object releases it.
 */
#include "printer/PortDevice.h"

#include <utility>

namespace morvanta {

PortDevice::PortDevice(PortDevice&& other) noexcept
    : handle_(std::exchange(other.handle_, invalid)) {}

PortDevice& PortDevice::operator=(PortDevice&& other) noexcept {
    // Moving an object to itself would otherwise release its own handle.
    if (this != &other) {
        release();
        handle_ = std::exchange(other.handle_, invalid);
    }
    return *this;
}

PortDevice::~PortDevice() { release(); }

}  // namespace morvanta
