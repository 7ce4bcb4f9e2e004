#pragma once

#include <string>

namespace morvanta::test {

// Asks the X window `windowId` (as xdotool names it) on the display named
// in DISPLAY to close, as a window manager does when its title bar's close
// button is clicked. xdotool can only destroy a window, which asks nothing.
void closeByTitleBar(const std::string& windowId);

}  // namespace morvanta::test
