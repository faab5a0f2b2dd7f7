// Perfect mazes: eleven classic generators on the board's rooms, each written down as the trace
// of how the maze grows.
#include "core/PerfectMaze.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <numeric>
#include <utility>
#include <vector>

#include "core/IntText.h"
#include "core/MazeRandom.h"
#include "core/NamedValues.h"
#include "core/State.h"

namespace gangflur {

namespace {

// Carves mazes on a grid of rooms that lie on the board's even rows and columns, with the cell
// between two rooms as their passage. Generate sets up one carver and one seeded random source,
// lets the chosen algorithm open or close passages through the carver, and has Finish connect the
// target corner. The carver is the one place that writes cells, so it can log each change when a
// trace is wanted. Every draw shifts the ones after it, so adding, dropping or reordering draws
// gives a seed a different maze.
struct TRoom {
    std::int32_t row;
    std::int32_t col;
    bool operator==(const TRoom&) const = default;
};

// Up, right, down, left: the order in which a room's neighbours are listed before a random one
// is drawn from them.
constexpr TRoom Steps[4] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};

// The board being carved, the rooms' grid over it, and the trace of every cell that changes.
class TCarver {
public:
    TCarver(std::int32_t maxRow, std::int32_t maxCol, TTrace* trace, bool openField)
        : fBoard(maxRow, maxCol), fWidth(maxCol + 1), fRows(maxRow / 2 + 1), fCols(maxCol / 2 + 1),
          fTrace(trace) {
        for (TCellState& cell : fBoard.Cells()) {
            cell = cellWall;
        }
        if (openField) {
            for (std::int32_t row = 0; row < fRows; ++row) {
                for (std::int32_t col = 0; col < fCols; ++col) {
                    fBoard(2 * row, 2 * col) = cellOpen;
                    if (col + 1 < fCols) {
                        fBoard(2 * row, 2 * col + 1) = cellOpen;
                    }
                    if (row + 1 < fRows) {
                        fBoard(2 * row + 1, 2 * col) = cellOpen;
                    }
                }
            }
        }
        if (fTrace != nullptr) {
            fTrace->initial = fBoard;
            fTrace->list = TListKind::Way;
            fTrace->changes.reserve(static_cast<std::size_t>(fRows) * fCols * 2);
            fTrace->steps.reserve(static_cast<std::size_t>(fRows) * fCols);
        }
    }

    std::int32_t Rows() const { return fRows; }
    std::int32_t Cols() const { return fCols; }
    std::int32_t Count() const { return fRows * fCols; }
    std::int32_t Index(TRoom room) const { return room.row * fCols + room.col; }
    TRoom RoomAt(std::int32_t index) const { return {index / fCols, index % fCols}; }
    bool Contains(TRoom room) const {
        return room.row >= 0 && room.row < fRows && room.col >= 0 && room.col < fCols;
    }
    // The rooms beside this one, in the order of Steps.
    std::int32_t Neighbours(TRoom room, TRoom (&out)[4]) const {
        std::int32_t count = 0;
        for (const TRoom step : Steps) {
            const TRoom next{room.row + step.row, room.col + step.col};
            if (Contains(next)) {
                out[count++] = next;
            }
        }
        return count;
    }
    bool IsOpen(TRoom room) const { return Cell(2 * room.row, 2 * room.col) == cellOpen; }

    // Opens a room before the first step: where a growing maze begins.
    void OpenFirst(TRoom room) { Set(2 * room.row, 2 * room.col, cellOpen); }

    // One step: the passage between the rooms and the room `to` opened (and `from`, if it was
    // not yet).
    void Join(TRoom from, TRoom to) {
        if (fTrace == nullptr) {
            // Nothing to write down: the three cells opened, whatever they were.
            Cell(2 * from.row, 2 * from.col) = cellOpen;
            Cell(from.row + to.row, from.col + to.col) = cellOpen;
            Cell(2 * to.row, 2 * to.col) = cellOpen;
            return;
        }
        BeginStep(TStepEvent::Carved, 2 * to.row, 2 * to.col);
        Set(2 * from.row, 2 * from.col, cellOpen);
        Set(from.row + to.row, from.col + to.col, cellOpen);
        Set(2 * to.row, 2 * to.col, cellOpen);
    }

    // One step of recursive division: a wall begins at this cell.
    void BeginWall(std::int32_t row, std::int32_t col) { BeginStep(TStepEvent::Walled, row, col); }
    // Begins no step of its own: the change counts towards the latest BeginWall, which must come
    // first.
    void CloseCell(std::int32_t row, std::int32_t col) { Set(row, col, cellWall); }

