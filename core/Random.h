// The program's one pseudo-random source: a 32-bit linear congruential generator.
#pragma once

#include <cstdint>
#include <span>

namespace gangflur {

// Milliseconds since midnight UTC by the system clock, 0..86,399,999.
std::int32_t MillisecondsSinceMidnightUtc();

// SeedValue := milliseconds since midnight UTC.
void SeedFromClock();

// Advances SeedValue by one step and scales the new state to 0..n-1 (0 for n = 0).
std::int32_t NextNumber(std::uint32_t n);

// One step of the generator: state * RandomMultiplier + 1, modulo 2^32.
inline constexpr std::uint32_t RandomMultiplier = 134775813u;

// The generator run a fixed number of steps, as the affine map it makes of the state.
struct TRandomJump {
    std::uint32_t multiplier = 1;
    std::uint32_t increment = 0;

    // The map that runs this one, then `next`.
    constexpr TRandomJump Then(TRandomJump next) const {
        return {next.multiplier * multiplier, next.multiplier * increment + next.increment};
    }
    constexpr std::uint32_t operator()(std::uint32_t state) const {
        return multiplier * state + increment;
    }

    static constexpr TRandomJump OneStep() { return {RandomMultiplier, 1u}; }
    // `steps` steps at once, composed by squaring.
    static TRandomJump Steps(std::uint64_t steps);
};

// The jumps of 1 to TGrid::Size steps: entry i runs the generator i + 1 steps, the states of a
// row's draws from the state before them.
std::span<const TRandomJump> JumpsAlongARow();

// NextNumber(100) < threshold, told from the new state alone: the draw is below the threshold
// exactly when the state is below this bound (signed: a threshold of 0 or less never holds).
std::uint64_t DrawBelowBound(std::int32_t threshold);

} // namespace gangflur
