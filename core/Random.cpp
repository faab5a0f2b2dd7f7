// The linear congruential generator and its seeding from the clock.
#include "core/Random.h"

#include <chrono>

#include "core/State.h"

namespace gangflur {

std::int32_t MillisecondsSinceMidnightUtc() {
    using namespace std::chrono;
    const auto now = time_point_cast<milliseconds>(system_clock::now());
    const auto sinceMidnight = now - floor<days>(now);
    return static_cast<std::int32_t>(sinceMidnight.count());
}

void SeedFromClock() {
    SeedValue = MillisecondsSinceMidnightUtc();
}

std::int32_t NextNumber(std::uint32_t n) {
    // The state wraps modulo 2^32 by definition: this is no overflow.
    const std::uint32_t state = static_cast<std::uint32_t>(SeedValue) * 134775813u + 1u;
    SeedValue = static_cast<std::int32_t>(state);
    return static_cast<std::int32_t>((static_cast<std::uint64_t>(state) * n) >> 32);
}

} // namespace gangflur
