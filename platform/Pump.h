// Letting the window process pending messages from inside a long command, and sleeping.
#pragma once

#include <cstdint>
#include <functional>

namespace gangflur {

// Processes every pending window message, running whatever handlers they trigger.
void ProcessPendingMessages();

// Sleeps the given number of milliseconds (none for 0 or less).
void SleepMilliseconds(std::int32_t milliseconds);

// Replaces the sleep, for tests; an empty function restores the real one.
void SetSleepFunction(std::function<void(std::int32_t)> sleep);

} // namespace gangflur
