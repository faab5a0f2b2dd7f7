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

// A window's pumps and pauses during a long command. A search without pauses makes millions of
// steps a second; a screen shows sixty frames, and input is stamped in whole milliseconds. So
// every pump delivers what the program has posted to itself, a queued command at the step it
// was queued, but the board reaches the screen once a display frame and the window system is
// asked for input once an input look interval. After a pause every step is shown and looks for
// input, as the pause is there to watch it. Once the program is ending (its main window
// closed), pumps and pauses do nothing: a running command finishes at full speed.
class TPacedPump {
public:
    // `show` brings what was painted since the last frame to the screen; `refreshRate` is the
    // rate of the screen the window stands on now (0 where it is not known).
    TPacedPump(std::function<void()> show, std::function<double()> refreshRate);

    void ProcessMessages();
    void Sleep(std::int32_t milliseconds);
    // Shows the board at once, and counts that as the frame.
    void ShowNow();

private:
    std::function<void()> fShow;
    std::function<double()> fRefreshRate;
    TPace fFrames{FrameInterval(0)};
    TPace fInputLooks{InputLookInterval};
    bool fPausedSincePump = false; // a pause of the running command since the last pump
};

} // namespace gangflur
