// The perfect-maze generators' own random source: PCG32 (XSH RR) with its own bounded draw.
#include "core/MazeRandom.h"

namespace gangflur {

// The seed goes through the generator's own seeding: the stream and the state both come from
// it, so that seeds next to each other start far apart.
TMazeRandom::TMazeRandom(std::uint32_t seed)
    : fIncrement((static_cast<std::uint64_t>(seed) << 1) | 1U) {
    Next();
    fState += 0x853C49E6748FEA9BULL ^ (static_cast<std::uint64_t>(seed) << 32);
    Next();
}

std::uint32_t TMazeRandom::BelowAny(std::uint32_t bound) {
    if (bound == 0) {
        return 0;
    }
    // Draws that fall into the incomplete last stretch of 2^32 are drawn again.
    const std::uint32_t threshold = (0U - bound) % bound;
    for (;;) {
        const std::uint32_t draw = Next();
        if (draw >= threshold) {
            return draw % bound;
        }
    }
}

} // namespace gangflur
