// The perfect-maze generators' own random source: PCG32 with its own bounded draw, so that a
// generator, a seed and a size give the same maze on every system and in every later version.
#pragma once

#include <cstdint>

namespace gangflur {

class TMazeRandom {
public:
    explicit TMazeRandom(std::uint32_t seed);

    // The next 32 random bits. Here, not in the source file, so that a generator's loop does
    // not call out for each of its draws.
    std::uint32_t Next() {
        const std::uint64_t old = fState;
        fState = old * 6364136223846793005ULL + fIncrement;
        const auto xorShifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
        const auto rotation = static_cast<std::uint32_t>(old >> 59U);
        return (xorShifted >> rotation) | (xorShifted << ((32U - rotation) & 31U));
    }
    // 0..bound-1, every value equally likely (0 for a bound of 0).
    std::uint32_t Below(std::uint32_t bound) {
        if (bound - 1 < 4) [[likely]] {
            // The 1 to 4 neighbours a maze draws from, without a division: for 3 the last
            // stretch is the single draw 0, for 1, 2 and 4 there is none, and the rest of a
            // power of two is a mask.
            const std::uint32_t threshold = bound == 3 ? 1 : 0;
            std::uint32_t draw = Next();
            while (draw < threshold) {
                draw = Next();
            }
            return bound == 3 ? draw % 3 : draw & (bound - 1);
        }
        return BelowAny(bound);
    }
    // true or false, half and half.
    bool Coin() { return (Next() >> 31) != 0; }

private:
    std::uint32_t BelowAny(std::uint32_t bound);

    std::uint64_t fState = 0;
    std::uint64_t fIncrement = 0;
};

} // namespace gangflur
