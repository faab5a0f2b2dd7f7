// The depth-first search: counts on the examples, the explicit stack against the recursive
// description, pumps that stop it, slow it or nest another search, and its commands.
#include <pthread.h>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "core/Commands.h"
#include "core/Generation.h"
#include "core/Layout.h"
#include "core/Paint.h"
#include "core/Search.h"
#include "support/BoardCount.h"
#include "support/Example20x30.h"
#include "support/NullHost.h"
#include "support/RecordingHost.h"

namespace gangflur {
namespace {

using testing::CountBoard;
using testing::TNullHost;
using testing::TRecordingHost;

enum class TBoard { Example20x30, Example40x60, Example80x120, Example120x180 };

// Replaces the global state with one of the example boards. The host is a quiet one, so the
// drawing does not enter the log, caption or messages of the host a test looks at.
void MakeBoard(TBoard board) {
    ResetState();
    TNullHost host;
    switch (board) {
    case TBoard::Example20x30:
        FieldSize = 26;
        MaxRow = 20;
        MaxCol = 30;
        for (std::int32_t row = 0; row <= MaxRow; ++row) {
            for (std::int32_t col = 0; col <= MaxCol; ++col) {
                // A '1' in the text is a wall and any other character an open cell.
                Grid(row, col) = testing::Example20x30Rows[row][col] == '1' ? cellWall : cellOpen;
            }
        }
        break;
    case TBoard::Example40x60:
        SeededExampleCommand(host, TSeededExample::Example40x60);
        break;
    case TBoard::Example80x120:
        SeededExampleCommand(host, TSeededExample::Example80x120);
        break;
    case TBoard::Example120x180:
        SeededExampleCommand(host, TSeededExample::Example120x180);
        break;
    }
}

// One search and what it must leave behind. stopAtTarget picks the command: SearchCommand when
// true, ReachableCommand when false.
struct TCountCase {
    TBoard board;
    int order;
    bool stopAtTarget;
    std::int32_t steps;
    int aqua;
    int red;
    int white; // -1: not checked
    const char* message;
};

void PrintTo(const TCountCase& c, std::ostream* out) {
    *out << "board " << static_cast<int>(c.board) << " order " << c.order
         << (c.stopAtTarget ? " search" : " reachability");
}

class SearchCounts : public ::testing::TestWithParam<TCountCase> {};

TEST_P(SearchCounts, MatchTheExamples) {
    const TCountCase& c = GetParam();
    MakeBoard(c.board);
    TRecordingHost host;
    host.logPaints = false;
    host.delayField = -1;
    if (c.stopAtTarget) {
        SearchCommand(host, c.order);
        EXPECT_EQ(host.caption, "Schritte = " + std::to_string(c.steps));
    } else {
        // SearchCommand takes its order as an argument and its delay from the host's field.
        // ReachableCommand is given neither, so the globals are set here.
        Delay = -1;
        SearchOrder = c.order;
        ReachableCommand(host);
        EXPECT_EQ(Grid(MaxRow, MaxCol), cellVisited);
    }
    EXPECT_EQ(StepCount, c.steps);
    EXPECT_EQ(CountBoard(cellVisited), c.aqua);
    EXPECT_EQ(CountBoard(cellDeadEnd), c.red);
    if (c.white >= 0) {
        EXPECT_EQ(CountBoard(cellOpen), c.white);
    }
    // The whole list is compared, so a second message would fail as well as a wrong one.
    EXPECT_EQ(host.messages, std::vector<std::string>{c.message});
}

const char* const Reached = "Ziel erreicht";
const char* const Unreachable =
    "Blau: Ziel erreicht.\nWeiss: Felder die nicht erreicht werden können";

// The last case can be checked by hand: a search that does not stop makes one call for the start
// and four for each cell it expands, and the expanded cells end red, so 1 + 4 * 1496 = 5985 steps.
// The one aqua cell is the target, which is painted but not expanded.
INSTANTIATE_TEST_SUITE_P(
    Examples, SearchCounts,
    ::testing::Values(TCountCase{TBoard::Example40x60, 1, true, 4487, 139, 1064, -1, Reached},
                      TCountCase{TBoard::Example40x60, 5, true, 549, 199, 44, -1, Reached},
                      TCountCase{TBoard::Example40x60, 3, true, 5217, 301, 1107, -1, Reached},
                      TCountCase{TBoard::Example40x60, 4, true, 4309, 459, 777, -1, Reached},
                      TCountCase{TBoard::Example20x30, 1, true, 783, 83, 154, -1, Reached},
                      TCountCase{TBoard::Example20x30, 7, true, 427, 101, 50, -1, Reached},
                      TCountCase{TBoard::Example120x180, 1, true, 52325, 371, 12929, -1, Reached},
                      TCountCase{TBoard::Example40x60, 1, false, 5985, 1, 1496, 58, Unreachable}));

TEST(SearchFrom, OnTheExample80x120TheCellsBehindTheTargetStayWhite) {
    // Reachability never expands the target: open cells reachable only through it stay white.
    MakeBoard(TBoard::Example80x120);
    TNullHost host;
    Delay = -1;
    SearchFrom(host, 0, 0, false);
    EXPECT_EQ(Grid(MaxRow, MaxCol), cellVisited);
    // The white cells joined to the target through white cells.
    std::vector<std::pair<std::int32_t, std::int32_t>> todo{{MaxRow - 1, MaxCol},
                                                            {MaxRow, MaxCol - 1}};
    // The count starts from the target's two neighbours on the board, the cells above it and to
    // its left.
    int behindTarget = 0;
    while (!todo.empty()) {
        const auto [row, col] = todo.back();
        todo.pop_back();
        // The bounds come first because the neighbours pushed below may lie outside the board.
        if (row < 0 || col < 0 || row > MaxRow || col > MaxCol || Grid(row, col) != cellOpen) {
            continue;
        }
        // Walling a counted cell keeps it from being counted again when another neighbour pushes
        // it. This spoils the board, which is no longer needed.
        Grid(row, col) = cellWall;
        ++behindTarget;
        todo.insert(todo.end(), {{row + 1, col}, {row - 1, col}, {row, col + 1}, {row, col - 1}});
    }
    EXPECT_EQ(behindTarget, 4);
}

TEST(SearchFrom, AWalledStartEndsAfterOneStep) {
    Grid(0, 0) = cellWall;
    TRecordingHost host;
    host.delayField = -1;
    SearchCommand(host, 1);
    // The step is counted before the cell is looked at, so even a walled start costs one.
    EXPECT_EQ(StepCount, 1);
    EXPECT_EQ(host.messages, std::vector<std::string>{"Ziel nicht erreicht!"});
    EXPECT_EQ(host.caption, "Schritte = 1");
    EXPECT_EQ(Grid(0, 0), cellWall);
}

TEST(SearchFrom, AWalledTargetIsReachedAndPaintedAqua) {
    MaxRow = 2;
    MaxCol = 2;
    Grid(2, 2) = cellWall;
    Delay = -1;
    TRecordingHost host;
    // The target is recognised by its position before its state is tested, so a wall there does
    // not stop the search from arriving.
    EXPECT_TRUE(SearchFrom(host, 0, 0, true));
    EXPECT_EQ(Grid(2, 2), cellVisited);
    EXPECT_EQ(host.log.back(), "paint 2 2 16 2");
}

// The search as the recursive description has it, for comparison with the explicit stack.
bool RecursiveSearch(THost& host, std::int32_t row, std::int32_t col, bool stopAtTarget) {
    // Row and column offsets for the orders 1 to 8, with {0, 1} as right and {1, 0} as down. Order
    // 5 uses the fifth entry: down, right, up, left.
    static const int Orders[8][4][2] = {
        {{0, 1}, {1, 0}, {0, -1}, {-1, 0}}, {{0, 1}, {-1, 0}, {0, -1}, {1, 0}},
        {{0, -1}, {1, 0}, {0, 1}, {-1, 0}}, {{0, -1}, {-1, 0}, {0, 1}, {1, 0}},
        {{1, 0}, {0, 1}, {-1, 0}, {0, -1}}, {{1, 0}, {0, -1}, {-1, 0}, {0, 1}},
        {{-1, 0}, {0, 1}, {1, 0}, {0, -1}}, {{-1, 0}, {0, -1}, {1, 0}, {0, 1}},
    };
    const std::int32_t s = ScaleToScreen(FieldSize, host.ScreenWidth());
    // Calls on walls and outside the board count too, so the step count is the number of calls,
    // not of cells entered.
    ++StepCount;
    // This pump does not depend on Delay, so a search without delay still lets messages through.
    // With a delay, such a step pumps twice.
    if (StepCount % 10000 == 0) {
        host.ProcessMessages();
    }
    // Delay is read after the pump above, so a change made there already applies to this step.
    if (Delay >= 0) {
        host.Sleep(Delay);
        host.ProcessMessages();
    }
    // The target test stands before the bounds and wall tests. When the search goes on, the target
    // has just been painted and is no longer open, so the next test returns false and its
    // neighbours are not tried from it.
    if (row == MaxRow && col == MaxCol) {
        PaintCell(host, row, col, s, cellVisited);
        if (stopAtTarget) {
            return true;
        }
    }
    if (row < 0 || col < 0 || row > MaxRow || col > MaxCol || Grid(row, col) != cellOpen) {
        return false;
    }
    // The cell must stop being open before the neighbours are tried, or they would step back into
    // it and the recursion would not end.
    PaintCell(host, row, col, s, cellVisited);
    for (int i = 0; i < 4; ++i) {
        // The order is read again for each direction, so a change at a pump takes effect in the
        // middle of a cell. Going from order 1 to order 3 after the first direction gives right,
        // down, right, up: right is tried twice and left not at all. The explicit stack has to do
        // the same.
        const int order = SearchOrder >= 2 && SearchOrder <= 8 ? SearchOrder - 1 : 0;
        if (RecursiveSearch(host, row + Orders[order][i][0], col + Orders[order][i][1],
                            stopAtTarget)) {
            return true;
        }
    }
    // Reached when all four directions have failed. On success the calls return before this line,
    // so the path to the target stays aqua.
    PaintCell(host, row, col, s, cellDeadEnd);
    return false;
}

struct TRun {
    std::vector<std::string> log;
    bool result;
};

// One search on a fresh board from the seed, through the given search function; at the pumps
// listed the action runs (it may change SearchOrder, Delay, cells, or run a command).
TRun RunOnBoard(std::int32_t seed, std::int32_t percent, bool stopAtTarget,
                const std::function<bool(THost&, std::int32_t, std::int32_t, bool)>& search,
                const std::function<void(TRecordingHost&)>& setUp) {
    ResetState();
    MaxRow = 7;
    MaxCol = 9;
    TNullHost quiet;
    // The maze is made with another host and before setUp, so its drawing stays out of the
    // compared log and it cannot overwrite the settings made by setUp.
    GenerateMaze(quiet, seed, percent, true);
    TRecordingHost host;
    setUp(host);
    const bool result = search(host, 0, 0, stopAtTarget);
    return {host.log, result};
}

TEST(SearchFrom, TheExplicitStackMakesTheSameCallsAsTheRecursion) {
    int reached = 0;
    int runs = 0;
    for (std::int32_t order = 1; order <= 8; ++order) {
        for (std::int32_t seed = 1; seed <= 12; ++seed) {
            for (const bool stopAtTarget : {true, false}) {
                const std::int32_t percent = 5 + seed;
                auto setUp = [&](TRecordingHost& host) {
                    SearchOrder = order;
                    // Seeds divisible by three search without delay. The board has 8 x 10 = 80
                    // cells, so a search takes at most 1 + 4 * 80 = 321 steps, and with the count
                    // starting at zero no pump comes; the actions below act on the other seeds.
                    Delay = seed % 3 == 0 ? -1 : 0;
                    // Two screen widths, so that the scaling of the painted cell size is compared
                    // as well.
                    host.screenWidth = seed % 2 == 0 ? 800 : 1280;
                    // Mid-search changes that a command at a pump can make.
                    host.atPump[5] = [] { SearchOrder = SearchOrder % 8 + 1; };
                    host.atPump[9] = [] { Delay = 3; };
                    // The cell may be open, on the current path or already red at that moment;
                    // both searches must cope with it alike.
                    host.atPump[12] = [] { Grid(3, 3) = cellWall; };
                };
                // Both runs build the board and the host anew from the same values, so what the
                // first search changed does not reach the second.
                const TRun expected =
                    RunOnBoard(seed, percent, stopAtTarget, RecursiveSearch, setUp);
                const TRun actual = RunOnBoard(seed, percent, stopAtTarget, SearchFrom, setUp);
                ASSERT_EQ(actual.result, expected.result) << order << "/" << seed;
                ASSERT_EQ(actual.log, expected.log) << "order " << order << " seed " << seed;
                reached += actual.result ? 1 : 0;
                ++runs;
            }
        }
    }
    // Of the 192 runs, the 96 for reachability return false whatever they find. The first check
    // makes sure that some of the others do arrive, so that both results are compared.
    EXPECT_GT(reached, 0);
    EXPECT_LT(reached, runs);
}

TEST(SearchFrom, ANestedSearchHasItsOwnStackAndTheOuterOneGoesOnWithItsOrder) {
    // After "Stop" at a pump, "Suche 5" runs to its end; the outer search then resumes on the
    // board the inner one left, with order 5. The recursion does the same.
    auto setUp = [](TRecordingHost& host) {
        SearchOrder = 1;
        Delay = 0;
        host.delayField = 0;
        // The action runs inside the outer search's pump, so the inner search finishes before the
        // outer one takes its next step. SearchCommand sets SearchOrder to 5 and leaves it, which
        // is why the outer one goes on with it.
        host.atPump[20] = [&host] {
            StopCommand(host);
            SearchCommand(host, 5);
        };
    };
    for (const bool stopAtTarget : {true, false}) {
        const TRun expected = RunOnBoard(77, 12, stopAtTarget, RecursiveSearch, setUp);
        const TRun actual = RunOnBoard(77, 12, stopAtTarget, SearchFrom, setUp);
        EXPECT_EQ(actual.result, expected.result);
        EXPECT_EQ(actual.log, expected.log);
        // The outer search is called directly and not through its command, so the one "hideball"
        // comes from the inner command and shows that it ran.
        EXPECT_EQ(std::count(actual.log.begin(), actual.log.end(), "hideball"), 1);
        EXPECT_EQ(SearchOrder, 5);
    }
}

// Runs the function on a thread with a 256 KiB stack: a search as deep as the board would need
// megabytes of call stack if it recursed.
void OnSmallStack(const std::function<void()>& work) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    // The board used below has 251,001 cells, which leaves about one byte of this stack for each;
    // a recursion of that depth cannot fit.
    pthread_attr_setstacksize(&attributes, 256 * 1024);
    pthread_t thread;
    auto run = [](void* argument) -> void* {
        (*static_cast<const std::function<void()>*>(argument))();
        return nullptr;
    };
    // The thread gets a pointer to the caller's function object. It stays valid because the join
    // below comes before the return, and after the join the caller can read what the thread wrote.
    ASSERT_EQ(pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&work)),
              0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

TEST(SearchFrom, TheWholeStoreDeepNeedsNoDeepCallStack) {
    // Order 2 (right, up, left, down) snakes through every cell of an empty 501 x 501 board,
    // 251,001 cells deep; reachability with order 1 enters every cell too.
    MaxRow = 500;
    MaxCol = 500;
    Delay = -1;
    SearchOrder = 2;
    TNullHost host;
    bool reached = false;
    OnSmallStack([&] { reached = SearchFrom(host, 0, 0, true); });
    EXPECT_TRUE(reached);
    // The snake ends exactly on the target: even rows run right and odd rows left, so row 500
    // finishes in column 500 with every cell on the path.
    EXPECT_EQ(CountBoard(cellVisited), 501 * 501);

    // The first search left no open cell, so the second would end at its first step without this.
    ClearBoard();
    SearchOrder = 1;
    OnSmallStack([&] { reached = SearchFrom(host, 0, 0, false); });
    // Reachability returns false although the target is found; that shows in the target's colour
    // below.
    EXPECT_FALSE(reached);
    // All cells but the target are expanded and given up, which leaves 251,000 red ones.
    EXPECT_EQ(CountBoard(cellDeadEnd), 501 * 501 - 1);
    EXPECT_EQ(Grid(500, 500), cellVisited);
}

// Copies the log from the given entry on; the index must not exceed the log's size.
std::vector<std::string> After(const std::vector<std::string>& log, std::size_t from) {
    return {log.begin() + static_cast<std::ptrdiff_t>(from), log.end()};
}

TEST(SearchCommand, StopAtAPumpLeavesOnlyEveryTenThousandthStepPumping) {
    MakeBoard(TBoard::Example120x180);
    TRecordingHost host;
    host.logPaints = false;
    host.delayField = 10;
    std::size_t stoppedAt = 0;
    host.atPump[3] = [&] {
        StopCommand(host);
        // Taken after StopCommand, so what the stop itself logs is not counted as part of the
        // rest.
        stoppedAt = host.log.size();
        EXPECT_TRUE(host.menusEnabled);
    };
    SearchCommand(host, 1);
    EXPECT_EQ(StepCount, 52325);
    const auto rest = After(host.log, stoppedAt);
    // The remaining pumps are those at multiples of 10,000: 52,325 steps contain five of them.
    EXPECT_EQ(std::count(rest.begin(), rest.end(), "pump"), 5); // steps 10,000 .. 50,000
    EXPECT_EQ(std::count_if(rest.begin(), rest.end(),
                            [](const std::string& line) { return line.rfind("sleep", 0) == 0; }),
              0);
    EXPECT_EQ(host.messages, std::vector<std::string>{"Ziel erreicht"});
    EXPECT_EQ(Delay, -1);
    EXPECT_TRUE(host.menusEnabled);
}

TEST(SearchCommand, ADelayCommandAtAPumpTakesEffectAtTheNextStep) {
    MakeBoard(TBoard::Example40x60);
    TRecordingHost host;
    host.logPaints = false;
    host.delayField = 10;
    // The second step has already slept when its pump runs, so "sleep 10" appears twice and the
    // third step is the first to sleep 100.
    host.atPump[2] = [] { Delay = 100; };
    SearchCommand(host, 1);
    std::vector<std::string> sleeps;
    for (const auto& line : host.log) {
        // Keeps a sleep only when it differs from the one before, so a return to the old delay
        // later on would show as a third entry.
        if (line.rfind("sleep", 0) == 0 && (sleeps.empty() || sleeps.back() != line)) {
            sleeps.push_back(line);
        }
    }
    EXPECT_EQ(sleeps, (std::vector<std::string>{"sleep 10", "sleep 100"}));
    EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "sleep 10"), 2);
}

