// What the window manager will put around a window before it has shown it, asked of the
// window manager itself (X11's _NET_REQUEST_FRAME_EXTENTS).
#pragma once

#include <optional>

namespace gangflur {

// The frame in the display's pixels: left, top (the title bar), right and bottom.
struct TFrameExtents {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Asks the window manager of the toolkit's X display (Xlib's Display, as the toolkit hands it
// over) which frame it will give the window (an X window id, not mapped yet) and waits a
// moment for the answer. No window manager that follows the desktop conventions: a frame of
// nothing, as nothing will frame it. Nothing known (another platform, no answer in time):
// std::nullopt. Of the toolkit's display it reads only the name, and it talks through a
// connection of its own: it may run on any thread.
std::optional<TFrameExtents> AskFrameExtents(void* toolkitDisplay, unsigned long window);

// The frame the window manager gave the window, as it announces it on the window
// (_NET_FRAME_EXTENTS), in the display's pixels; std::nullopt where it says nothing.
std::optional<TFrameExtents> ReadFrameExtents(void* toolkitDisplay, unsigned long window);

} // namespace gangflur
