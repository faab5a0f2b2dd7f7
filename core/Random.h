// The program's one pseudo-random source: a 32-bit linear congruential generator.
#pragma once

#include <cstdint>

namespace gangflur {

// Milliseconds since midnight UTC by the system clock, 0..86,399,999.
std::int32_t MillisecondsSinceMidnightUtc();

// SeedValue := milliseconds since midnight UTC.
void SeedFromClock();

// Advances SeedValue by one step and scales the new state to 0..n-1 (0 for n = 0).
std::int32_t NextNumber(std::uint32_t n);

} // namespace gangflur