TEST(SearchCommand, TheSequenceAroundTheSearch) {
    // Two cells side by side: the start is the first step and the target to its right the second,
    // short enough to compare the whole log.
    MaxRow = 0;
    MaxCol = 1;
    TRecordingHost host;
    host.delayField = -1;
    SearchCommand(host, 9); // outside 2..8: order 1
    EXPECT_EQ(host.log,
              (std::vector<std::string>{"hideball", "menus 0",
                                        "caption Reihenfolge der Suche: 1. rechts unten links oben",
                                        "paint 0 0 16 2", "paint 0 1 16 2", "message Ziel erreicht",
                                        "caption Schritte = 2", "menus 1"}));
    // The order out of range is stored as 1, not merely searched as 1.
    EXPECT_EQ(SearchOrder, 1);
    EXPECT_EQ(Delay, -1);
}

TEST(SearchCommand, AnErrorInsideTheSearchLeavesTheMenusEnabled) {
    // A board reaching past the store: the search runs into row 501 and fails.
    MaxRow = 600;
    MaxCol = 0;
    TRecordingHost host;
    host.logPaints = false;
    host.delayField = -1;
    EXPECT_THROW(SearchCommand(host, 1), ERangeError);
    // The error leaves the command, yet the menus are switched on again on the way out; otherwise
    // the user could not start anything afterwards.
    EXPECT_TRUE(host.menusEnabled);
    EXPECT_EQ(host.log.back(), "menus 1");
}

