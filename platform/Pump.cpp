// Letting the window process pending messages from inside a long command, and sleeping.
#include "platform/Pump.h"

#include <chrono>
#include <thread>

#include <QCoreApplication>

namespace gangflur {

namespace {
std::function<void(std::int32_t)> gSleepFunction;
}

void ProcessPendingMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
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

} // namespace gangflur
