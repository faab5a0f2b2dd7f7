// The close request a window manager's close button sends, through Xlib (kept apart from Qt,
// whose names Xlib's macros would clash with).
#include "XClose.h"

#include <X11/Xlib.h>

namespace gangflur::e2e {

bool SendCloseRequest(const char* displayName, unsigned long window) {
    Display* display = XOpenDisplay(displayName);
    if (display == nullptr) {
        return false;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    return sent != 0;
}

} // namespace gangflur::e2e