TEST(SearchOrderCaption, NamesTheOrderSearched) {
    // The index is the order. 0 and 9 lie outside the eight orders and give the bare beginning of
    // the caption.
    const char* expected[] = {
        "Reihenfolge der Suche: ",
        "Reihenfolge der Suche: 1. rechts unten links oben",
        "Reihenfolge der Suche: 2. rechts oben links unten",
        "Reihenfolge der Suche: 3. links unten rechts oben",
        "Reihenfolge der Suche: 4. links oben rechts unten",
        "Reihenfolge der Suche: 5. unten rechts oben links",
        "Reihenfolge der Suche: 6. unten links oben rechts",
        "Reihenfolge der Suche: 7. oben rechts unten links",
        "Reihenfolge der Suche: 8. oben links unten rechts",
        "Reihenfolge der Suche: ",
    };
    for (int order = 0; order <= 9; ++order) {
        EXPECT_EQ(SearchOrderCaption(order), expected[order]) << order;
    }
}

// The directions named for a menu item's tooltip are those the search tries, as its caption
// names them.
TEST(SearchOrderDirections, NameTheDirectionsTheSearchTriesInOrder) {
    for (int order = 1; order <= 8; ++order) {
        // Skips the 23 characters of "Reihenfolge der Suche: " and the three of the number, such
        // as "1. ", which leaves the directions.
        std::string fromCaption = SearchOrderCaption(order).substr(26);
        // Each space becomes a comma and a space. The search goes on two characters later, behind
        // the new space, or it would find that one again without end.
        for (std::size_t at = fromCaption.find(' '); at != std::string::npos;
             at = fromCaption.find(' ', at + 2)) {
            fromCaption.replace(at, 1, ", ");
        }
        EXPECT_EQ(SearchOrderDirections(order), fromCaption) << order;
    }
    EXPECT_EQ(SearchOrderDirections(1), "rechts, unten, links, oben");
    EXPECT_EQ(SearchOrderDirections(0), "");
    EXPECT_EQ(SearchOrderDirections(9), "");
}

