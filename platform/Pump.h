// Letting the window process pending messages from inside a long command, and sleeping.
#pragma once

#include <climits>
#include <cstdint>
#include <functional>

namespace gangflur {

// Processes every pending window message, running whatever handlers they trigger: events the
// program has posted, timers, and input from the window system.
void ProcessPendingMessages();

// Delivers the events posted inside the program: queued commands, and repaint and layout
// requests; objects handed to deleteLater go under the same rules as in a whole processing. It
// neither asks the window system for input nor fires timers, and with nothing posted it costs
// a few tens of nanoseconds against a microsecond or more for a whole processing of messages.
void DeliverPostedEvents();

// Sleeps the given number of milliseconds (none for 0 or less).
void SleepMilliseconds(std::int32_t milliseconds);

// Replaces the sleep, for tests; an empty function restores the real one.
void SetSleepFunction(std::function<void(std::int32_t)> sleep);

// A steady clock in microseconds, for pacing a long command's pumps.
std::int64_t ClockMicroseconds();

// Replaces the clock, for tests; an empty function restores the real one.
void SetClockFunction(std::function<std::int64_t()> clock);

// The time between two frames of a screen with the given refresh rate, in microseconds; a
// rate that is not known counts as 60 Hz.
std::int64_t FrameInterval(double hertz);

// How often a command without pauses asks the window system for input, in microseconds.
// Window systems stamp input in whole milliseconds, so looking ten times a millisecond loses
// nothing a user, or the input's own time, could tell apart.
inline constexpr std::int64_t InputLookInterval = 100;

// Decides whether something done at most once an interval is due again, by the clock above.
class TPace {
public:
    explicit TPace(std::int64_t interval) : fInterval(interval) {}
    void SetInterval(std::int64_t interval) { fInterval = interval; }
    bool Due(std::int64_t now) const { return now - fLast >= fInterval; }
    void NoteDone(std::int64_t now) { fLast = now; }

private:
    std::int64_t fInterval;
    std::int64_t fLast = INT64_MIN / 2;
};

} // namespace gangflur