    // The rooms no step reached (a board of one room), and the spur to a target that is not a
    // room: the cell above it when that is beside a room, else the one to its left.
    TBoard Finish() {
        for (std::int32_t row = 0; row < fRows; ++row) {
            for (std::int32_t col = 0; col < fCols; ++col) {
                if (!IsOpen({row, col})) {
                    OpenFirst({row, col});
                }
            }
        }
        const std::int32_t maxRow = fBoard.MaxRow();
        const std::int32_t maxCol = fBoard.MaxCol();
        if (fBoard(maxRow, maxCol) != cellOpen) {
            BeginStep(TStepEvent::Carved, maxRow, maxCol);
            if (maxRow % 2 == 1 && maxCol % 2 == 1) {
                Set(maxRow - 1, maxCol, cellOpen);
            }
            Set(maxRow, maxCol, cellOpen);
        }
        if (fTrace != nullptr) {
            fTrace->stats = {};
            fTrace->stats.reached = true;
            fTrace->stats.steps = fTrace->StepCount();
        }
        return std::move(fBoard);
    }

private:
    // A cell of the board, which every room and passage lies on by construction: no range
    // check at each of the hundreds of thousands of cells a maze carves.
    TCellState& Cell(std::int32_t row, std::int32_t col) {
        return fBoard.Cells()[static_cast<std::size_t>(row) * static_cast<std::size_t>(fWidth) +
                              static_cast<std::size_t>(col)];
    }
    TCellState Cell(std::int32_t row, std::int32_t col) const {
        return fBoard.Cells()[static_cast<std::size_t>(row) * static_cast<std::size_t>(fWidth) +
                              static_cast<std::size_t>(col)];
    }
    void BeginStep(TStepEvent event, std::int32_t row, std::int32_t col) {
        if (fTrace != nullptr) {
            fTrace->steps.push_back(TTraceStep::Make(
                static_cast<std::int32_t>(fTrace->changes.size()), row, col, event));
        }
    }
    void Set(std::int32_t row, std::int32_t col, TCellState state) {
        TCellState& cell = Cell(row, col);
        if (cell == state) {
            return;
        }
        if (fTrace != nullptr) {
            fTrace->changes.push_back(TCellChange::Make(row, col, state, cell));
        }
        cell = state;
    }

    TBoard fBoard;
    std::int32_t fWidth;
    std::int32_t fRows;
    std::int32_t fCols;
    TTrace* fTrace;
};

// One draw over all room numbers, so each room is equally likely.
TRoom RandomRoom(const TCarver& maze, TMazeRandom& random) {
    return maze.RoomAt(
        static_cast<std::int32_t>(random.Below(static_cast<std::uint32_t>(maze.Count()))));
}

// The neighbours of the room for which keep(neighbour) holds; returns how many.
template <class Keep>
std::int32_t NeighboursWhere(const TCarver& maze, TRoom room, TRoom (&out)[4], Keep keep) {
    TRoom all[4];
    const std::int32_t count = maze.Neighbours(room, all);
    std::int32_t kept = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        if (keep(all[i])) {
            out[kept++] = all[i];
        }
    }
    return kept;
}

// The count must be at least 1, or an entry that was not filled in would be returned. A draw is
// spent even when there is a single choice, and leaving it out would change the rest of the maze.
TRoom Pick(const TRoom (&rooms)[4], std::int32_t count, TMazeRandom& random) {
    return rooms[random.Below(static_cast<std::uint32_t>(count))];
}

// A mark for each room in a grid with a frame of cells around the rooms, a mark of its own
// there: a neighbour needs no test of the board's edges. A room is its place in the grid.
class TFramedRooms {
public:
    TFramedRooms(const TCarver& maze, std::uint8_t frame, std::uint8_t room)
        : fStride(maze.Cols() + 2),
          fMarks(static_cast<std::size_t>((maze.Rows() + 2) * fStride), frame) {
        for (std::int32_t row = 0; row < maze.Rows(); ++row) {
            const auto begin = fMarks.begin() + At({row, 0});
            std::fill(begin, begin + maze.Cols(), room);
        }
    }
    std::int32_t At(TRoom room) const { return (room.row + 1) * fStride + room.col + 1; }
    // The steps to the neighbours in the order of Steps.
    std::array<std::int32_t, 4> Offsets() const { return {-fStride, 1, fStride, -1}; }
    std::uint8_t& operator[](std::int32_t at) { return fMarks[static_cast<std::size_t>(at)]; }

private:
    std::int32_t fStride;
    std::vector<std::uint8_t> fMarks;
};

// A room and its place in a TFramedRooms.
struct TPlace {
    TRoom room;
    std::int32_t at;
};

void Backtracker(TCarver& maze, TMazeRandom& random) {
    // 1: visited, as the frame is.
    TFramedRooms visited(maze, 1, 0);
    const std::array<std::int32_t, 4> offsets = visited.Offsets();
    // Each room is on the stack once at most.
    std::vector<TPlace> stack(static_cast<std::size_t>(maze.Count()));
    std::size_t depth = 0;
    const TRoom first = RandomRoom(maze, random);
    stack[depth++] = {first, visited.At(first)};
    visited[visited.At(first)] = 1;
    maze.OpenFirst(first);
    while (depth > 0) {
        const TPlace frame = stack[depth - 1];
        // The neighbours not yet visited, in the order of Steps, listed without a branch.
        std::array<std::uint8_t, 4> choices{};
        std::uint32_t count = 0;
        for (std::uint8_t way = 0; way < 4; ++way) {
            choices[count] = way;
            count += visited[frame.at + offsets[way]] != 0 ? 0 : 1;
        }
        if (count == 0) {
            --depth;
            continue;
        }
        const std::uint8_t way = choices[random.Below(count)];
        const TPlace next{{frame.room.row + Steps[way].row, frame.room.col + Steps[way].col},
                          frame.at + offsets[way]};
        visited[next.at] = 1;
        maze.Join(frame.room, next.room);
        stack[depth++] = next;
    }
}

