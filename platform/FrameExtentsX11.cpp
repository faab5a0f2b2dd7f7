// What the window manager will put around a window before it has shown it, asked of the
// window manager itself (X11's _NET_REQUEST_FRAME_EXTENTS). Through a connection of its own, so
// that nothing here meets the toolkit's own traffic with the display; kept apart from Qt, whose
// names Xlib's macros would clash with.
#include "platform/FrameExtents.h"

#include <cerrno>
#include <chrono>
#include <memory>
#include <vector>

#include <poll.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace gangflur {

namespace {

struct TCloseDisplay {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

struct TFreeX {
    void operator()(unsigned char* data) const { XFree(data); }
};
using TXData = std::unique_ptr<unsigned char, TFreeX>;

// A window found gone between two requests is no reason to end the program.
int IgnoreXError(Display* /*display*/, XErrorEvent* /*error*/) {
    return 0;
}

// The property's values as 32-bit numbers (which Xlib hands over as longs), or none.
std::optional<std::vector<long>> Cardinals(Display* display, Window window, Atom property,
                                           Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* raw = nullptr;
    const int status = XGetWindowProperty(display, window, property, 0, 1024, False, type,
                                          &actualType, &format, &count, &remaining, &raw);
    const TXData data(raw);
    if (status != Success || actualType != type || format != 32 || data == nullptr) {
        return std::nullopt;
    }
    const auto* values = reinterpret_cast<const long*>(data.get());
    return std::vector<long>(values, values + count);
}

// Whether a window manager that follows the desktop conventions runs, and takes this request.
enum class TManager { Absent, WithoutRequest, WithRequest };

TManager Manager(Display* display, Window root, Atom request) {
    const auto check = Cardinals(
        display, root, XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False), XA_WINDOW);
    if (!check || check->empty()) {
        return TManager::Absent;
    }
    const auto supported =
        Cardinals(display, root, XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM);
    if (supported) {
        for (const long atom : *supported) {
            if (static_cast<Atom>(atom) == request) {
                return TManager::WithRequest;
            }
        }
    }
    return TManager::WithoutRequest;
}

// The window's _NET_FRAME_EXTENTS (left, right, top, bottom), or none.
std::optional<TFrameExtents> Extents(Display* display, Window window, Atom extents) {
    const auto values = Cardinals(display, window, extents, XA_CARDINAL);
    if (!values || values->size() != 4) {
        return std::nullopt;
    }
    return TFrameExtents{static_cast<int>((*values)[0]), static_cast<int>((*values)[2]),
                         static_cast<int>((*values)[1]), static_cast<int>((*values)[3])};
}

// Waits until the connection has events, or the deadline passes, and takes them: false when
// the deadline passed first.
bool WaitForEvents(Display* display, std::chrono::steady_clock::time_point deadline) {
    while (XPending(display) == 0) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd connection{.fd = ConnectionNumber(display), .events = POLLIN, .revents = 0};
        if (poll(&connection, 1, static_cast<int>(left.count())) < 0 && errno != EINTR) {
            return false;
        }
    }
    while (XPending(display) > 0) {
        XEvent event{};
        XNextEvent(display, &event);
    }
    return true;
}

Display* OwnConnection(void* toolkitDisplay) {
    return toolkitDisplay != nullptr
               ? XOpenDisplay(DisplayString(static_cast<Display*>(toolkitDisplay)))
               : nullptr;
}

} // namespace

std::optional<TFrameExtents> ReadFrameExtents(void* toolkitDisplay, unsigned long window) {
    const auto previous = XSetErrorHandler(IgnoreXError);
    const std::unique_ptr<Display, TCloseDisplay> display(OwnConnection(toolkitDisplay));
    std::optional<TFrameExtents> answer;
    if (display) {
        answer =
            Extents(display.get(), window, XInternAtom(display.get(), "_NET_FRAME_EXTENTS", False));
    }
    XSetErrorHandler(previous);
    return answer;
}

std::optional<TFrameExtents> AskFrameExtents(void* toolkitDisplay, unsigned long window) {
    const auto previous = XSetErrorHandler(IgnoreXError);
    const std::unique_ptr<Display, TCloseDisplay> display(OwnConnection(toolkitDisplay));
    std::optional<TFrameExtents> answer;
    if (display) {
        Display* const x = display.get();
        const Window root = DefaultRootWindow(x);
        const Atom request = XInternAtom(x, "_NET_REQUEST_FRAME_EXTENTS", False);
        const Atom extents = XInternAtom(x, "_NET_FRAME_EXTENTS", False);
        switch (Manager(x, root, request)) {
        case TManager::Absent:
            answer = TFrameExtents{};
            break;
        case TManager::WithoutRequest:
            break;
        case TManager::WithRequest: {
            // The answer comes as a change of the window's property: this connection hears of
            // the window's property changes from before the request on.
            XSelectInput(x, window, PropertyChangeMask);
            XEvent event{};
            event.xclient.type = ClientMessage;
            event.xclient.window = window;
            event.xclient.message_type = request;
            event.xclient.format = 32;
            XSendEvent(x, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
            XFlush(x);
            // A window manager answers within a millisecond or so; one that is busy is not
            // waited for long, the window is fitted again once it is framed.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
            answer = Extents(x, window, extents);
            while (!answer && WaitForEvents(x, deadline)) {
                answer = Extents(x, window, extents);
            }
            break;
        }
        }
    }
    XSetErrorHandler(previous);
    return answer;
}

} // namespace gangflur
