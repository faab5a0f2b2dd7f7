// The generators' plain twins: each perfect maze of 251 x 251 rooms (a 501 x 501 board) as it is
// written without a program around it, at the limit of what the generator can be. The board is
// framed by two cells that are never carved and laid out 512 cells to the row, one byte a cell:
// a neighbouring room is one addition away, no test of the edges, no division in any loop. Their
// draws come from a plain xorshift, a number below n by a multiplication and a shift. Beside
// BM_PerfectMaze, which times the program's generators on the same board.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <numeric>
#include <vector>

namespace gangflur {
namespace {

constexpr std::int32_t Stride = 512;
constexpr std::int32_t Rooms = 251;           // a side's rooms
constexpr std::int32_t Cells = 2 * Rooms - 1; // a side's cells: 501
constexpr std::int32_t Frame = 2;             // cells of frame on each side
constexpr std::size_t GridSize = (Cells + 2 * Frame) * Stride;
constexpr std::array<std::int32_t, 4> Steps{1, Stride, -1, -Stride};

enum : std::uint8_t { Carved = 0, Wall = 1, Outside = 2, Frontier = 3 };

struct TPlainRandom {
    std::uint64_t state;
    std::uint32_t Next() {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return static_cast<std::uint32_t>((state * 0x2545F4914F6CDD1DULL) >> 32);
    }
    std::uint32_t Below(std::uint32_t n) {
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(Next()) * n) >> 32);
    }
    bool Coin() { return (Next() >> 31) != 0; }
};

// Room (row, col) of the maze: board cell (2 row, 2 col) inside the frame.
constexpr std::int32_t RoomCell(std::int32_t row, std::int32_t col) {
    return (2 * row + Frame) * Stride + 2 * col + Frame;
}

void Walled(std::vector<std::uint8_t>& grid) {
    std::fill(grid.begin(), grid.end(), Outside);
    for (std::int32_t row = 0; row < Cells; ++row) {
        const auto begin = grid.begin() + (row + Frame) * Stride + Frame;
        std::fill(begin, begin + Cells, Wall);
    }
}

std::int32_t RandomRoom(TPlainRandom& random) {
    return RoomCell(static_cast<std::int32_t>(random.Below(Rooms)),
                    static_cast<std::int32_t>(random.Below(Rooms)));
}

void Carve(std::vector<std::uint8_t>& grid, std::int32_t room, std::int32_t step) {
    grid[static_cast<std::size_t>(room + step)] = Carved;
    grid[static_cast<std::size_t>(room + 2 * step)] = Carved;
}

void PlainBacktracker(std::vector<std::uint8_t>& grid, TPlainRandom& random,
                      std::vector<std::int32_t>& stack) {
    stack.clear();
    stack.push_back(RandomRoom(random));
    grid[static_cast<std::size_t>(stack.back())] = Carved;
    while (!stack.empty()) {
        const std::int32_t room = stack.back();
        std::array<std::int32_t, 4> choices{};
        std::uint32_t count = 0;
        for (const std::int32_t step : Steps) {
            if (grid[static_cast<std::size_t>(room + 2 * step)] == Wall) {
                choices[count++] = step;
            }
        }
        if (count == 0) {
            stack.pop_back();
            continue;
        }
        const std::int32_t step = choices[random.Below(count)];
        Carve(grid, room, step);
        stack.push_back(room + 2 * step);
    }
}

void PlainPrim(std::vector<std::uint8_t>& grid, TPlainRandom& random,
               std::vector<std::int32_t>& frontier) {
    frontier.clear();
    const auto take = [&](std::int32_t room) {
        grid[static_cast<std::size_t>(room)] = Carved;
        for (const std::int32_t step : Steps) {
            std::uint8_t& next = grid[static_cast<std::size_t>(room + 2 * step)];
            if (next == Wall) {
                next = Frontier;
                frontier.push_back(room + 2 * step);
            }
        }
    };
    take(RandomRoom(random));
    while (!frontier.empty()) {
        const std::uint32_t at = random.Below(static_cast<std::uint32_t>(frontier.size()));
        const std::int32_t room = frontier[at];
        frontier[at] = frontier.back();
        frontier.pop_back();
        std::array<std::int32_t, 4> choices{};
        std::uint32_t count = 0;
        for (const std::int32_t step : Steps) {
            if (grid[static_cast<std::size_t>(room + 2 * step)] == Carved) {
                choices[count++] = step;
            }
        }
        grid[static_cast<std::size_t>(room + choices[random.Below(count)])] = Carved;
        take(room);
    }
}