void Prim(TCarver& maze, TMazeRandom& random) {
    enum TMark : std::uint8_t { Outside, Frontier, In, Edge };
    TFramedRooms mark(maze, Edge, Outside);
    const std::array<std::int32_t, 4> offsets = mark.Offsets();
    // Each room is on the frontier once at most.
    std::vector<TPlace> frontier(static_cast<std::size_t>(maze.Count()));
    std::size_t size = 0;
    const auto take = [&](const TPlace& place) {
        mark[place.at] = In;
        for (std::uint8_t way = 0; way < 4; ++way) {
            const std::int32_t next = place.at + offsets[way];
            if (mark[next] == Outside) {
                mark[next] = Frontier;
                frontier[size++] = {
                    {place.room.row + Steps[way].row, place.room.col + Steps[way].col}, next};
            }
        }
    };
    const TRoom first = RandomRoom(maze, random);
    maze.OpenFirst(first);
    take({first, mark.At(first)});
    while (size > 0) {
        const std::size_t at = random.Below(static_cast<std::uint32_t>(size));
        const TPlace place = frontier[at];
        frontier[at] = frontier[--size];
        // The neighbours in the maze already, in the order of Steps, listed without a branch.
        std::array<std::uint8_t, 4> choices{};
        std::uint32_t count = 0;
        for (std::uint8_t way = 0; way < 4; ++way) {
            choices[count] = way;
            count += mark[place.at + offsets[way]] == In ? 1 : 0;
        }
        const TRoom step = Steps[choices[random.Below(count)]];
        maze.Join({place.room.row + step.row, place.room.col + step.col}, place.room);
        take(place);
    }
}

// Sets of rooms that are joined, for Kruskal and Eller.
class TRoomSets {
public:
    // At first each room is its own parent, and so a set of one.
    explicit TRoomSets(std::int32_t count) : fParent(static_cast<std::size_t>(count)) {
        std::iota(fParent.begin(), fParent.end(), 0);
    }
    // Follows the parents to the root, which stands for the whole set. On the way each visited
    // room is hung onto its grandparent, which shortens later searches.
    std::int32_t Find(std::int32_t room) {
        while (fParent[static_cast<std::size_t>(room)] != room) {
            auto& parent = fParent[static_cast<std::size_t>(room)];
            parent = fParent[static_cast<std::size_t>(parent)];
            room = parent;
        }
        return room;
    }
    // false when they were joined already.
    bool Unite(std::int32_t a, std::int32_t b) {
        a = Find(a);
        b = Find(b);
        if (a == b) {
            return false;
        }
        // The smaller root wins, so a set is named after its lowest room number. Eller sorts by
        // these names, so another rule here would change the order of its draws and thereby its
        // mazes.
        fParent[static_cast<std::size_t>(std::max(a, b))] = std::min(a, b);
        return true;
    }

private:
    std::vector<std::int32_t> fParent;
};

void Kruskal(TCarver& maze, TMazeRandom& random) {
    // Every passage once: to the right of a room, and below it, as the room's index and a bit
    // for below; the list has its final size from the start.
    const std::int32_t rows = maze.Rows();
    const std::int32_t cols = maze.Cols();
    std::vector<std::uint32_t> passages;
    passages.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols - 1) +
                     static_cast<std::size_t>(rows - 1) * static_cast<std::size_t>(cols));
    for (std::int32_t row = 0; row < rows; ++row) {
        for (std::int32_t col = 0; col < cols; ++col) {
            const auto index = static_cast<std::uint32_t>(maze.Index({row, col}));
            if (col + 1 < cols) {
                passages.push_back(index << 1);
            }
            if (row + 1 < rows) {
                passages.push_back(index << 1 | 1U);
            }
        }
    }
    // Fisher and Yates, with the maze's own draws.
    for (std::size_t i = passages.size(); i > 1; --i) {
        std::swap(passages[i - 1], passages[random.Below(static_cast<std::uint32_t>(i))]);
    }
    TRoomSets sets(maze.Count());
    for (const std::uint32_t passage : passages) {
        const auto from = static_cast<std::int32_t>(passage >> 1);
        const bool below = (passage & 1U) != 0;
        if (sets.Unite(from, below ? from + cols : from + 1)) {
            const TRoom a = maze.RoomAt(from);
            maze.Join(a, below ? TRoom{a.row + 1, a.col} : TRoom{a.row, a.col + 1});
        }
    }
}

