// The fast random labyrinth against the attempt-by-attempt reference: the same attempts, the same
// state at every message pump, the same end, over many random configurations.
#include <cstdlib>
#include <functional>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "core/Commands.h"
#include "core/Editing.h"
#include "core/Generation.h"
#include "core/Search.h"
#include "support/PlainLabyrinth.h"
#include "support/RecordingHost.h"

namespace gangflur {
namespace {

using testing::PlainRandomLabyrinthCommand;
using testing::TRecordingHost;

// What anything run at a pump, or the user afterwards, can see.
struct TSnapshot {
    std::int32_t maxRow, maxCol, fieldSize;
    std::uint64_t store; // a hash of every cell of the store, the board's and the rest
    std::string caption;
    std::int32_t seedValue, wallPercent, stepCount, delay;
    std::string lastMazeInfo;

    // Equality compares member by member, so one EXPECT_EQ on two snapshots covers the board size,
    // the cells, the caption, the counters and the info text at once.
    bool operator==(const TSnapshot&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TSnapshot& s) {
    return out << s.maxRow << "x" << s.maxCol << " fs " << s.fieldSize << " store " << s.store
               << " caption '" << s.caption << "' seed " << s.seedValue << " percent "
               << s.wallPercent << " steps " << s.stepCount << " delay " << s.delay << " info '"
               << s.lastMazeInfo << "'";
}

// The globals are read at the moment of the call. The hash runs over the whole store in row order,
// beyond MaxRow and MaxCol too, so a stray write outside the board also makes two snapshots
// differ.
TSnapshot Snap(const TRecordingHost& host) {
    std::uint64_t hash = 1469598103934665603ull;
    for (std::int32_t row = 0; row < TGrid::Size; ++row) {
        for (const TCellState cell : Grid.Row(row)) {
            hash = (hash ^ cell) * 1099511628211ull;
        }
    }
    return {MaxRow,    MaxCol,      FieldSize, hash,  host.caption,
            SeedValue, WallPercent, StepCount, Delay, LastMazeInfo};
}

// MakeConfig casts a number from 0 to 8 to this type, so a new action needs a wider range there
// and a case in Run.
enum class TAction { None, Stop, Settings, Percent, Seed, Example, Click, Nested, Search };

// The tests below fill this by position, so the order of the fields must not change without them.
struct TConfig {
    std::uint32_t id;
    std::int32_t maxRow, maxCol, startField, delayField;
    std::int32_t seed;
    TAction action;
    int actionPump;
    // Settings uses all three, Click uses a and b, and the other actions that need a number use c
    // alone.
    std::int32_t a, b, c; // the action's numbers
};

std::ostream& operator<<(std::ostream& out, const TConfig& c) {
    return out << "configuration " << c.id << ": " << c.maxRow << "x" << c.maxCol << " start "
               << c.startField << " seed " << c.seed << " action " << static_cast<int>(c.action)
               << " at pump " << c.actionPump << " (" << c.a << ", " << c.b << ", " << c.c << ")";
}

using TCommand = std::function<void(THost&, const TAttemptObserver&)>;

class TSnapshotHost : public TRecordingHost {
public:
    std::vector<TSnapshot> pumps;
    void ProcessMessages() override {
        // The snapshot comes before the base class handles the pump, so it shows the state the
        // command left, not what the pump made of it.
        pumps.push_back(Snap(*this));
        TRecordingHost::ProcessMessages();
    }
};

struct TOutcome {
    std::vector<std::pair<std::int32_t, std::int32_t>> attempts;
    std::vector<TSnapshot> pumps;
    TSnapshot end;
    std::string error;
};

// Runs one command from a state that depends on the configuration alone. The state is global, so
// without the reset the second of two compared runs would start from what the first left.
TOutcome Run(const TConfig& config, const TCommand& command) {
    ResetState();
    MaxRow = config.maxRow;
    MaxCol = config.maxCol;
    SeedValue = config.seed;
    // A value no configuration sets: a step count left alone and one that was reset look different
    // in the snapshots.
    StepCount = 12345;
    TSnapshotHost host;
    host.logPaints = false;
    host.startPercentField = config.startField;
    host.delayField = config.delayField;
    if (config.action != TAction::None) {
        host.atPump[config.actionPump] = [&host, &config, &command] {
            switch (config.action) {
            case TAction::None:
                break;
            case TAction::Stop:
                StopCommand(host);
                break;
            case TAction::Settings: // "Ok" with another board and percentage
                // With c = 35 the first number is 35 % 30 + 1 = 6 and the percentage 35 % 71 + 10
                // = 45; the ranges are 1 to 30 and 10 to 80.
                ApplySettings(host, {config.c % 30 + 1, config.a, config.b, 0, config.c % 71 + 10});
                break;
            case TAction::Percent:
                WallPercent = config.c % 71 + 10;
                break;
            case TAction::Seed:
                SeedValue = config.c;
                break;
            case TAction::Example:
                SeededExampleCommand(host, static_cast<TSeededExample>(config.c % 3));
                break;
            case TAction::Click:
                // The remainder keeps the click on the board as it is at the pump, in cells of 16
                // pixels: a = 59 with MaxCol = 9 gives 944 % 160 = 144, the left edge of column 9.
                ToggleCellAt(host, config.a * 16 % ((MaxCol + 1) * 16),
                             config.b * 16 % ((MaxRow + 1) * 16));
                break;
            // The command under test runs inside itself, the reference in the reference and the
            // fast one in the fast one. Its attempts are not recorded, but its pumps are. The
            // start field is put back so that the nested value does not stay for the outer run.
            case TAction::Nested: {
                const std::int32_t outer = host.startPercentField;
                host.startPercentField = config.c % 41 + 10;
                command(host, {});
                host.startPercentField = outer;
                break;
            }
            case TAction::Search:
                SearchCommand(host, config.c % 8 + 1);
                break;
            }
        };
    }
    TOutcome outcome;
    try {
        command(host, [&](std::int32_t seed, std::int32_t percent) {
            outcome.attempts.emplace_back(seed, percent);
        });
    } catch (const std::exception& error) {
        // An error is part of the outcome: both commands may fail, but with the same text, and the
        // pumps and the end state up to then are still compared.
        outcome.error = error.what();
    }
    outcome.pumps = host.pumps;
    outcome.end = Snap(host);
    return outcome;
}

void ExpectSameAsTheReference(const TConfig& config) {
    SCOPED_TRACE(::testing::Message() << config);
    const TOutcome plain = Run(config, [](THost& host, const TAttemptObserver& observer) {
        PlainRandomLabyrinthCommand(host, observer);
    });
    const TOutcome fast = Run(config, [](THost& host, const TAttemptObserver& observer) {
        RandomLabyrinthCommand(host, observer);
    });
    EXPECT_EQ(fast.error, plain.error);
    // The sizes are asserted before the elements, so the loop below cannot read past the shorter
    // list. The first pump that differs ends the comparison, as later ones would mostly repeat it.
    ASSERT_EQ(fast.attempts.size(), plain.attempts.size());
    EXPECT_TRUE(fast.attempts == plain.attempts);
    ASSERT_EQ(fast.pumps.size(), plain.pumps.size());
    for (std::size_t i = 0; i < plain.pumps.size(); ++i) {
        ASSERT_EQ(fast.pumps[i], plain.pumps[i]) << "at pump " << i + 1;
    }
    EXPECT_EQ(fast.end, plain.end);
}

// A configuration from its number, so that a failing one can be run again alone.
TConfig MakeConfig(std::uint32_t id) {
    // The picks share one generator, so adding, removing or moving one changes the later fields of
    // every configuration. The distribution is up to the standard library, so a number stands for
    // the same configuration only with the same library.
    std::mt19937 random(id);
    auto pick = [&](std::int32_t lowest, std::int32_t highest) {
        return std::uniform_int_distribution<std::int32_t>(lowest, highest)(random);
    };
    TConfig config{};
    config.id = id;
    config.startField = pick(10, 80);
    // The reference takes long from high start fields on large boards: the larger the start
    // field, the smaller the board.
    const std::int32_t largest = config.startField >= 80 ? 11 : config.startField >= 70 ? 29 : 59;
    config.maxRow = pick(0, largest);
    // About one board in five is at most three columns wide, where the edges matter most.
    config.maxCol = pick(0, 4) == 0 ? pick(0, 2) : pick(0, largest);
    config.delayField = pick(0, 3) == 0 ? -1 : pick(0, 500);
    config.seed = static_cast<std::int32_t>(random());
    config.action = static_cast<TAction>(pick(0, 8));
    config.actionPump = pick(1, 30);
    config.a = pick(0, config.startField >= 70 ? 11 : 59);
    config.b = pick(0, config.startField >= 70 ? 11 : 59);
    config.c = static_cast<std::int32_t>(random());
    // Makes c non-negative for the remainders above without overflow: -1 becomes 0 and -2147483648
    // becomes 2147483647, while plain negation of the latter would overflow.
    if (config.c < 0) {
        config.c = -(config.c + 1);
    }
    return config;
}

TEST(RandomLabyrinthDifferential, ManyRandomConfigurations) {
    // Set to the number from a failure message, the variable runs that configuration alone. Text
    // that is no number reads as 0.
    if (const char* only = std::getenv("GANGFLUR_LABYRINTH_CONFIG")) {
        ExpectSameAsTheReference(
            MakeConfig(static_cast<std::uint32_t>(std::strtoul(only, nullptr, 10))));
        return;
    }
    // An ASSERT in the helper leaves only the helper, so the loop itself has to ask for a fatal
    // failure.
    for (std::uint32_t id = 1; id <= 600 && !HasFatalFailure(); ++id) {
        ExpectSameAsTheReference(MakeConfig(id));
    }
}

TEST(RandomLabyrinthDifferential, EveryStartFieldOnTheDefaultBoard) {
    for (std::int32_t field = 10; field <= 80; ++field) {
        ExpectSameAsTheReference({static_cast<std::uint32_t>(field), 40, 60, field, 10, 123456789,
                                  TAction::None, 0, 0, 0, 0});
    }
}

TEST(RandomLabyrinthDifferential, LargeBoards) {
    const TConfig configs[] = {
        {1, 120, 180, 62, 10, 987654321, TAction::None, 0, 0, 0, 0},
        {2, 200, 301, 57, 0, -5, TAction::Settings, 2, 150, 99, 35},
        {3, 500, 500, 50, 10, 42, TAction::None, 0, 0, 0, 0},
        {4, 500, 499, 55, 10, 7, TAction::Click, 3, 0, 1, 0},
        {5, 300, 2, 75, 10, 1234, TAction::Percent, 2, 0, 0, 23},
    };
    for (const TConfig& config : configs) {
        ExpectSameAsTheReference(config);
    }
}

} // namespace
} // namespace gangflur
