// What a window manager asks of a client's windows, through Xlib (kept apart from Qt, whose
// names Xlib's macros would clash with).
#include "XWindowManager.h"

#include <chrono>
#include <memory>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>

namespace gangflur::e2e {

namespace {

// Sends messages to X windows and reads their properties, geometry and pixels, for tests that play
// the window manager's part. Each call from outside opens its own connection through Open and
// closes it when the TDisplay goes out of scope, so a caller passes just a display name and a
// window id. Open also installs a process-wide error handler, so a window that vanished shows up
// as a zero status or null result, which the functions turn into false, -1 or an empty value.
// Property does the reading for icons, frame extents and the window manager check, and
// ProtocolMessage builds the close and ping messages.
struct TCloseDisplay {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using TDisplay = std::unique_ptr<Display, TCloseDisplay>;

// A window can go away between being found and being sent a message; Xlib's own handler would
// end the test for that.
int IgnoreXError(Display* /*display*/, XErrorEvent* /*error*/) {
    // Xlib ignores this value; the failed call itself reports the trouble, by returning zero, null
    // or something other than Success.
    return 0;
}

// Gives null when the display cannot be opened, so callers test it before any Xlib call. The error
// handler belongs to the process, not to the connection, and stays in place after the display is
// closed.
TDisplay Open(const char* displayName) {
    XSetErrorHandler(IgnoreXError);
    return TDisplay(XOpenDisplay(displayName));
}

// A property of 32-bit items (which Xlib hands over as longs), up to `most` of them; empty
// where the window has none of that type.
std::vector<long> Property(Display* display, Window window, const char* name, Atom type,
                           long most) {
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::vector<long> items;
    // On a type mismatch Xlib still returns Success but hands over no items, so the result stays
    // empty. The length limit counts 32-bit units, and a longer property is cut there.
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, most, False, type,
                           &actual, &format, &count, &after, &data) == Success &&
        data != nullptr && format == 32) {
        const auto* values = reinterpret_cast<const long*>(data);
        // The items are copied out before XFree releases Xlib's buffer. They are read as longs,
        // which take 8 bytes each on 64-bit Linux although the property's format says 32.
        items.assign(values, values + count);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return items;
}

// The message is an array of longs: protocol atom, time stamp, window. The third value serves the
// ping, whose answer must name the window it speaks for.
XEvent ProtocolMessage(Display* display, Window window, const char* protocol, long stamp) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, protocol, False));
    event.xclient.data.l[1] = stamp;
    event.xclient.data.l[2] = static_cast<long>(window);
    return event;
}

} // namespace

bool SendCloseRequest(const char* displayName, unsigned long window) {
    const TDisplay display = Open(displayName);
    if (!display) {
        return false;
    }
    XEvent event = ProtocolMessage(display.get(), window, "WM_DELETE_WINDOW", CurrentTime);
    const Status sent = XSendEvent(display.get(), window, False, NoEventMask, &event);
    XFlush(display.get());
    // A nonzero status means only that the event was put into the request stream. If the window is
    // gone, the server's error comes later and lands in IgnoreXError.
    return sent != 0;
}

bool Ping(const char* displayName, unsigned long window, int timeoutMs) {
    const TDisplay display = Open(displayName);
    if (!display) {
        return false;
    }
    // The answer goes to the root window, to whoever listens for its structure events.
    const Window root = DefaultRootWindow(display.get());
    // Listening starts before the ping is sent, so even a very quick answer is not missed.
    XSelectInput(display.get(), root, StructureNotifyMask);
    static long stamp = 1;
    // Each ping in the process gets a fresh number, the first being 2, so a late answer to an
    // earlier ping that timed out is not taken for this one's.
    const long sentStamp = ++stamp;
    XEvent ping = ProtocolMessage(display.get(), window, "_NET_WM_PING", sentStamp);
    if (XSendEvent(display.get(), window, False, NoEventMask, &ping) == 0) {
        return false;
    }
    XFlush(display.get());

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        // The queue is emptied before poll, because events Xlib has already read no longer make
        // the socket readable. XPending does not block, and it keeps XNextEvent from blocking too.
        while (XPending(display.get()) > 0) {
            XEvent event;
            XNextEvent(display.get(), &event);
            if (event.type == ClientMessage && event.xclient.data.l[0] == ping.xclient.data.l[0] &&
                event.xclient.data.l[1] == sentStamp &&
                event.xclient.data.l[2] == static_cast<long>(window)) {
                return true;
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) {
            return false;
        }
        pollfd connection{ConnectionNumber(display.get()), POLLIN, 0};
        // The result is not needed: after data, a timeout or an interruption the loop looks at the
        // queue again and then at the deadline.
        poll(&connection, 1, static_cast<int>(left));
    }
}

TWindowClass WindowClass(const char* displayName, unsigned long window) {
    const TDisplay display = Open(displayName);
    XClassHint hint{};
    if (!display || XGetClassHint(display.get(), window, &hint) == 0) {
        return {};
    }
    // The strings are copied here, before the two XFree calls release Xlib's own.
    TWindowClass result{hint.res_name != nullptr ? hint.res_name : "",
                        hint.res_class != nullptr ? hint.res_class : ""};
    XFree(hint.res_name);
    XFree(hint.res_class);
    return result;
}