// From each room not yet in the maze, walks at random until the maze is met, then adds that walk
// without its loops. This draws evenly from all possible perfect mazes, at the price of long walks
// while the maze is still small.
void Wilson(TCarver& maze, TMazeRandom& random) {
    std::vector<bool> in(static_cast<std::size_t>(maze.Count()), false);
    // The way each room of the walk left it last: a loop is erased by being walked over.
    std::vector<std::uint8_t> leftBy(static_cast<std::size_t>(maze.Count()), 0);
    const TRoom first = RandomRoom(maze, random);
    in[static_cast<std::size_t>(maze.Index(first))] = true;
    maze.OpenFirst(first);
    TRoom around[4];
    // With a single room, the first one is already in, so no walk is started from a room without
    // neighbours.
    for (std::int32_t start = 0; start < maze.Count(); ++start) {
        if (in[static_cast<std::size_t>(start)]) {
            continue;
        }
        for (TRoom room = maze.RoomAt(start); !in[static_cast<std::size_t>(maze.Index(room))];) {
            const std::int32_t count = maze.Neighbours(room, around);
            const TRoom next = Pick(around, count, random);
            // Finds the direction that led to the drawn neighbour. A later visit to the same room
            // overwrites it, so only the last exit remains.
            for (std::uint8_t way = 0; way < 4; ++way) {
                if (TRoom{room.row + Steps[way].row, room.col + Steps[way].col} == next) {
                    leftBy[static_cast<std::size_t>(maze.Index(room))] = way;
                }
            }
            room = next;
        }
        // The walk without its loops joins the maze, from where it met it back to its start.
        std::vector<TRoom> way;
        // Follows the last exits from the start. A walk A, B, C, B, D leaves B with its exit to D,
        // so the way is A, B, D and C drops out.
        for (TRoom room = maze.RoomAt(start); !in[static_cast<std::size_t>(maze.Index(room))];) {
            way.push_back(room);
            const TRoom step = Steps[leftBy[static_cast<std::size_t>(maze.Index(room))]];
            room = {room.row + step.row, room.col + step.col};
        }
        // Goes backwards because the way's last room is the one that touches the maze: each join
        // then starts from a room that is already open, and the trace shows one connected maze
        // growing.
        for (std::size_t i = way.size(); i-- > 0;) {
            const TRoom step = Steps[leftBy[static_cast<std::size_t>(maze.Index(way[i]))]];
            maze.Join({way[i].row + step.row, way[i].col + step.col}, way[i]);
            in[static_cast<std::size_t>(maze.Index(way[i]))] = true;
        }
    }
}

// Walks at random over all rooms and opens a passage only when it enters a room for the first
// time. Like Wilson's method it favours no maze, but the last few rooms can take many steps to
// find.
void AldousBroder(TCarver& maze, TMazeRandom& random) {
    std::vector<bool> visited(static_cast<std::size_t>(maze.Count()), false);
    TRoom room = RandomRoom(maze, random);
    visited[static_cast<std::size_t>(maze.Index(room))] = true;
    maze.OpenFirst(room);
    TRoom around[4];
    // Counts the rooms still to be visited. On a board of one room it starts at 0, so Pick is
    // never called without a neighbour.
    for (std::int32_t left = maze.Count() - 1; left > 0;) {
        const TRoom next = Pick(around, maze.Neighbours(room, around), random);
        if (!visited[static_cast<std::size_t>(maze.Index(next))]) {
            visited[static_cast<std::size_t>(maze.Index(next))] = true;
            maze.Join(room, next);
            --left;
        }
        // The walk moves on even when the room was known and nothing was opened.
        room = next;
    }
}

