// Letting the window process pending messages from inside a long command, and sleeping.
#include "platform/Pump.h"

#include <chrono>
#include <thread>

#include <QCoreApplication>
#include <QtGlobal>

#ifdef Q_OS_WASM
#include <emscripten.h>
#endif

#include "platform/Termination.h"

namespace gangflur {

namespace {
std::function<void(std::int32_t)> gSleepFunction;
std::function<std::int64_t()> gClockFunction;
} // namespace

void ProcessPendingMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void DeliverPostedEvents() {
    QCoreApplication::sendPostedEvents();
}

void SleepMilliseconds(std::int32_t milliseconds) {
    if (gSleepFunction) {
        gSleepFunction(milliseconds);
        return;
    }
    if (milliseconds > 0) {
#ifdef Q_OS_WASM
        // Without threads a sleep of the thread would stop the page; this one hands control
        // back to the browser until the time is over.
        emscripten_sleep(static_cast<unsigned int>(milliseconds));
#else
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
#endif
    }
}

void SetSleepFunction(std::function<void(std::int32_t)> sleep) {
    gSleepFunction = std::move(sleep);
}

std::int64_t ClockMicroseconds() {
    if (gClockFunction) {
        return gClockFunction();
    }
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void SetClockFunction(std::function<std::int64_t()> clock) {
    gClockFunction = std::move(clock);
}

std::int64_t FrameInterval(double hertz) {
    // Rates below 30 Hz are taken for unknown: a search is to look animated.
    const double rate = hertz >= 30 && hertz <= 1000 ? hertz : 60;
    return static_cast<std::int64_t>(1000000 / rate);
}

TPacedPump::TPacedPump(std::function<void()> show, std::function<double()> refreshRate)
    : fShow(std::move(show)), fRefreshRate(std::move(refreshRate)) {}

void TPacedPump::ProcessMessages() {
    if (ApplicationTerminated()) {
        return;
    }
    const std::int64_t now = ClockMicroseconds();
    const bool paused = fPausedSincePump;
    fPausedSincePump = false;
    if (paused || fFrames.Due(now)) {
        ShowNow();
    }
    if (paused || fInputLooks.Due(now)) {
        ProcessPendingMessages();
        // Noted when the processing ends, so that what ran inside it (a repaint, a dialog, a
        // whole nested command) does not count as time between two looks.
        fInputLooks.NoteDone(ClockMicroseconds());
    } else {
        DeliverPostedEvents();
    }
}

void TPacedPump::Sleep(std::int32_t milliseconds) {
    if (!ApplicationTerminated()) {
        fPausedSincePump = fPausedSincePump || milliseconds > 0;
        SleepMilliseconds(milliseconds);
    }
}

void TPacedPump::ShowNow() {
    fShow();
    // The window's screen may have changed since the last frame.
    fFrames.SetInterval(FrameInterval(fRefreshRate()));
    fFrames.NoteDone(ClockMicroseconds());
}

} // namespace gangflur
