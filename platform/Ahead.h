// Work a window's start does beside the window's own thread, begun early and awaited where its
// result is needed.
#pragma once

#include <future>

#include <QtGlobal>

namespace gangflur {

// How such work is launched: on a thread of its own where the toolkit has threads (and where
// none can be had, where it is awaited); in a page of the browser, which has none, where it is
// awaited. A thread asked for there would never run, and its awaiting would never end.
#if QT_CONFIG(thread)
inline constexpr std::launch AheadLaunch = std::launch::async | std::launch::deferred;
#else
inline constexpr std::launch AheadLaunch = std::launch::deferred;
#endif

} // namespace gangflur