// Row by row: neighbours in different sets joined at random, then every set of the row goes
// down at least once, the sets in the order of their roots (the lowest room of each) and each
// set's rooms from left to right. Every set of a row reaches the next, so the row's sets are all
// there are, kept in arrays as long as a row: each column's set, found through its column's
// parent (a set's own column is its root column), and each set's lowest room. Their order stays
// from row to row without sorting: a join keeps the lower root, and a set that begins in a row
// (a room no passage reached from above) has a higher root than all before it.
void Eller(TCarver& maze, TMazeRandom& random) {
    const std::int32_t cols = maze.Cols();
    const auto size = static_cast<std::size_t>(cols);
    std::vector<std::int32_t> parent(size);
    std::vector<std::int32_t> lowest(size); // by a set's own column: its lowest room
    // The row's sets by their own columns, lowest first: the first `sets` of them.
    std::vector<std::int32_t> order(size);
    std::size_t sets = 0;
    // The same three for the row below, as it is carved.
    std::vector<std::int32_t> nextParent(size);
    std::vector<std::int32_t> nextLowest(size);
    std::vector<std::int32_t> nextOrder(size);
    std::vector<std::int32_t> first(size);   // by a set's own column: its leftmost column
    std::vector<std::int32_t> rightOf(size); // the next column of the same set, or -1
    // A set's columns, and those of them that go down.
    std::vector<std::int32_t> columns(size);
    std::vector<std::int32_t> downs(size);
    // A bit for each column whose room has a passage down, 64 columns to a word; and the bits
    // that stand for a column at all.
    std::vector<std::uint64_t> wentDown((size + 63) / 64);
    std::vector<std::uint64_t> columnBits(wentDown.size(), ~std::uint64_t{0});
    if (size % 64 != 0) {
        columnBits.back() = (std::uint64_t{1} << (size % 64)) - 1;
    }
    const auto find = [&](std::int32_t col) {
        while (parent[static_cast<std::size_t>(col)] != col) {
            std::int32_t& up = parent[static_cast<std::size_t>(col)];
            up = parent[static_cast<std::size_t>(up)];
            col = up;
        }
        return col;
    };
    // The first row: every room a set of its own.
    for (std::int32_t col = 0; col < cols; ++col) {
        parent[static_cast<std::size_t>(col)] = col;
        lowest[static_cast<std::size_t>(col)] = maze.Index({0, col});
        order[sets++] = col;
    }
    for (std::int32_t row = 0; row < maze.Rows(); ++row) {
        const bool last = row + 1 == maze.Rows();
        // The set of the column at hand, carried from one column to the next.
        std::int32_t a = find(0);
        for (std::int32_t col = 0; col + 1 < cols; ++col) {
            const std::int32_t b = find(col + 1);
            if (a != b && (last || random.Coin())) {
                const bool aLower =
                    lowest[static_cast<std::size_t>(a)] < lowest[static_cast<std::size_t>(b)];
                parent[static_cast<std::size_t>(aLower ? b : a)] = aLower ? a : b;
                maze.Join({row, col}, {row, col + 1});
                a = aLower ? a : b;
            } else {
                a = b;
            }
        }
        if (last) {
            break;
        }
        // Each set's columns from left to right, every column pointed straight to its set's
        // own column on the way.
        std::fill(first.begin(), first.end(), -1);
        for (std::int32_t col = cols; col-- > 0;) {
            const std::int32_t set = find(col);
            parent[static_cast<std::size_t>(col)] = set;
            std::int32_t& head = first[static_cast<std::size_t>(set)];
            rightOf[static_cast<std::size_t>(col)] = head;
            head = col;
        }
        // The row below: a set for each column, joined to the one above where a passage goes
        // down.
        std::fill(wentDown.begin(), wentDown.end(), 0);
        std::size_t nextSets = 0;
        for (std::size_t place = 0; place < sets; ++place) {
            const std::int32_t set = order[place];
            if (parent[static_cast<std::size_t>(set)] != set) {
                continue; // joined to a set with a lower root
            }
            // The set's draws first, each column kept where its coin says so without a branch
            // (which no guess foresees); then its passages, the first of them the set's own
            // column in the row below.
            std::size_t count = 0;
            std::size_t down = 0;
            for (std::int32_t col = first[static_cast<std::size_t>(set)]; col >= 0;
                 col = rightOf[static_cast<std::size_t>(col)]) {
                columns[count++] = col;
                downs[down] = col;
                down += random.Coin() ? 1 : 0;
            }
            if (down == 0) {
                downs[down++] = columns[random.Below(static_cast<std::uint32_t>(count))];
            }
            const std::int32_t own = downs[0];
            nextOrder[nextSets++] = own;
            nextLowest[static_cast<std::size_t>(own)] = lowest[static_cast<std::size_t>(set)];
            for (std::size_t i = 0; i < down; ++i) {
                const auto col = static_cast<std::size_t>(downs[i]);
                maze.Join({row, downs[i]}, {row + 1, downs[i]});
                nextParent[col] = own;
                wentDown[col / 64] |= std::uint64_t{1} << (col % 64);
            }
        }
        // The rooms no passage reached begin sets of their own, each higher than all before:
        // found by their bits, since which column is one cannot be foreseen.
        const std::int32_t below = maze.Index({row + 1, 0});
        for (std::size_t word = 0; word < wentDown.size(); ++word) {
            std::uint64_t begins = ~wentDown[word] & columnBits[word];
            for (; begins != 0; begins &= begins - 1) {
                const auto col = static_cast<std::int32_t>(
                    word * 64 + static_cast<std::size_t>(std::countr_zero(begins)));
                nextOrder[nextSets++] = col;
                nextParent[static_cast<std::size_t>(col)] = col;
                nextLowest[static_cast<std::size_t>(col)] = below + col;
            }
        }
        parent.swap(nextParent);
        lowest.swap(nextLowest);
        order.swap(nextOrder);
        sets = nextSets;
    }
}

// Walks at random through unvisited rooms until stuck, then hunts for an unvisited room beside the
// maze, joins it and walks on from there. No stack is needed, since the hunt finds the next place
// to go on.
void HuntAndKill(TCarver& maze, TMazeRandom& random) {
    std::vector<bool> visited(static_cast<std::size_t>(maze.Count()), false);
    // Kept by visit, so the hunt can pass over finished rows without looking at their rooms.
    std::vector<std::int32_t> unvisitedInRow(static_cast<std::size_t>(maze.Rows()), maze.Cols());
    const auto visit = [&](TRoom room) {
        visited[static_cast<std::size_t>(maze.Index(room))] = true;
        --unvisitedInRow[static_cast<std::size_t>(room.row)];
    };
    const auto isVisited = [&](TRoom room) {
        return visited[static_cast<std::size_t>(maze.Index(room))];
    };
    TRoom room = RandomRoom(maze, random);
    visit(room);
    maze.OpenFirst(room);
    std::int32_t firstRow = 0; // the rows above it are visited whole
    TRoom choices[4];
    for (;;) {
        const std::int32_t count =
            NeighboursWhere(maze, room, choices, [&](TRoom next) { return !isVisited(next); });
        if (count > 0) {
            const TRoom next = Pick(choices, count, random);
            visit(next);
            maze.Join(room, next);
            room = next;
            continue;
        }
        // The hunt: row by row, the first unvisited room beside a visited one.
        while (firstRow < maze.Rows() && unvisitedInRow[static_cast<std::size_t>(firstRow)] == 0) {
            // Only moves forward, because a visited room never becomes unvisited again.
            ++firstRow;
        }
        bool found = false;
        for (std::int32_t row = firstRow; row < maze.Rows() && !found; ++row) {
            for (std::int32_t col = 0; col < maze.Cols() && !found; ++col) {
                const TRoom candidate{row, col};
                if (isVisited(candidate)) {
                    continue;
                }
                // Can be 0 for a room deep in unvisited ground; the search then goes on to the
                // next one.
                const std::int32_t beside = NeighboursWhere(maze, candidate, choices, isVisited);
                if (beside > 0) {
                    visit(candidate);
                    maze.Join(Pick(choices, beside, random), candidate);
                    room = candidate;
                    found = true;
                }
            }
        }
        // Nothing found means that all rooms are visited: as long as some are missing, at least
        // one of them borders the maze.
        if (!found) {
            return;
        }
    }
}