TEST(ReachableCommand, LeavesBallMenusAndCaptionAlone) {
    MaxRow = 1;
    MaxCol = 1;
    // ReachableCommand works with the global Delay, so the host's field plays no part here.
    Delay = -1;
    TRecordingHost host;
    host.logPaints = false;
    ReachableCommand(host);
    EXPECT_EQ(host.log, (std::vector<std::string>{"message " + std::string(Unreachable)}));
    // Of the four cells of this board the three before the target are given up, and the target
    // itself stays aqua.
    EXPECT_EQ(CountBoard(cellDeadEnd), 3);
}

TEST(NewAutomaticCommand, ShowsItsNoticeOnceBetweenLabyrinthAndSearch) {
    SeedValue = 123456789;
    TRecordingHost host;
    host.logPaints = false;
    host.delayField = -1;
    NewAutomaticCommand(host);
    const std::string notice = "message Es wird automatisch aufgerufen:\n"
                               "1. Menü \"Ezeuge Labyrinth (zufällig)\"\n"
                               "2. Menü \"Start|Suche 1\"";
    // The notice is looked up in the log so that the entries right before and after it show the
    // order of the three parts.
    const auto at = std::find(host.log.begin(), host.log.end(), notice);
    ASSERT_NE(at, host.log.end());
    EXPECT_EQ(*(at - 1), "layout");   // the labyrinth is shown
    EXPECT_EQ(*(at + 1), "hideball"); // then the search starts
    EXPECT_EQ(LastMazeInfo, "2079828893 17");
    EXPECT_FALSE(ShowAutoNotice);
    EXPECT_EQ(host.messages.back(), "Ziel erreicht");

    host.log.clear();
    host.messages.clear();
    // The first call cleared ShowAutoNotice, so this one goes from the labyrinth straight to the
    // search and leaves the search's result as its one message.
    NewAutomaticCommand(host);
    EXPECT_EQ(std::count(host.log.begin(), host.log.end(), notice), 0);
    EXPECT_EQ(host.messages.size(), 1u);
}

TEST(NewAutomaticCommand, SearchesTheUntestedAttemptWhenTheLabyrinthWasStopped) {
    SeedValue = 123456789;
    TRecordingHost host;
    host.logPaints = false;
    host.delayField = -1;
    // The first pump comes while the labyrinth is still being made, so the stop ends that part and
    // not the search.
    host.atPump[1] = [&] { StopCommand(host); };
    NewAutomaticCommand(host);
    EXPECT_TRUE(LastMazeInfo.empty());
    // Stopping the labyrinth does not cancel the rest of the command: the search still starts, on
    // the board as the last attempt left it.
    EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "hideball"), 1);
    EXPECT_EQ(host.messages.size(), 2u); // the notice and the search's result
}

} // namespace
} // namespace gangflur
