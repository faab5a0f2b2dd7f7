// Letting the window process pending messages from inside a long command, and sleeping.
#include "platform/Pump.h"

#include <chrono>
#include <thread>

#include <QCoreApplication>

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
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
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

} // namespace gangflur
