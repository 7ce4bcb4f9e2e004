/*
 * Takes a snapshot of an X window and reduces it to one gray byte a pixel. The constructor does
 * all the X work, so later queries read the stored array and do not follow changes in the window.
 * Pixels are stored row by row, the order in which grayAt indexes them.
 */
#include "app/support/WindowPixels.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace morvanta::test {

WindowPixels::WindowPixels(const std::string& windowId) {
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) {
        throw std::runtime_error("no X display");
    }
    const auto window = static_cast<Window>(std::stoul(windowId));
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display.get(), window, &attributes)) {
        throw std::runtime_error("no window " + windowId);
    }
    // XDestroyImage is a macro.
    const auto destroy = [](XImage* image) { XDestroyImage(image); };
    const std::unique_ptr<XImage, decltype(destroy)> image(
        XGetImage(display.get(), window, 0, 0, static_cast<unsigned>(attributes.width),
                  static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap),
        destroy);
    if (!image) {
        throw std::runtime_error("window " + windowId + " cannot be read");
    }
    width_ = attributes.width;
    height_ = attributes.height;
    gray_.reserve(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const unsigned long pixel = XGetPixel(image.get(), x, y);
            const auto channel = [&](unsigned long mask) {
                // mask & ~(mask << 1) is the mask's lowest bit, so dividing by it shifts the
                // channel down: pixel 0x123456 under mask 0xFF00 gives 0x3400 / 0x100 = 0x34.
                const unsigned long shifted = (pixel & mask) / (mask & ~(mask << 1));
                // Scales by the channel's own maximum: in a five-bit channel 31 becomes 255 and 16
                // becomes 131.
                return static_cast<int>(shifted * 255 / (mask / (mask & ~(mask << 1))));
            };
            const int red = channel(image->red_mask);
            const int green = channel(image->green_mask);
            const int blue = channel(image->blue_mask);
            // The weights add up to 32, so white stays 255.
            gray_.push_back(static_cast<unsigned char>((red * 11 + green * 16 + blue * 5) / 32));
        }
    }
}

// Right and bottom are exclusive. The rectangle is clipped to the window, so one wholly outside
// gives 0.
int WindowPixels::inkIn(int left, int top, int right, int bottom) const {
    int ink = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, height_); ++y) {
        for (int x = std::max(left, 0); x < std::min(right, width_); ++x) {
            ink += grayAt(x, y) < 128;
        }
    }
    return ink;
}

}  // namespace morvanta::test
