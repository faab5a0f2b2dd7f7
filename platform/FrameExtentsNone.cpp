// What the window manager will put around a window before it has shown it: on platforms without
// X11 the toolkit knows it itself once the window exists, or nobody knows it beforehand.
#include "platform/FrameExtents.h"

namespace gangflur {

std::optional<TFrameExtents> AskFrameExtents(void* /*toolkitDisplay*/, unsigned long /*window*/) {
    return std::nullopt;
}

std::optional<TFrameExtents> ReadFrameExtents(void* /*toolkitDisplay*/, unsigned long /*window*/) {
    return std::nullopt;
}

} // namespace gangflur