// Union and find over the rooms' cells, halving the way at each find.
std::int32_t Find(std::vector<std::int32_t>& parent, std::int32_t cell) {
    while (parent[static_cast<std::size_t>(cell)] != cell) {
        const std::int32_t up = parent[static_cast<std::size_t>(cell)];
        parent[static_cast<std::size_t>(cell)] = parent[static_cast<std::size_t>(up)];
        cell = up;
    }
    return cell;
}

void PlainKruskal(std::vector<std::uint8_t>& grid, TPlainRandom& random,
                  std::vector<std::uint32_t>& passages, std::vector<std::int32_t>& parent) {
    passages.clear();
    for (std::int32_t row = 0; row < Rooms; ++row) {
        for (std::int32_t col = 0; col < Rooms; ++col) {
            const auto cell = static_cast<std::uint32_t>(RoomCell(row, col));
            if (col + 1 < Rooms) {
                passages.push_back(cell << 1);
            }
            if (row + 1 < Rooms) {
                passages.push_back(cell << 1 | 1U);
            }
        }
    }
    for (std::size_t i = passages.size(); i > 1; --i) {
        std::swap(passages[i - 1], passages[random.Below(static_cast<std::uint32_t>(i))]);
    }
    std::iota(parent.begin(), parent.end(), 0);
    for (const std::uint32_t passage : passages) {
        const auto room = static_cast<std::int32_t>(passage >> 1);
        const std::int32_t step = (passage & 1U) != 0 ? Stride : 1;
        const std::int32_t a = Find(parent, room);
        const std::int32_t b = Find(parent, room + 2 * step);
        if (a != b) {
            parent[static_cast<std::size_t>(b)] = a;
            grid[static_cast<std::size_t>(room)] = Carved;
            Carve(grid, room, step);
        }
    }
}

void PlainWilson(std::vector<std::uint8_t>& grid, TPlainRandom& random,
                 std::vector<std::uint8_t>& leftBy) {
    grid[static_cast<std::size_t>(RandomRoom(random))] = Carved;
    for (std::int32_t row = 0; row < Rooms; ++row) {
        for (std::int32_t col = 0; col < Rooms; ++col) {
            const std::int32_t start = RoomCell(row, col);
            // A walk until it meets the maze; walking over itself erases its loop.
            for (std::int32_t room = start; grid[static_cast<std::size_t>(room)] != Carved;) {
                std::array<std::uint8_t, 4> ways{};
                std::uint32_t count = 0;
                for (std::uint8_t way = 0; way < 4; ++way) {
                    if (grid[static_cast<std::size_t>(room + 2 * Steps[way])] != Outside) {
                        ways[count++] = way;
                    }
                }
                const std::uint8_t way = ways[random.Below(count)];
                leftBy[static_cast<std::size_t>(room)] = way;
                room += 2 * Steps[way];
            }
            for (std::int32_t room = start; grid[static_cast<std::size_t>(room)] != Carved;) {
                const std::int32_t step = Steps[leftBy[static_cast<std::size_t>(room)]];
                grid[static_cast<std::size_t>(room)] = Carved;
                grid[static_cast<std::size_t>(room + step)] = Carved;
                room += 2 * step;
            }
        }
    }
}

