#pragma once

#include <string>
#include <vector>

namespace morvanta::test {

// A window as the X server shows it, in gray levels 0 (black) to 255.
class WindowPixels {
public:
    // Reads the window `windowId` (as xdotool names it) on the display
    // named in DISPLAY.
    explicit WindowPixels(const std::string& windowId);

    int width() const { return width_; }
    int height() const { return height_; }
    int grayAt(int x, int y) const { return gray_[static_cast<std::size_t>(y) * width_ + x]; }

    // How many pixels of the rectangle are darker than mid-gray: the ink of
    // text drawn there.
    int inkIn(int left, int top, int right, int bottom) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<unsigned char> gray_;
};

}  // namespace morvanta::test