std::vector<std::pair<int, int>> IconSizes(const char* displayName, unsigned long window) {
    const TDisplay display = Open(displayName);
    if (!display) {
        return {};
    }
    // Width, height, then width x height pixels, image after image.
    const std::vector<long> items =
        Property(display.get(), window, "_NET_WM_ICON", XA_CARDINAL, 1L << 24);
    std::vector<std::pair<int, int>> sizes;
    // A 16 x 16 image followed by a 32 x 32 one: the first takes 2 + 256 items, so the second
    // starts at 258 and ends at 1284, the size of the list. A zero side or an image that runs past
    // the end stops the walk and keeps the sizes found so far.
    for (std::size_t at = 0; at + 2 <= items.size();) {
        const auto width = static_cast<std::size_t>(items[at]);
        const auto height = static_cast<std::size_t>(items[at + 1]);
        if (width == 0 || height == 0 || at + 2 + width * height > items.size()) {
            break;
        }
        sizes.emplace_back(static_cast<int>(width), static_cast<int>(height));
        at += 2 + width * height;
    }
    return sizes;
}

TFrontWindow FrontWindow(const char* displayName) {
    const TDisplay display = Open(displayName);
    if (!display) {
        return {};
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // Only direct children of the root are listed, so under a window manager that reparents
    // windows the result is the frame, not the client window inside it.
    if (XQueryTree(display.get(), DefaultRootWindow(display.get()), &root, &parent, &children,
                   &count) == 0) {
        return {};
    }
    TFrontWindow front;
    // The children come in stacking order, the topmost last.
    for (unsigned int i = count; i-- > 0 && front.id == 0;) {
        XWindowAttributes attributes;
        // A child destroyed since the query gives zero and is passed over, as are unmapped
        // windows, input-only windows, which show nothing, and windows only one pixel wide or
        // high.
        if (XGetWindowAttributes(display.get(), children[i], &attributes) != 0 &&
            attributes.map_state == IsViewable && attributes.c_class == InputOutput &&
            attributes.width > 1 && attributes.height > 1) {
            front = {children[i], attributes.x, attributes.y, attributes.width, attributes.height};
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return front;
}

TFrontWindow FramedGeometry(const char* displayName, unsigned long window) {
    const TDisplay display = Open(displayName);
    XWindowAttributes attributes;
    if (!display || XGetWindowAttributes(display.get(), window, &attributes) == 0) {
        return {};
    }
    int x = 0;
    int y = 0;
    Window child = 0;
    // The attributes' x and y are relative to the parent, which may be the window manager's frame,
    // so the window's own corner is translated to root coordinates instead.
    XTranslateCoordinates(display.get(), window, DefaultRootWindow(display.get()), 0, 0, &x, &y,
                          &child);
    TFrontWindow framed{window, x, y, attributes.width, attributes.height};
    // Left, right, top, bottom.
    const std::vector<long> frame =
        Property(display.get(), window, "_NET_FRAME_EXTENTS", XA_CARDINAL, 4);
    // With extents 1, 1, 20, 5, a 400 x 300 window at (100, 100) becomes 402 x 325 at (99, 80).
    if (frame.size() == 4) {
        framed.x -= static_cast<int>(frame[0]);
        framed.y -= static_cast<int>(frame[2]);
        framed.width += static_cast<int>(frame[0] + frame[1]);
        framed.height += static_cast<int>(frame[2] + frame[3]);
    }
    return framed;
}

bool WindowManagerRuns(const char* displayName) {
    const TDisplay display = Open(displayName);
    return display && Property(display.get(), DefaultRootWindow(display.get()),
                               "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, 1)
                              .size() == 1;
}

long PixelsOfColour(const char* displayName, unsigned long window, unsigned long rgb) {
    const TDisplay display = Open(displayName);
    XWindowAttributes attributes;
    if (!display || XGetWindowAttributes(display.get(), window, &attributes) == 0) {
        return -1;
    }
    // A window that is unmapped or partly off the screen makes the server refuse, which gives null
    // here. The pixels come over in one transfer, and the counting below runs on local memory.
    XImage* image = XGetImage(display.get(), window, 0, 0, attributes.width, attributes.height,
                              AllPlanes, ZPixmap);
    if (image == nullptr) {
        return -1;
    }
    // Only with this layout do the low 24 bits of a pixel read as 0xRRGGBB; the mask in the loop
    // drops the top byte, so 0xff102030 counts as 0x102030.
    if (image->bits_per_pixel != 32 || image->red_mask != 0xff0000UL ||
        image->green_mask != 0x00ff00UL || image->blue_mask != 0x0000ffUL) {
        XDestroyImage(image);
        return -1;
    }
    long count = 0;
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            count += (XGetPixel(image, x, y) & 0xffffffUL) == rgb ? 1 : 0;
        }
    }
    XDestroyImage(image);
    return count;
}

} // namespace gangflur::e2e