// Row by row: rooms of the row joined to the right by chance (always in the last row) where
// they are not one set yet; then each set goes down once at least, at a member drawn from it.
void PlainEller(std::vector<std::uint8_t>& grid, TPlainRandom& random,
                std::vector<std::int32_t>& parent, std::vector<std::int32_t>& seenIn,
                std::vector<std::int32_t>& members, std::vector<std::int32_t>& chosen,
                std::vector<std::int32_t>& wentDown) {
    std::iota(parent.begin(), parent.end(), 0);
    std::fill(seenIn.begin(), seenIn.end(), -1);
    std::fill(wentDown.begin(), wentDown.end(), -1);
    for (std::int32_t row = 0; row < Rooms; ++row) {
        const bool last = row + 1 == Rooms;
        const std::int32_t first = RoomCell(row, 0);
        const std::int32_t end = first + 2 * Rooms;
        grid[static_cast<std::size_t>(first)] = Carved;
        for (std::int32_t room = first; room + 2 < end; room += 2) {
            grid[static_cast<std::size_t>(room + 2)] = Carved;
            const std::int32_t a = Find(parent, room);
            const std::int32_t b = Find(parent, room + 2);
            if (a != b && (last || random.Coin())) {
                parent[static_cast<std::size_t>(b)] = a;
                grid[static_cast<std::size_t>(room + 1)] = Carved;
            }
        }
        if (last) {
            break;
        }
        // Downs by chance, and for each set one member drawn alike from all of its members.
        for (std::int32_t room = first; room < end; room += 2) {
            const auto set = static_cast<std::size_t>(Find(parent, room));
            if (seenIn[set] != row) {
                seenIn[set] = row;
                members[set] = 0;
            }
            ++members[set];
            if (random.Below(static_cast<std::uint32_t>(members[set])) == 0) {
                chosen[set] = room;
            }
            if (random.Coin()) {
                grid[static_cast<std::size_t>(room + Stride)] = Carved;
                parent[static_cast<std::size_t>(room + 2 * Stride)] =
                    static_cast<std::int32_t>(set);
                wentDown[set] = row;
            }
        }
        for (std::int32_t room = first; room < end; room += 2) {
            const auto set = static_cast<std::size_t>(Find(parent, room));
            if (wentDown[set] != row) {
                const std::int32_t down = chosen[set];
                grid[static_cast<std::size_t>(down + Stride)] = Carved;
                parent[static_cast<std::size_t>(down + 2 * Stride)] =
                    static_cast<std::int32_t>(set);
                wentDown[set] = row;
            }
        }
    }
}

// A perfect maze carves every room and one passage fewer than it has rooms.
bool Perfect(const std::vector<std::uint8_t>& grid) {
    std::int64_t carved = 0;
    for (const std::uint8_t cell : grid) {
        carved += cell == Carved ? 1 : 0;
    }
    return carved == 2 * std::int64_t{Rooms} * Rooms - 1;
}

template <typename Generate> void PlainMaze(benchmark::State& state, Generate generate) {
    std::vector<std::uint8_t> grid(GridSize);
    TPlainRandom random{20261217};
    for (auto _ : state) {
        Walled(grid);
        generate(grid, random);
        benchmark::DoNotOptimize(grid.data());
    }
    if (!Perfect(grid)) {
        state.SkipWithError("not a perfect maze");
    }
}

void BM_PlainMaze_backtracker(benchmark::State& state) {
    std::vector<std::int32_t> stack;
    stack.reserve(Rooms * Rooms);
    PlainMaze(state, [&](auto& grid, auto& random) { PlainBacktracker(grid, random, stack); });
}
void BM_PlainMaze_prim(benchmark::State& state) {
    std::vector<std::int32_t> frontier;
    frontier.reserve(Rooms * Rooms);
    PlainMaze(state, [&](auto& grid, auto& random) { PlainPrim(grid, random, frontier); });
}
void BM_PlainMaze_kruskal(benchmark::State& state) {
    std::vector<std::uint32_t> passages;
    passages.reserve(2 * Rooms * Rooms);
    std::vector<std::int32_t> parent(GridSize);
    PlainMaze(state,
              [&](auto& grid, auto& random) { PlainKruskal(grid, random, passages, parent); });
}
void BM_PlainMaze_wilson(benchmark::State& state) {
    std::vector<std::uint8_t> leftBy(GridSize);
    PlainMaze(state, [&](auto& grid, auto& random) { PlainWilson(grid, random, leftBy); });
}
void BM_PlainMaze_eller(benchmark::State& state) {
    std::vector<std::int32_t> parent(GridSize);
    std::vector<std::int32_t> seenIn(GridSize);
    std::vector<std::int32_t> members(GridSize);
    std::vector<std::int32_t> chosen(GridSize);
    std::vector<std::int32_t> wentDown(GridSize);
    PlainMaze(state, [&](auto& grid, auto& random) {
        PlainEller(grid, random, parent, seenIn, members, chosen, wentDown);
    });
}
BENCHMARK(BM_PlainMaze_backtracker)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainMaze_prim)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainMaze_kruskal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainMaze_wilson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainMaze_eller)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace gangflur
