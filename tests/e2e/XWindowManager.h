// What a window manager asks of a client's windows, through Xlib: to close, to answer a ping,
// and which window stands in front; and what a window shows.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace gangflur::e2e {

// Sends WM_DELETE_WINDOW to the window on that display; false when the display cannot be opened
// or the message not sent.
bool SendCloseRequest(const char* display, unsigned long window);

// Sends _NET_WM_PING to the window and waits for its answer, which its client gives only while
// its event loop runs; false when none came within the time.
bool Ping(const char* display, unsigned long window, int timeoutMs);

// The window's WM_CLASS: its instance and class names, "" and "" when it has none.
struct TWindowClass {
    std::string instance;
    std::string name;
};
TWindowClass WindowClass(const char* display, unsigned long window);

// The sizes of the images in the window's _NET_WM_ICON, as width x height; empty for none.
std::vector<std::pair<int, int>> IconSizes(const char* display, unsigned long window);

// The topmost mapped window on the screen, a popup menu included, and where it is.
struct TFrontWindow {
    unsigned long id = 0; // 0 when there is none
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
TFrontWindow FrontWindow(const char* display);

// Where the window stands on the screen with the frame its window manager put around it (its
// _NET_FRAME_EXTENTS), or the window alone where it has no frame; width 0 when it cannot be
// read.
TFrontWindow FramedGeometry(const char* display, unsigned long window);

// Whether a window manager that follows the desktop conventions runs on the display.
bool WindowManagerRuns(const char* display);

// How many pixels of the window show this colour (0xRRGGBB) on a 24-bit true-colour screen: a
// quick look at one window, where a screenshot of the whole screen takes the machine's time
// for a quarter of a second. Where another window covers it, that one's pixels count. -1 when
// the window cannot be read: not mapped, not wholly on the screen, or another kind of screen.
long PixelsOfColour(const char* display, unsigned long window, unsigned long rgb);

} // namespace gangflur::e2e
