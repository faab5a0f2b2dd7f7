// The linear congruential generator and its seeding from the clock.
#include "core/Random.h"

#include <array>
#include <chrono>

#include "core/State.h"

namespace gangflur {

std::int32_t MillisecondsSinceMidnightUtc() {
    using namespace std::chrono;
    const auto now = time_point_cast<milliseconds>(system_clock::now());
    // The system clock counts from a midnight UTC, so cutting off whole days leaves the time of
    // day, small enough for 32 bits.
    const auto sinceMidnight = now - floor<days>(now);
    return static_cast<std::int32_t>(sinceMidnight.count());
}

void SeedFromClock() {
    SeedValue = MillisecondsSinceMidnightUtc();
}

std::int32_t NextNumber(std::uint32_t n) {
    // The state wraps modulo 2^32 by definition: this is no overflow.
    const std::uint32_t state = TRandomJump::OneStep()(static_cast<std::uint32_t>(SeedValue));
    SeedValue = static_cast<std::int32_t>(state);
    // The high half of the 64-bit product is the scaled draw: state 2^31 with n = 100 gives 50.
    return static_cast<std::int32_t>((static_cast<std::uint64_t>(state) * n) >> 32);
}

TRandomJump TRandomJump::Steps(std::uint64_t steps) {
    TRandomJump result;
    TRandomJump power = OneStep();
    // Each set bit of the count adds its power of two: 5 steps are 1 + 4. Zero steps leave the
    // identity map.
    while (steps > 0) {
        if ((steps & 1u) != 0) {
            result = result.Then(power);
        }
        power = power.Then(power);
        steps >>= 1u;
    }
    return result;
}

std::span<const TRandomJump> JumpsAlongARow() {
    // Built on the first call and kept, so the returned span stays valid.
    static const std::array<TRandomJump, TGrid::Size> Jumps = [] {
        std::array<TRandomJump, TGrid::Size> jumps{};
        TRandomJump jump = TRandomJump::OneStep();
        for (TRandomJump& entry : jumps) {
            entry = jump;
            jump = jump.Then(TRandomJump::OneStep());
        }
        return jumps;
    }();
    return Jumps;
}

std::uint64_t DrawBelowBound(std::int32_t threshold) {
    // floor(state * 100 / 2^32) < t  exactly when  state < t * 2^32 / 100, rounded up.
    if (threshold <= 0) {
        return 0;
    }
    if (threshold >= 100) {
        // Above every 32-bit state, hence the 64-bit result.
        return std::uint64_t{1} << 32;
    }
    // Adding 99 rounds up: threshold 1 gives 42949673, and state 42949672 still draws 0.
    return ((static_cast<std::uint64_t>(threshold) << 32) + 99) / 100;
}

} // namespace gangflur
