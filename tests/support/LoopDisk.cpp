/*
 * Binds an image file to a free loop device on construction and unbinds it on destruction. The
 * device number and path are set together after a successful bind, so a failure at an earlier step
 * leaves the path empty instead of throwing.
 */
#include "support/LoopDisk.h"

#include <cerrno>
#include <fcntl.h>
#include <linux/loop.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace morvanta::test {

LoopDisk::LoopDisk(const std::string& image) {
    int control = ::open("/dev/loop-control", O_RDWR | O_CLOEXEC);
    int backing = ::open(image.c_str(), O_RDWR | O_CLOEXEC);
    // Others may take the free device first; then the next one is asked for.
    for (int attempt = 0; control >= 0 && backing >= 0 && attempt < 20 && device_ < 0; ++attempt) {
        int number = ::ioctl(control, LOOP_CTL_GET_FREE);
        if (number < 0) {
            break;
        }
        std::string path = "/dev/loop" + std::to_string(number);
        int device = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        if (device >= 0 && ::ioctl(device, LOOP_SET_FD, backing) == 0) {
            device_ = device;
            path_ = path;
        } else if (device >= 0) {
            ::close(device);
        }
    }
    // The bound device keeps its own reference to the image, so this descriptor is no longer
    // needed.
    if (backing >= 0) {
        ::close(backing);
    }
    if (control >= 0) {
        ::close(control);
    }
}

LoopDisk::~LoopDisk() {
    // Unbinding goes through the device's descriptor, so it comes before the close.
    if (device_ >= 0) {
        ::ioctl(device_, LOOP_CLR_FD, 0);
        ::close(device_);
    }
}

}  // namespace morvanta::test
