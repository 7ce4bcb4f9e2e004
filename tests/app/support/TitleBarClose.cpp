/*
 * Sends a window the WM_DELETE_WINDOW client message over a short-lived X connection of its own.
 */
#include "app/support/TitleBarClose.h"

#include <X11/Xlib.h>

#include <stdexcept>

namespace morvanta::test {

void closeByTitleBar(const std::string& windowId) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        throw std::runtime_error("no X display");
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = static_cast<Window>(std::stoul(windowId));
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    // Format 32 makes the server read the payload as longs, hence data.l below.
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the event goes to the client that created the window.
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
}

}  // namespace morvanta::test