// Splits each row into runs of joined rooms and gives each run below the top row exactly one
// passage up. One link per run connects everything to the top row without making a loop.
void Sidewinder(TCarver& maze, TMazeRandom& random) {
    for (std::int32_t row = 0; row < maze.Rows(); ++row) {
        std::int32_t runStart = 0;
        for (std::int32_t col = 0; col < maze.Cols(); ++col) {
            const bool atRight = col + 1 == maze.Cols();
            // The top row is one run; below it a run ends at the right edge or by chance.
            if (!atRight && (row == 0 || random.Coin())) {
                // The run goes on, so its passage up isn't drawn yet.
                maze.Join({row, col}, {row, col + 1});
                continue;
            }
            if (row > 0) {
                // Draws from all rooms of the run: with runStart 2 and col 4 the bound is 3, so
                // the passage goes up from column 2, 3 or 4.
                const std::int32_t up =
                    runStart + static_cast<std::int32_t>(
                                   random.Below(static_cast<std::uint32_t>(col - runStart + 1)));
                maze.Join({row - 1, up}, {row, up});
            }
            // The next run begins after this room; at the right edge the value is not used again,
            // as each row starts over at 0.
            runStart = col + 1;
        }
    }
}

// Joins each room to the one above or the one to its right, so following these links from anywhere
// ends in the top right room. That room has neither and is opened by its neighbours.
void BinaryTree(TCarver& maze, TMazeRandom& random) {
    for (std::int32_t row = 0; row < maze.Rows(); ++row) {
        for (std::int32_t col = 0; col < maze.Cols(); ++col) {
            const bool up = row > 0;
            const bool right = col + 1 < maze.Cols();
            if (up && (!right || random.Coin())) {
                // The coin is drawn only when both ways exist; on the right edge the passage goes
                // up without a draw.
                maze.Join({row - 1, col}, {row, col});
            } else if (right) {
                // The room to the right may still be closed at this moment, which is why Join
                // opens both of its rooms.
                maze.Join({row, col + 1}, {row, col});
            }
        }
    }
}

// A list of rooms in the order they came, from which the newest and a random one can be taken
// and removed in logarithmic time: a Fenwick tree over the places in that order.
class TGrowingList {
public:
    // The capacity bounds all rooms ever added, not just those present at one time, because places
    // of removed rooms aren't used again. The tree has one extra entry since its indices start at
    // 1.
    explicit TGrowingList(std::int32_t capacity)
        : fRooms(static_cast<std::size_t>(capacity)),
          fTree(static_cast<std::size_t>(capacity) + 1, 0) {}

    std::int32_t Size() const { return fSize; }
    void Add(TRoom room) {
        fRooms[static_cast<std::size_t>(fNext)] = room;
        Change(fNext++, 1);
        ++fSize;
    }
    // The place of the k-th room still in the list, counted from 0 in the order they came.
    std::int32_t PlaceOf(std::int32_t k) const {
        std::int32_t place = 0;
        // Skips ever smaller blocks as long as they hold no more than k rooms. With capacity 5,
        // all five added and places 1 and 3 removed, k = 1 skips the block of places 0 and 1,
        // which holds one room, then stops with k = 0 at place 2. k must be below Size().
        for (std::int32_t bit = HighestBit(); bit > 0; bit >>= 1) {
            const std::int32_t next = place + bit;
            if (next <= static_cast<std::int32_t>(fRooms.size()) &&
                fTree[static_cast<std::size_t>(next)] <= k) {
                place = next;
                k -= fTree[static_cast<std::size_t>(next)];
            }
        }
        return place;
    }
    TRoom At(std::int32_t place) const { return fRooms[static_cast<std::size_t>(place)]; }
    // Takes the place out of the count only; the room itself stays stored. The place must still be
    // in the list, or the counts go wrong.
    void Remove(std::int32_t place) {
        Change(place, -1);
        --fSize;
    }

private:
    void Change(std::int32_t place, std::int32_t by) {
        // Adds to each block that covers the place, moving on by the lowest set bit of i: place 4
        // touches the entries 5, 6 and 8, as far as the tree reaches.
        for (std::size_t i = static_cast<std::size_t>(place) + 1; i < fTree.size();
             i += i & (~i + 1)) {
            fTree[i] += by;
        }
    }
    // The largest power of two within the capacity, where the descent in PlaceOf starts: 5 gives
    // 4.
    std::int32_t HighestBit() const {
        std::int32_t bit = 1;
        while (bit * 2 <= static_cast<std::int32_t>(fRooms.size())) {
            bit *= 2;
        }
        return bit;
    }

