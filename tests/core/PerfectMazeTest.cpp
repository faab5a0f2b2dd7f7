// The perfect-maze generators: one tree through every room on every size, start and target
// open; the same maze for the same seed everywhere (golden mazes); uniform spanning trees from
// Wilson and Aldous-Broder; the trace ends on the maze; the generators' own random source.
#include <gtest/gtest.h>

#include <map>
#include <queue>

#include "core/MazeRandom.h"
#include "core/PerfectMaze.h"
#include "core/Trace.h"

namespace gangflur {
namespace {

// What makes the board a perfect maze of the room model, or "" when it is one.
std::string Flaw(const TBoard& board) {
    const std::int32_t maxRow = board.MaxRow();
    const std::int32_t maxCol = board.MaxCol();
    const auto open = [&](std::int32_t row, std::int32_t col) {
        return board.Contains(row, col) && board(row, col) == cellOpen;
    };
    if (!open(0, 0) || !open(maxRow, maxCol)) {
        return "start or target closed";
    }
    std::int32_t cells = 0;
    std::int32_t edges = 0;
    for (std::int32_t row = 0; row <= maxRow; ++row) {
        for (std::int32_t col = 0; col <= maxCol; ++col) {
            const bool isRoom = row % 2 == 0 && col % 2 == 0;
            if (isRoom && !open(row, col)) {
                return "room (" + std::to_string(row) + ", " + std::to_string(col) + ") closed";
            }
            // The only open cell off the rooms' lines is the spur to a target that is no room.
            const bool spur =
                (row == maxRow && col == maxCol) || (row == maxRow - 1 && col == maxCol);
            if (row % 2 == 1 && col % 2 == 1 && open(row, col) && !spur) {
                return "a pillar open";
            }
            // A last row or column without rooms is wall but for the target and its spur.
            const bool beyondRooms =
                (maxRow % 2 == 1 && row == maxRow) || (maxCol % 2 == 1 && col == maxCol);
            const bool allowed =
                (row == maxRow && col == maxCol) ||
                (maxRow % 2 == 1 && maxCol % 2 == 1 && row == maxRow - 1 && col == maxCol);
            if (beyondRooms && open(row, col) && !allowed) {
                return "open beyond the rooms at (" + std::to_string(row) + ", " +
                       std::to_string(col) + ")";
            }
            if (open(row, col)) {
                ++cells;
                edges += (open(row + 1, col) ? 1 : 0) + (open(row, col + 1) ? 1 : 0);
            }
        }
    }
    // Connected, and one edge fewer than cells: a tree.
    std::vector<bool> seen(static_cast<std::size_t>(board.CellCount()), false);
    std::queue<std::pair<std::int32_t, std::int32_t>> queue;
    queue.emplace(0, 0);
    seen[0] = true;
    std::int32_t reached = 0;
    while (!queue.empty()) {
        const auto [row, col] = queue.front();
        queue.pop();
        ++reached;
        for (const auto& [dr, dc] : {std::pair(0, 1), {1, 0}, {0, -1}, {-1, 0}}) {
            if (open(row + dr, col + dc) &&
                !seen[static_cast<std::size_t>(board.Index(row + dr, col + dc))]) {
                seen[static_cast<std::size_t>(board.Index(row + dr, col + dc))] = true;
                queue.emplace(row + dr, col + dc);
            }
        }
    }
    if (reached != cells) {
        return "not connected";
    }
    if (edges != cells - 1) {
        return "a loop";
    }
    return "";
}

// FNV-1a of the maze text: a change of a generator's drawing order shows in it.
std::uint32_t Fingerprint(const TBoard& board) {
    std::uint32_t hash = 2166136261U;
    for (const char ch : StateText(board, 16)) {
        hash = (hash ^ static_cast<unsigned char>(ch)) * 16777619U;
    }
    return hash;
}

TEST(PerfectMaze, everyGeneratorMakesOneTreeThroughEveryRoomOnEverySize) {
    const std::pair<std::int32_t, std::int32_t> sizes[] = {{0, 0}, {1, 1},   {2, 4},   {0, 7},
                                                           {6, 0}, {39, 59}, {40, 60}, {500, 500}};
    for (const TMazeGenerator generator : AllGenerators) {
        for (const auto& [maxRow, maxCol] : sizes) {
            for (const std::uint32_t seed : {0U, 1U, 4294967295U}) {
                const TBoard maze = GeneratePerfectMaze(generator, maxRow, maxCol, seed);
                EXPECT_EQ(Flaw(maze), "")
                    << GeneratorId(generator) << " " << maxRow << "x" << maxCol << " seed " << seed;
            }
        }
    }
}

TEST(PerfectMaze, theTraceGrowsTheMazeStepByStep) {
    for (const TMazeGenerator generator : AllGenerators) {
        const TTrace trace = GenerateMazeTrace(generator, 13, 20, 7);
        const TBoard maze = GeneratePerfectMaze(generator, 13, 20, 7);
        EXPECT_TRUE(BoardAfterStep(trace, trace.StepCount()) == maze) << GeneratorId(generator);
        EXPECT_GT(trace.StepCount(), 10) << GeneratorId(generator);
        // Each step opens cells (or, dividing, closes them), never both.
        for (std::int32_t step = 1; step <= trace.StepCount(); ++step) {
            for (std::int32_t i = trace.FirstChange(step); i < trace.FirstChange(step + 1); ++i) {
                const TCellState state = trace.changes[static_cast<std::size_t>(i)].State();
                EXPECT_EQ(state,
                          generator == TMazeGenerator::RecursiveDivision && step < trace.StepCount()
                              ? cellWall
                              : cellOpen)
                    << GeneratorId(generator) << " step " << step;
            }
        }
    }
}

TEST(PerfectMaze, theSameSeedGivesTheSameMazeAndGoldenMazesStay) {
    // Fingerprints of the mazes of 20x30 and of 500x500 from seed 2026: the same on every system
    // and in every later version. A new value here means that mazes made with earlier versions
    // come out otherwise; the large one holds a generator to its draws over hundreds of rows.
    struct TGolden {
        std::uint32_t small;
        std::uint32_t large;
    };
    const std::map<TMazeGenerator, TGolden> golden = {
        {TMazeGenerator::Backtracker, {134142115U, 732445168U}},
        {TMazeGenerator::Prim, {690325259U, 3775076316U}},
        {TMazeGenerator::Kruskal, {39330899U, 1115960588U}},
        {TMazeGenerator::Wilson, {3830311575U, 3834655124U}},
        {TMazeGenerator::AldousBroder, {1018321723U, 541730092U}},
        {TMazeGenerator::Eller, {2297661971U, 704101712U}},
        {TMazeGenerator::HuntAndKill, {1323664547U, 1925344952U}},
        {TMazeGenerator::Sidewinder, {1941211643U, 208450544U}},
        {TMazeGenerator::BinaryTree, {3768639011U, 2027029520U}},
        {TMazeGenerator::GrowingTree, {1372660023U, 2901768508U}},
        {TMazeGenerator::RecursiveDivision, {2335407587U, 2269413200U}},
    };
    for (const TMazeGenerator generator : AllGenerators) {
        const TBoard maze = GeneratePerfectMaze(generator, 20, 30, 2026);
        EXPECT_TRUE(GeneratePerfectMaze(generator, 20, 30, 2026) == maze);
        EXPECT_FALSE(GeneratePerfectMaze(generator, 20, 30, 2027) == maze)
            << GeneratorId(generator);
        EXPECT_EQ(Fingerprint(maze), golden.at(generator).small) << GeneratorId(generator);
        EXPECT_EQ(Fingerprint(GeneratePerfectMaze(generator, 500, 500, 2026)),
                  golden.at(generator).large)
            << GeneratorId(generator);
    }
}

// The 15 spanning trees of 2 x 3 rooms, each as likely as the others: a chi-square test over a
// fixed range of seeds (14 degrees of freedom; 36.1 is exceeded by chance once in a thousand).
double ChiSquare(TMazeGenerator generator, std::size_t& distinct) {
    constexpr std::uint32_t Runs = 15000;
    std::map<std::string, std::uint32_t> counts;
    for (std::uint32_t seed = 1; seed <= Runs; ++seed) {
        ++counts[StateText(GeneratePerfectMaze(generator, 2, 4, seed), 1)];
    }
    distinct = counts.size();
    const double expected = Runs / 15.0;
    double chi = 0;
    for (const auto& [maze, count] : counts) {
        chi += (count - expected) * (count - expected) / expected;
    }
    // Trees never drawn count too.
    chi += static_cast<double>(15 - std::min<std::size_t>(15, counts.size())) * expected;
    return chi;
}

TEST(PerfectMaze, wilsonAndAldousBroderDrawEveryMazeEquallyOften) {
    for (const TMazeGenerator generator : {TMazeGenerator::Wilson, TMazeGenerator::AldousBroder}) {
        std::size_t distinct = 0;
        const double chi = ChiSquare(generator, distinct);
        EXPECT_EQ(distinct, 15U) << GeneratorId(generator);
        EXPECT_LT(chi, 36.1) << GeneratorId(generator);
    }
    // The test tells a biased generator: the binary tree makes only some of the trees.
    std::size_t distinct = 0;
    EXPECT_GT(ChiSquare(TMazeGenerator::BinaryTree, distinct), 1000);
    EXPECT_LT(distinct, 15U);
}

TEST(PerfectMaze, idsAndNames) {
    for (const TMazeGenerator generator : AllGenerators) {
        EXPECT_EQ(GeneratorFromId(GeneratorId(generator)), generator);
        EXPECT_FALSE(GeneratorName(generator).empty());
    }
    EXPECT_EQ(GeneratorName(TMazeGenerator::Backtracker),
              "Tiefensuche mit Rücksprung (Backtracker)");
    EXPECT_EQ(GeneratorFromId("Prim"), std::nullopt);
}

TEST(PerfectMaze, seedsAsTheyAreWritten) {
    const std::pair<const char*, std::optional<std::uint32_t>> cases[] = {
        {"0", 0U},
        {"4294967295", 4294967295U},
        {"007", 7U},
        {"4294967296", {}},
        {"99999999999999999999", {}},
        {"-1", {}},
        {"+1", {}},
        {" 1", {}},
        {"", {}},
        {"1e3", {}},
    };
    for (const auto& [text, seed] : cases) {
        EXPECT_EQ(SeedFromText(text), seed) << text;
    }
}

TEST(MazeRandom, theSameDrawsEverywhereAndBoundsKept) {
    // The first draws of two seeds, fixed for good: every maze depends on them.
    TMazeRandom zero(0);
    TMazeRandom one(1);
    const std::uint32_t expectedZero[] = {1774745655U, 1721023772U, 2742778566U};
    const std::uint32_t expectedOne[] = {2188354797U, 2836437187U, 11903554U};
    for (const std::uint32_t value : expectedZero) {
        EXPECT_EQ(zero.Next(), value);
    }
    for (const std::uint32_t value : expectedOne) {
        EXPECT_EQ(one.Next(), value);
    }
    TMazeRandom random(99);
    EXPECT_EQ(random.Below(0), 0U);
    EXPECT_EQ(random.Below(1), 0U);
    std::uint32_t counts[3] = {};
    for (int i = 0; i < 30000; ++i) {
        const std::uint32_t draw = random.Below(3);
        ASSERT_LT(draw, 3U);
        ++counts[draw];
    }
    for (const std::uint32_t count : counts) {
        EXPECT_NEAR(count, 10000, 400);
    }
    EXPECT_LT(random.Below(4294967295U), 4294967295U);
}

} // namespace
} // namespace gangflur
