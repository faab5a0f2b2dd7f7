// The random source reproduces its sequences exactly and seeds from the UTC time of day.
#include <chrono>
#include <ctime>
#include <vector>

#include <gtest/gtest.h>

#include "core/Random.h"
#include "core/State.h"

namespace gangflur {
namespace {

struct TSequenceCase {
    std::uint32_t seed;
    std::vector<std::int32_t> draws;        // NextNumber(100), one after another
    std::vector<std::uint32_t> statesAfter; // SeedValue after each draw; empty: not checked
};

void PrintTo(const TSequenceCase& c, std::ostream* out) {
    *out << "seed " << c.seed;
}

class RandomSequence : public ::testing::TestWithParam<TSequenceCase> {};

TEST_P(RandomSequence, DrawsAndStatesMatch) {
    const TSequenceCase& sequence = GetParam();
    SeedValue = static_cast<std::int32_t>(sequence.seed);
    for (std::size_t i = 0; i < sequence.draws.size(); ++i) {
        EXPECT_EQ(NextNumber(100), sequence.draws[i]) << "draw " << i;
        if (!sequence.statesAfter.empty()) {
            EXPECT_EQ(static_cast<std::uint32_t>(SeedValue), sequence.statesAfter[i])
                << "state after draw " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(KnownSeeds, RandomSequence,
                         ::testing::Values(TSequenceCase{0,
                                                         {0, 3, 86, 20, 27},
                                                         {0x00000001, 0x08088406, 0xDC6DAC1F,
                                                          0x33DC589C, 0x45DE2B0D}},
                                           TSequenceCase{0x84BC5400, {32, 56, 30, 60, 61}, {}}));

TEST(Random, EveryCallAdvancesOnceWhateverTheRange) {
    SeedValue = 0;
    EXPECT_EQ(NextNumber(0), 0);
    EXPECT_EQ(static_cast<std::uint32_t>(SeedValue), 0x00000001u);
    // The full range: the result is the new state itself.
    EXPECT_EQ(static_cast<std::uint32_t>(NextNumber(0xFFFFFFFFu)), 0x08088405u);
    EXPECT_EQ(static_cast<std::uint32_t>(SeedValue), 0x08088406u);
}

// The time of day from the C runtime's calendar, on every platform.
std::int64_t UtcMillisecondsFromCRuntime() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const std::tm parts = *std::gmtime(&seconds);
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    return ((std::int64_t{parts.tm_hour} * 60 + parts.tm_min) * 60 + parts.tm_sec) * 1000 +
           milliseconds;
}

TEST(Random, SeedFromClockIsTheUtcTimeOfDayInMilliseconds) {
    const std::int64_t before = UtcMillisecondsFromCRuntime();
    SeedFromClock();
    const std::int64_t after = UtcMillisecondsFromCRuntime();
    EXPECT_GE(SeedValue, 0);
    EXPECT_LT(SeedValue, 86'400'000);
    if (after >= before) { // not across midnight
        EXPECT_GE(SeedValue, before);
        EXPECT_LE(SeedValue, after);
    }
}

} // namespace
} // namespace gangflur