    std::vector<TRoom> fRooms;
    std::vector<std::int32_t> fTree;
    std::int32_t fNext = 0;
    std::int32_t fSize = 0;
};

// Grows from a listed room that is the newest half of the time and a random one otherwise, which
// mixes the long corridors of Backtracker with the short branches of a random choice.
void GrowingTree(TCarver& maze, TMazeRandom& random) {
    std::vector<bool> visited(static_cast<std::size_t>(maze.Count()), false);
    TGrowingList list(maze.Count());
    const TRoom first = RandomRoom(maze, random);
    visited[static_cast<std::size_t>(maze.Index(first))] = true;
    maze.OpenFirst(first);
    list.Add(first);
    TRoom choices[4];
    while (list.Size() > 0) {
        const std::int32_t k =
            random.Coin()
                ? list.Size() - 1
                : static_cast<std::int32_t>(random.Below(static_cast<std::uint32_t>(list.Size())));
        // k counts only rooms still listed, while a place counts removed ones too, so it has to be
        // translated before At and Remove.
        const std::int32_t place = list.PlaceOf(k);
        const TRoom room = list.At(place);
        const std::int32_t count = NeighboursWhere(maze, room, choices, [&](TRoom next) {
            return !visited[static_cast<std::size_t>(maze.Index(next))];
        });
        if (count == 0) {
            // A room leaves the list once it has no unvisited neighbour, and it can't gain one
            // later. Each room is added once, so a capacity of Count() is enough.
            list.Remove(place);
            continue;
        }
        const TRoom next = Pick(choices, count, random);
        visited[static_cast<std::size_t>(maze.Index(next))] = true;
        maze.Join(room, next);
        list.Add(next);
    }
}

void RecursiveDivision(TCarver& maze, TMazeRandom& random) {
    // Chambers of rooms, first row and column and their counts, divided until one is a corridor.
    struct TChamber {
        std::int32_t row, col, rows, cols;
    };
    // A stack of chambers still to be divided takes the place of recursion.
    std::vector<TChamber> chambers{{0, 0, maze.Rows(), maze.Cols()}};
    while (!chambers.empty()) {
        const TChamber c = chambers.back();
        chambers.pop_back();
        // A chamber one room wide or high stays an open corridor; dividing it would leave no room
        // for a wall beside the gap.
        if (c.rows < 2 || c.cols < 2) {
            continue;
        }
        // The wall runs across the longer side, which keeps chambers from becoming thin strips;
        // only a square one spends a coin.
        const bool across = c.rows > c.cols || (c.rows == c.cols && random.Coin());
        if (across) {
            // A wall below room row `at`, with a gap below one of its rooms.
            const std::int32_t at =
                c.row +
                static_cast<std::int32_t>(random.Below(static_cast<std::uint32_t>(c.rows - 1)));
            // The single gap keeps both halves connected by exactly one passage, so no loop
            // appears.
            const std::int32_t gap =
                c.col + static_cast<std::int32_t>(random.Below(static_cast<std::uint32_t>(c.cols)));
            // The step names the wall's first closed cell.
            maze.BeginWall(2 * at + 1, 2 * (gap == c.col ? c.col + 1 : c.col));
            // Closes only the cells below the rooms; the pillars between them are walls from the
            // start.
            for (std::int32_t col = c.col; col < c.col + c.cols; ++col) {
                if (col != gap) {
                    maze.CloseCell(2 * at + 1, 2 * col);
                }
            }
            // Rows are split after `at`: for row 0, rows 4 and at 1, the wall is board row 3, the
            // lower part begins at row 2 with 2 rows and the upper keeps 2. The upper is pushed
            // last and so divided first.
            chambers.push_back({at + 1, c.col, c.row + c.rows - at - 1, c.cols});
            chambers.push_back({c.row, c.col, at - c.row + 1, c.cols});
        } else {
            const std::int32_t at =
                c.col +
                static_cast<std::int32_t>(random.Below(static_cast<std::uint32_t>(c.cols - 1)));
            const std::int32_t gap =
                c.row + static_cast<std::int32_t>(random.Below(static_cast<std::uint32_t>(c.rows)));
            // The same with rows and columns exchanged: the wall stands right of room column `at`.
            // When the gap is in the first row, the step names the cell of the second, which
            // exists because the chamber has at least two rows.
            maze.BeginWall(2 * (gap == c.row ? c.row + 1 : c.row), 2 * at + 1);
            for (std::int32_t row = c.row; row < c.row + c.rows; ++row) {
                if (row != gap) {
                    maze.CloseCell(2 * row, 2 * at + 1);
                }
            }
            chambers.push_back({c.row, at + 1, c.rows, c.col + c.cols - at - 1});
            chambers.push_back({c.row, c.col, c.rows, at - c.col + 1});
        }
    }
}

