// Letting the window process pending messages from inside a long command, and sleeping.
#pragma once

#include <climits>
#include <cstdint>
#include <functional>

namespace gangflur {

// Processes every pending window message, running whatever handlers they trigger.
void ProcessPendingMessages();

// Sleeps the given number of milliseconds (none for 0 or less).
void SleepMilliseconds(std::int32_t milliseconds);

// Replaces the sleep, for tests; an empty function restores the real one.
void SetSleepFunction(std::function<void(std::int32_t)> sleep);

// A steady clock in milliseconds, for pacing the screen's frames.
std::int64_t ClockMilliseconds();

// Replaces the clock, for tests; an empty function restores the real one.
void SetClockFunction(std::function<std::int64_t()> clock);

// Decides when a long command's next frame is due: at most one a display frame.
class TFramePacer {
public:
    // The time between frames: a display frame of the given refresh rate, 60 Hz when it is
    // not known.
    void SetRefreshRate(double hertz);
    // Whether a frame interval has passed since the last frame shown.
    bool FrameDue() const;
    void NoteFrameShown();

private:
    std::int64_t fInterval = 16;
    std::int64_t fLastFrame = INT64_MIN / 2;
};

} // namespace gangflur