// Shared by both public entry points. A trace only records and takes no draws, so the board is the
// same with and without one.
TBoard Generate(TMazeGenerator generator, std::int32_t maxRow, std::int32_t maxCol,
                std::uint32_t seed, TTrace* trace) {
    // Recursive division is the one generator that starts from an open field; the others need
    // solid walls to carve.
    TCarver maze(maxRow, maxCol, trace, generator == TMazeGenerator::RecursiveDivision);
    TMazeRandom random(seed);
    switch (generator) {
    case TMazeGenerator::Backtracker:
        Backtracker(maze, random);
        break;
    case TMazeGenerator::Prim:
        Prim(maze, random);
        break;
    case TMazeGenerator::Kruskal:
        Kruskal(maze, random);
        break;
    case TMazeGenerator::Wilson:
        Wilson(maze, random);
        break;
    case TMazeGenerator::AldousBroder:
        AldousBroder(maze, random);
        break;
    case TMazeGenerator::Eller:
        Eller(maze, random);
        break;
    case TMazeGenerator::HuntAndKill:
        HuntAndKill(maze, random);
        break;
    case TMazeGenerator::Sidewinder:
        Sidewinder(maze, random);
        break;
    case TMazeGenerator::BinaryTree:
        BinaryTree(maze, random);
        break;
    case TMazeGenerator::GrowingTree:
        GrowingTree(maze, random);
        break;
    case TMazeGenerator::RecursiveDivision:
        RecursiveDivision(maze, random);
        break;
    }
    return maze.Finish();
}

// In the order of TMazeGenerator.
constexpr TNamedValue<TMazeGenerator> Texts[] = {
    {TMazeGenerator::Backtracker, "backtracker", "Tiefensuche mit Rücksprung (Backtracker)"},
    {TMazeGenerator::Prim, "prim", "Prim"},
    {TMazeGenerator::Kruskal, "kruskal", "Kruskal"},
    {TMazeGenerator::Wilson, "wilson", "Wilson"},
    {TMazeGenerator::AldousBroder, "aldous-broder", "Aldous-Broder"},
    {TMazeGenerator::Eller, "eller", "Eller"},
    {TMazeGenerator::HuntAndKill, "hunt-and-kill", "Jagen und Töten (Hunt-and-Kill)"},
    {TMazeGenerator::Sidewinder, "sidewinder", "Seitenwinder (Sidewinder)"},
    {TMazeGenerator::BinaryTree, "binary-tree", "Binärbaum"},
    {TMazeGenerator::GrowingTree, "growing-tree", "Wachsender Baum (Growing Tree)"},
    {TMazeGenerator::RecursiveDivision, "recursive-division", "Rekursive Teilung"},
};

} // namespace

std::string_view GeneratorId(TMazeGenerator generator) {
    // Looked up by the enumeration's value without a search, so a new generator has to stand at
    // the same position in Texts.
    return EntryOf(Texts, generator).id;
}

std::optional<TMazeGenerator> GeneratorFromId(std::string_view id) {
    return ValueOfId(Texts, id);
}

std::string_view GeneratorName(TMazeGenerator generator) {
    return EntryOf(Texts, generator).name;
}

TTrace GenerateMazeTrace(TMazeGenerator generator, std::int32_t maxRow, std::int32_t maxCol,
                         std::uint32_t seed) {
    TTrace trace;
    // The returned board is dropped, as the trace holds the starting board and the changes made to
    // it.
    Generate(generator, maxRow, maxCol, seed, &trace);
    return trace;
}

TBoard GeneratePerfectMaze(TMazeGenerator generator, std::int32_t maxRow, std::int32_t maxCol,
                           std::uint32_t seed) {
    return Generate(generator, maxRow, maxCol, seed, nullptr);
}

std::string PerfectMazeCaption(TMazeGenerator generator, std::uint32_t seed) {
    return "Irrgarten " + std::string(GeneratorName(generator)) + ", Startwert " +
           std::to_string(seed);
}

std::optional<std::uint32_t> SeedFromText(std::string_view text) {
    constexpr std::int64_t Greatest = 4294967295;
    const std::optional<std::int64_t> value = DecimalDigits(text, Greatest + 1);
    // Anything above the greatest 32-bit value is refused, because the cast below would wrap it:
    // 4294967296 would quietly become seed 0.
    if (!value || *value > Greatest) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(*value);
}

std::uint32_t PerfectMazeSeedFromClock() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto micros = static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(since).count());
    // Folds the upper half into the lower. The low 32 bits alone would repeat after about 72
    // minutes of microseconds.
    return static_cast<std::uint32_t>(micros ^ (micros >> 32));
}

void PerfectMazeCommand(THost& host, TMazeGenerator generator, std::uint32_t seed,
                        std::optional<std::pair<std::int32_t, std::int32_t>> size) {
    // Without a size, the current board's limits are kept.
    const auto [maxRow, maxCol] = size.value_or(std::pair{MaxRow, MaxCol});
    // The finished maze goes into the grid before the host is asked to lay out and draw.
    GeneratePerfectMaze(generator, maxRow, maxCol, seed).ApplyToGrid();
    StepCount = 0;
    host.LayoutAndDraw();
    host.ShowBall();
    host.SetCaption(PerfectMazeCaption(generator, seed));
}

} // namespace gangflur
