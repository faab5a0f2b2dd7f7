// The search lab's algorithms, each writing down what it does instead of painting it.
#include "core/LabSearch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "core/Directions.h"
#include "core/NamedValues.h"

namespace gangflur {

namespace {

// Room a search uses again in the next run on the same thread: a fresh page of memory costs
// more on many systems than the work a search does in it. Each use has a slot of its own.
template <class T, int Slot> std::vector<T>& Room(std::size_t size, const T& value) {
    thread_local std::vector<T> room;
    room.assign(size, value);
    return room;
}
// The same, of exactly this size, for a caller that writes every element before it reads it:
// growing, it leaves the new elements unset, so that a fresh process touches only the pages a
// search writes.
template <class T, int Slot> TTraceVector<T>& RoomForOverwrite(std::size_t size) {
    thread_local TTraceVector<T> room;
    room.resize(size);
    return room;
}

// The value of the frame of cells around the board: no search goes there.
constexpr std::uint8_t Outside = 7;

// A cell as the searches keep it: its state (or Outside) in the low three bits, where a list
// search first came from in the two above. A type of its own rather than a byte: a store
// through a char type may alias anything, and the compiler would then load the trace's vectors
// anew after every store.
enum class TCellByte : std::uint8_t {};
constexpr std::uint8_t StateBits = 0x07;
constexpr int CameByShift = 3;

// A cell of the searches by its place in a board framed by Outside cells and laid out 512
// cells to the row, (row + 1) * 512 + column + 1: the row and the column come back with a shift
// and a mask, and a neighbour is one addition away.
struct TAt {
    std::int32_t index;

    static constexpr std::int32_t Stride = 512;
    static constexpr TAt Of(std::int32_t row, std::int32_t col) {
        return {(row + 1) * Stride + col + 1};
    }
    std::int32_t Row() const { return (index >> 9) - 1; }
    std::int32_t Col() const { return (index & (Stride - 1)) - 1; }
    bool operator==(const TAt&) const = default;
};

// Where a search's hot loop writes its changes and steps: room sized up front for all it can
// write, the places kept in the loop's own variables. Pushed one by one, the ends of the
// trace's vectors were stored and loaded again at every change, a chain through memory that
// took most of a step's time.
struct TCursor {
    TCellChange* first; // the trace's change 0
    TCellChange* change;
    TTraceStep* step;
};

// Writes every change into the trace and keeps the board as it stands after them. The board
// has a frame of Outside cells around it, so that a neighbour needs no test of the edges.
class TRecorder {
public:
    // Room for the changes and steps a search makes on most boards, reserved up front: a
    // search that grows its vectors copies its trace again and again.
    TRecorder(TTrace& trace, std::size_t changesPerCell, std::size_t stepsPerCell)
        : fTrace(trace), fTarget(At(trace.initial.MaxRow(), trace.initial.MaxCol())),
          fCells(RoomForOverwrite<TCellByte, 0>(
              static_cast<std::size_t>((trace.initial.MaxRow() + 3) * TAt::Stride))),
          fCell(fCells.data()),
          fCosts(Room<std::uint8_t, 8>(trace.initial.HasCosts() ? fCells.size() : 0, 1)) {
        // Every cell written once: the frame's rows, and each row's cells with the frame
        // around them (a pass less than filling the frame first, which counts where a search
        // takes fewer steps than the board has cells).
        const auto cells = trace.initial.Cells();
        const std::int32_t width = trace.initial.Width();
        const auto rowStart = [this](std::int32_t row) {
            return fCells.begin() + (row + 1) * TAt::Stride;
        };
        constexpr TCellByte outside{Outside};
        std::fill(rowStart(-1), rowStart(0), outside);
        for (std::int32_t row = 0; row <= trace.initial.MaxRow(); ++row) {
            const auto start = rowStart(row);
            *start = outside;
            std::transform(cells.begin() + row * width, cells.begin() + (row + 1) * width,
                           start + 1, [](TCellState state) { return TCellByte{state}; });
            std::fill(start + 1 + width, rowStart(row + 1), outside);
        }
        std::fill(rowStart(trace.initial.MaxRow() + 1), fCells.end(), outside);
        if (fCosts.size() == fCells.size()) {
            for (std::int32_t row = 0; row <= trace.initial.MaxRow(); ++row) {
                for (std::int32_t col = 0; col <= trace.initial.MaxCol(); ++col) {
                    fCosts[static_cast<std::size_t>(At(row, col).index)] =
                        static_cast<std::uint8_t>(trace.initial.Cost(row, col));
                }
            }
        }
        trace.changes.reserve(changesPerCell * cells.size() + 1);
        trace.steps.reserve(stepsPerCell * cells.size() + 1);
    }

    // What entering the cell costs: 1 on a board without costs.
    std::int32_t Cost(const TAt& at) const {
        return fCosts.empty() ? 1 : fCosts[static_cast<std::size_t>(at.index)];
    }

    std::size_t Size() const { return fCells.size(); }
    std::size_t CellCount() const { return static_cast<std::size_t>(fTrace.initial.CellCount()); }
    static TAt At(std::int32_t row, std::int32_t col) { return TAt::Of(row, col); }
    static TAt Neighbour(TAt at, std::uint8_t direction) {
        static constexpr std::array<std::int32_t, 4> Offsets{1, TAt::Stride, -1, -TAt::Stride};
        return {at.index + Offsets[direction]};
    }
    bool IsTarget(const TAt& at) const { return at.index == fTarget.index; }
    const TAt& Target() const { return fTarget; }
    // The Manhattan distance from the cell to the target: A*'s and the greedy search's h.
    std::int32_t ToTarget(const TAt& at) const {
        return (fTarget.Row() - at.Row()) + (fTarget.Col() - at.Col());
    }
    TCellState State(const TAt& at) const { return StateOf(fCell[at.index]); }
    // The direction a list search first reached the cell in.
    std::uint8_t CameBy(const TAt& at) const {
        return static_cast<std::uint8_t>(fCell[at.index]) >> CameByShift;
    }
    void SetCameBy(const TAt& at, std::uint8_t direction) {
        TCellByte& cell = fCell[at.index];
        cell = CellOf(StateOf(cell), direction);
    }
    // A cell a search may go to: open, or the target even when it is a wall.
    bool IsFree(const TAt& at) const {
        const TCellState state = State(at);
        return state == cellOpen || (state == cellWall && IsTarget(at));
    }
    // Which of the cell's four neighbours, at these steps, are open: bit i for offsets[i]. Found
    // without a branch, so that a search walks the open ones alone: on scattered walls which
    // neighbour is open cannot be foreseen, and a guess gone wrong costs more than the test.
    unsigned OpenNeighbours(const TAt& at, const std::array<std::int32_t, 4>& offsets) const {
        unsigned open = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            open |= static_cast<unsigned>(State(TAt{at.index + offsets[i]}) == cellOpen) << i;
        }
        return open;
    }

    // For a search that asks only whether a cell is open, not also whether it is the target: a
    // target that is a wall is set open here, and WallTargetEntered() puts its change right once
    // the search is done. Returns whether it was a wall.
    bool OpenWallTarget() {
        if (State(fTarget) != cellWall) {
            return false;
        }
        PutRight(fTarget, cellOpen);
        return true;
    }
    // The change that put the opened target into the list, if any, made from the wall it was.
    void WallTargetEntered() {
        for (auto change = fTrace.changes.rbegin(); change != fTrace.changes.rend(); ++change) {
            if (change->State() == cellWaiting && change->Row() == fTarget.Row() &&
                change->Col() == fTarget.Col()) {
                *change = Packed(fTarget, change->State(), cellWall);
                return;
            }
        }
    }

    // Returns the change's index.
    std::int32_t Set(const TAt& at, TCellState state) {
        fTrace.changes.push_back(Change(at, state));
        return static_cast<std::int32_t>(fTrace.changes.size()) - 1;
    }

    TTraceStep& BeginStep(const TAt& at, TStepEvent event) {
        fTrace.steps.push_back(Step(at, event, static_cast<std::int32_t>(fTrace.changes.size())));
        return fTrace.steps.back();
    }

    // Room for this many changes and steps more, to be written through the cursor and handed
    // back with Close() before the trace is written any other way.
    TCursor Open(std::size_t changes, std::size_t steps) {
        const std::size_t changeCount = fTrace.changes.size();
        const std::size_t stepCount = fTrace.steps.size();
        fTrace.changes.resize(changeCount + changes);
        fTrace.steps.resize(stepCount + steps);
        return {fTrace.changes.data(), fTrace.changes.data() + changeCount,
                fTrace.steps.data() + stepCount};
    }
    // Cuts the trace's vectors back to what went through the cursor.
    void Close(const TCursor& out) {
        fTrace.changes.resize(static_cast<std::size_t>(out.change - fTrace.changes.data()));
        fTrace.steps.resize(static_cast<std::size_t>(out.step - fTrace.steps.data()));
    }
    // Sets the cell to the state and where a list search first came from, in one store.
    std::int32_t Set(TCursor& out, const TAt& at, TCellState state, std::uint8_t cameBy) {
        TCellByte& cell = fCell[at.index];
        *out.change = Packed(at, state, StateOf(cell));
        cell = CellOf(state, cameBy);
        return static_cast<std::int32_t>(out.change++ - out.first);
    }
    // The change from the state a loop knows the cell to be in, through a cursor; the cell
    // itself is left as it was, for a loop that never reads it again before it is put right.
    std::int32_t Note(TCursor& out, const TAt& at, TCellState state, TCellState before) {
        *out.change = Packed(at, state, before);
        return static_cast<std::int32_t>(out.change++ - out.first);
    }
    // Puts a cell's state right after Note(), leaving where it came from.
    void PutRight(const TAt& at, TCellState state) {
        TCellByte& cell = fCell[at.index];
        cell = WithState(cell, state);
    }
    // Set() and BeginStep() through a cursor.
    std::int32_t Set(TCursor& out, const TAt& at, TCellState state) {
        *out.change = Change(at, state);
        return static_cast<std::int32_t>(out.change++ - out.first);
    }
    // Set() through a cursor for a search that never asks where a cell was first reached from:
    // the cell is stored whole, with no need of what it held besides its state.
    std::int32_t SetAlone(TCursor& out, const TAt& at, TCellState state) {
        TCellByte& cell = fCell[at.index];
        *out.change = Packed(at, state, StateOf(cell));
        cell = TCellByte{state};
        return static_cast<std::int32_t>(out.change++ - out.first);
    }
    TTraceStep& BeginStep(TCursor& out, const TAt& at, TStepEvent event) {
        *out.step = Step(at, event, static_cast<std::int32_t>(out.change - out.first));
        return *out.step++;
    }

    void NoteListSize(std::size_t size) {
        fTrace.stats.largestList =
            std::max(fTrace.stats.largestList, static_cast<std::int32_t>(size));
    }

private:
    // The change that sets the cell to the state; the cell is set.
    TCellChange Change(const TAt& at, TCellState state) {
        TCellByte& cell = fCell[at.index];
        const TCellChange change = Packed(at, state, StateOf(cell));
        cell = WithState(cell, state);
        return change;
    }
    static TCellState StateOf(TCellByte cell) {
        return static_cast<TCellState>(static_cast<std::uint8_t>(cell) & StateBits);
    }
    static TCellByte WithState(TCellByte cell, TCellState state) {
        return TCellByte(
            static_cast<std::uint8_t>((static_cast<std::uint8_t>(cell) & ~StateBits) | state));
    }
    static TCellByte CellOf(unsigned state, std::uint8_t cameBy) {
        return TCellByte(static_cast<std::uint8_t>(cameBy << CameByShift | state));
    }
    static TCellChange Packed(const TAt& at, TCellState state, TCellState before) {
        // The change's row and column as TCellChange packs them: row << 9 | column.
        const auto place = static_cast<std::uint32_t>(at.index - TAt::Stride - 1);
        return {place << 6 | static_cast<std::uint32_t>(state) << 3 |
                static_cast<std::uint32_t>(before)};
    }
    // The step's place is the cell's index: row + 1 and column + 1 side by side in 18 bits.
    static TTraceStep Step(const TAt& at, TStepEvent event, std::int32_t firstChange) {
        static_assert(TAt::Of(500, 500).index == TTraceStep::Place(500, 500) &&
                      TAt::Of(-1, -1).index == TTraceStep::Place(-1, -1));
        return TTraceStep::Make(firstChange, static_cast<std::uint32_t>(at.index), event);
    }

    TTrace& fTrace;
    TAt fTarget;
    TTraceVector<TCellByte>& fCells;
    TCellByte* const fCell; // fCells' first: one load less wherever a cell is read
    // Framed as fCells; empty on a board without costs.
    std::vector<std::uint8_t>& fCosts;
};

// The order's four directions.
std::array<std::uint8_t, 4> DirectionsOf(std::int32_t order) {
    return {OrderDirection(order, 0), OrderDirection(order, 1), OrderDirection(order, 2),
            OrderDirection(order, 3)};
}

// Whether breadth-first search walks only the open neighbours of each cell, found without a
// branch (TRecorder::OpenNeighbours): where walls stand here and there, which neighbour is open
// cannot be foreseen, and a guess gone wrong costs more than the test; on a board with few walls
// the guesses come true, and testing each neighbour in turn is faster.
bool WalksOpenNeighboursOnly(const TBoard& board) {
    // Every 8th cell tells the share well enough, at an eighth of the cost of a pass over all.
    const auto cells = board.Cells();
    std::size_t walls = 0;
    std::size_t looked = 0;
    for (std::size_t i = 0; i < cells.size(); i += 8, ++looked) {
        walls += cells[i] == cellWall ? 1 : 0;
    }
    return walls * 16 >= looked;
}

// Calls enter(i) for each open neighbour of the cell, at offsets[i], in the order of i. Every
// free neighbour is open once the search has opened a target that is a wall
// (TRecorder::OpenWallTarget).
template <bool OpenOnly, class TEnter>
void ForEachOpenNeighbour(const TRecorder& board, const TAt& cell,
                          const std::array<std::int32_t, 4>& offsets, const TEnter& enter) {
    if constexpr (OpenOnly) {
        for (unsigned open = board.OpenNeighbours(cell, offsets); open != 0; open &= open - 1) {
            enter(static_cast<std::size_t>(std::countr_zero(open)));
        }
        return;
    }
#pragma GCC unroll 4
    for (std::size_t i = 0; i < 4; ++i) {
        if (board.State(TAt{cell.index + offsets[i]}) == cellOpen) {
            enter(i);
        }
    }
}

void RunDfs(TTrace& trace, std::int32_t order) {
    trace.list = TListKind::Stack;
    TRecorder board(trace, 0, 0);
    TSearchStats& stats = trace.stats;
    const std::array<std::uint8_t, 4> directions = DirectionsOf(order);
    // A frame is a call that entered its cell, and the neighbour it tries next.
    struct TFrame {
        TAt at;
        std::int32_t next;
    };
    // Each cell is entered at most once: the stack holds at most every cell.
    const auto cells = static_cast<std::size_t>(trace.initial.CellCount());
    TTraceVector<TFrame>& stack = RoomForOverwrite<TFrame, 9>(cells);
    std::size_t depth = 0;
    std::size_t deepest = 0;
    std::int32_t entered = 0;
    // Each cell is entered and given up once, and calls at most four neighbours; the first call
    // is the start's.
    TCursor out = board.Open(2 * cells, 4 * cells + 1);

    // One call up to its neighbours: true when it reached the target.
    auto call = [&](const TAt& at) {
        if (board.IsTarget(at)) {
            board.BeginStep(out, at, TStepEvent::Target);
            board.SetAlone(out, at, cellVisited);
            ++entered;
            return true;
        }
        const TCellState state = board.State(at);
        if (state == cellOpen) {
            board.BeginStep(out, at, TStepEvent::Entered);
            board.SetAlone(out, at, cellVisited);
            ++entered;
            stack[depth++] = {at, 0};
        } else {
            board.BeginStep(out, at,
                            state == Outside    ? TStepEvent::Outside
                            : state == cellWall ? TStepEvent::Wall
                                                : TStepEvent::Marked);
        }
        return false;
    };
    // After a call that did not reach the target: what has tried every neighbour is given up
    // before the next call, and the step notes which way that call goes.
    auto finishStep = [&] {
        while (depth > 0 && stack[depth - 1].next == 4) {
            board.SetAlone(out, stack[--depth].at, cellDeadEnd);
        }
        if (depth > 0) {
            (out.step - 1)
                ->SetDirection(directions[static_cast<std::size_t>(stack[depth - 1].next)]);
        }
        deepest = std::max(deepest, depth);
    };

    bool reached = call(board.At(0, 0));
    if (!reached) {
        finishStep();
    }
    while (!reached && depth > 0) {
        TFrame& frame = stack[depth - 1];
        const std::uint8_t direction = directions[static_cast<std::size_t>(frame.next++)];
        reached = call(board.Neighbour(frame.at, direction));
        if (!reached) {
            finishStep();
        }
    }
    board.Close(out);
    stats.cellsEntered = entered;
    board.NoteListSize(deepest);
    if (reached) {
        stats.reached = true;
        stats.wayLength = static_cast<std::int32_t>(depth) + 1;
        board.NoteListSize(depth + 1);
        // The way is the stack and the target; the start's own cost is never paid.
        if (depth > 0) {
            stats.wayCost = board.Cost(board.Target());
            for (std::size_t i = 1; i < depth; ++i) {
                stats.wayCost += board.Cost(stack[i].at);
            }
        }
    }
}

// Breadth-first and A* share everything but the list's order.
class TListSearch {
public:
    // A cell waits, is taken and may lie on the way once; a few re-enter A*'s list, and the
    // searches that size their trace themselves (TOpenListOut) reserve what they size it to.
    explicit TListSearch(TTrace& trace, std::size_t changesPerCell = 3)
        : fTrace(trace), fBoard(trace, changesPerCell, 1) {}

    // Takes the cell as a step: done, and the way painted when it is the target.
    bool Take(const TAt& at) {
        fBoard.BeginStep(at, TStepEvent::Taken);
        fBoard.Set(at, cellDeadEnd);
        ++fTrace.stats.cellsEntered;
        if (!fBoard.IsTarget(at)) {
            return false;
        }
        Reached(at);
        return true;
    }
    // The same through a cursor; at the target the caller closes it and calls Reached().
    bool Take(TCursor& out, const TAt& at) {
        fBoard.BeginStep(out, at, TStepEvent::Taken);
        fBoard.Set(out, at, cellDeadEnd);
        return fBoard.IsTarget(at);
    }
    // The same for a queue: the cell waited, and the board keeps it waiting, since a queue never
    // looks at a cell it took again (a store less for every cell); at the target the caller
    // closes the cursor and calls Reached(target, true).
    bool TakeQueued(TCursor& out, const TAt& at) {
        fBoard.BeginStep(out, at, TStepEvent::Taken);
        fBoard.Note(out, at, cellDeadEnd, cellWaiting);
        return fBoard.IsTarget(at);
    }
    // The target taken in the last step: the step says so, and the way is painted. Where the
    // cells were taken by TakeQueued(), the way's cells are put right first: each of them was
    // taken.
    void Reached(const TAt& target, bool takenQueued = false) {
        if (takenQueued) {
            for (TAt back = target;; back = CameFrom(back)) {
                fBoard.PutRight(back, cellDeadEnd);
                if (back == fBoard.At(0, 0)) {
                    break;
                }
            }
        }
        fTrace.steps.back().SetEvent(TStepEvent::Target);
        const auto [length, cost] = PaintWayBack(target, fBoard.At(0, 0));
        fTrace.stats.reached = true;
        fTrace.stats.wayLength = length;
        fTrace.stats.wayCost = cost;
    }

    // Paints the way from the cell back along where each cell was reached from, up to the
    // root; returns its cells, both ends included, and the costs of all of them but the root.
    std::pair<std::int32_t, std::int32_t> PaintWayBack(TAt at, const TAt& root) {
        std::int32_t length = 1;
        std::int32_t cost = 0;
        fBoard.Set(at, cellVisited);
        for (TAt back = at; back != root; ++length) {
            cost += fBoard.Cost(back);
            back = CameFrom(back);
            fBoard.Set(back, cellVisited);
        }
        return {length, cost};
    }
    // The cell a list search reached this one from.
    TAt CameFrom(const TAt& at) const {
        return TRecorder::Neighbour(at, static_cast<std::uint8_t>((fBoard.CameBy(at) + 2) % 4));
    }

    // Puts the neighbour into the list, reached in the given direction; returns the change.
    std::int32_t Enter(const TAt& at, std::uint8_t direction) {
        fBoard.SetCameBy(at, direction);
        return fBoard.Set(at, cellWaiting);
    }
    std::int32_t Enter(TCursor& out, const TAt& at, std::uint8_t direction) {
        return fBoard.Set(out, at, cellWaiting, direction);
    }

    TRecorder& Board() { return fBoard; }
    // For a search whose steps each take a cell: the cells taken.
    void CountTaken() { fTrace.stats.cellsEntered = fTrace.StepCount(); }
    std::size_t ChangeCount() const { return fTrace.changes.size(); }

    // Whether a search can begin at all; if so the start waits in the list before step 1, and
    // the list's largest size is one at the least, though no step adds to it.
    bool PutStart() {
        const TAt start = fBoard.At(0, 0);
        if (!fBoard.IsFree(start)) {
            return false;
        }
        fBoard.Set(start, cellWaiting);
        fBoard.NoteListSize(1);
        return true;
    }

private:
    TTrace& fTrace;
    TRecorder fBoard;
};

// Breadth-first search's queue, which Dijkstra without costs shares: each cell queued once, taken
// in the order it came, its free neighbours entered. The hooks hear of what the trace does not
// hold (Dijkstra's keys): Open(cells) once the start waits, Taken(layer) before each cell is
// taken and Entered(layer) for each neighbour it enters, `layer` the taken cell's distance from
// the start; Close() once the queue ends, and Finish() once the way is painted. The hooks are the
// queue's own copy, so that what they keep stays in the loop's registers.
template <class THooks> void RunQueue(TTrace& trace, std::int32_t order, THooks hooks) {
    TListSearch list(trace);
    if (!list.PutStart()) {
        return;
    }
    TRecorder& board = list.Board();
    // The loop asks only whether a neighbour is open, a test less for each of them.
    const bool wallTarget = board.OpenWallTarget();
    const std::array<std::uint8_t, 4> directions = DirectionsOf(order);
    // Every cell is queued at most once: the queue is a row of cells and two places in it.
    const auto cells = static_cast<std::size_t>(trace.initial.CellCount());
    TTraceVector<TAt>& queue = RoomForOverwrite<TAt, 1>(cells);
    std::size_t tail = 0;
    queue[tail++] = board.At(0, 0);
    // The four neighbours as steps through the framed board, worked out once.
    std::array<std::int32_t, 4> offsets{};
    for (std::size_t i = 0; i < 4; ++i) {
        offsets[i] = TRecorder::Neighbour(TAt{0}, directions[i]).index;
    }
    // A cell waits once, is taken once and may lie on the way: three changes a cell at most,
    // and a step.
    TCursor out = board.Open(3 * cells, cells);
    hooks.Open(cells);
    std::size_t largest = 0;
    // The loop made twice, each way of walking the neighbours in a loop of its own; returns
    // whether it took the target.
    const auto search = [&](auto openOnly) {
        std::uint32_t layer = 0;
        std::size_t layerEnd = 1;
        for (std::size_t head = 0; head < tail; ++head) {
            if (head == layerEnd) {
                ++layer;
                layerEnd = tail;
            }
            const TAt cell = queue[head];
            hooks.Taken(layer);
            if (list.TakeQueued(out, cell)) {
                largest = std::max(largest, tail - head);
                return true;
            }
            ForEachOpenNeighbour<openOnly()>(board, cell, offsets, [&](std::size_t i) {
                const TAt next{cell.index + offsets[i]};
                list.Enter(out, next, directions[i]);
                hooks.Entered(layer);
                queue[tail++] = next;
            });
            // The queue's length after the step, and one more: the cell the step took, which
            // is taken off once at the end rather than at every step.
            largest = std::max(largest, tail - head);
        }
        return false;
    };
    const bool reached = WalksOpenNeighboursOnly(trace.initial) ? search(std::true_type{})
                                                                : search(std::false_type{});
    board.Close(out);
    if (wallTarget) {
        board.WallTargetEntered();
    }
    hooks.Close();
    board.NoteListSize(largest - 1);
    // Every step took a cell, the last one the target where it was reached.
    list.CountTaken();
    if (reached) {
        list.Reached(queue[trace.steps.size() - 1], true);
    }
    hooks.Finish();
}

// Breadth-first search needs nothing beyond the trace.
struct TNoQueueHooks {
    void Open(std::size_t /*cells*/) {}
    void Taken(std::uint32_t /*layer*/) {}
    void Entered(std::uint32_t /*layer*/) {}
    void Close() {}
    void Finish() {}
};

void RunBfs(TTrace& trace, std::int32_t order) {
    trace.list = TListKind::Queue;
    RunQueue(trace, order, TNoQueueHooks{});
}

// Where A* and Dijkstra on costs write their changes, steps and keys (a key for each change):
// room for six changes a cell, since a cell enters at most once from each neighbour, is taken
// once and may lie on the way, and a step a cell.
struct TOpenListOut {
    static constexpr std::size_t ChangesPerCell = 6;

    TOpenListOut(TRecorder& searched, TTraceVector<std::uint32_t>& keyed)
        : keys(keyed), board(searched) {
        const std::size_t cells = board.CellCount();
        cursor = board.Open(ChangesPerCell * cells, cells);
        const std::size_t written = keys.size();
        keys.resize(written + ChangesPerCell * cells);
        key = keys.data() + written;
    }
    // The cursors closed and the list's greatest length noted; where the last step took the
    // target, the way painted (its changes without keys).
    void Finish(TListSearch& search, std::optional<TAt> target) {
        board.Close(cursor);
        keys.resize(static_cast<std::size_t>(key - keys.data()));
        board.NoteListSize(largest);
        search.CountTaken();
        if (target) {
            search.Reached(*target);
        }
        keys.resize(search.ChangeCount(), 0);
    }

    TTraceVector<std::uint32_t>& keys;
    TRecorder& board;
    TCursor cursor{};
    std::uint32_t* key = nullptr;
    std::size_t largest = 0;
};

// The g of the newest entry of each cell A* and Dijkstra have entered. An entry taken from the
// list with another g is stale: a cell enters again only with a lower g, so no two of its
// entries share one, and the list's order tells each entry's g (A*: f less h; Dijkstra: the
// bucket's g) without keeping it. Read only where a cell has been entered (a waiting cell, an
// entry taken from the list), so a run leaves the rest as the one before left it: a search that
// ends after a few steps does not pay for setting all of them.
template <bool Tiled> class TEntries {
public:
    // For a framed board of this many cells (TRecorder::Size()), whole tiles where Tiled.
    explicit TEntries(std::size_t cells)
        : fG(RoomForOverwrite<std::int32_t, 2>(Tiled ? (cells / TAt::Stride + TileRows - 1) /
                                                           TileRows * TileRows * TAt::Stride
                                                     : cells)) {}

    void EnterStart(const TAt& start) { fG[Slot(start)] = 0; }
    bool IsStale(const TAt& at, std::int32_t g) const { return fG[Slot(at)] != g; }
    std::int32_t G(const TAt& at) const { return fG[Slot(at)]; }

    // Enters the neighbour at g where it is free, or where it waits with a higher g; returns
    // whether it did.
    bool Offer(TListSearch& search, TCursor& out, const TAt& next, std::uint8_t direction,
               std::int32_t g, std::size_t& waiting) {
        TRecorder& board = search.Board();
        const bool fresh = board.IsFree(next);
        if (!fresh && !(board.State(next) == cellWaiting && g < G(next))) {
            return false;
        }
        waiting += fresh ? 1 : 0;
        search.Enter(out, next, direction);
        fG[Slot(next)] = g;
        return true;
    }

private:
    // A* lays the entries out in tiles of 16 rows of 64 cells, a page of memory each, rather
    // than row by row: heading for the target across the board, it enters a band of cells a few
    // wide, and row by row every second row of it was a page of its own, which a fresh process
    // pays for as a page fault. The tile's place: the bits of the cell's index (row + 1 in bits
    // 9..17, column + 1 in bits 0..8) with the row's lowest four moved below the column's
    // highest three. Dijkstra enters every cell near the start before those farther off, and
    // keeps the rows.
    static constexpr std::size_t TileRows = 16;
    static std::size_t Slot(const TAt& at) {
        const auto index = static_cast<std::size_t>(at.index);
        if constexpr (Tiled) {
            return (index & 0x3E03F) | (index >> 3 & 0x3C0) | (index << 4 & 0x1C00);
        } else {
            return index;
        }
    }
    TTraceVector<std::int32_t>& fG;
};

// The greedy search: an open list on a binary heap, ordered by (h, entry); h may rise and fall
// from step to step, so buckets as A*'s and Dijkstra's would not hold. A cell enters once.
void RunGreedy(TTrace& trace, std::int32_t order) {
    trace.list = TListKind::Open;
    trace.keyKind = TOpenKeys::Greedy;
    TListSearch search(trace);
    if (!search.PutStart()) {
        return;
    }
    TRecorder& board = search.Board();
    const std::array<std::uint8_t, 4> directions = DirectionsOf(order);
    const auto h = [&](const TAt& at) { return static_cast<std::uint32_t>(board.ToTarget(at)); };
    // A key for every change, kept in step with the changes.
    TTraceVector<std::uint32_t>& keys = trace.openKeys;
    keys.reserve(trace.changes.capacity());
    keys.push_back(h(board.At(0, 0)));
    // A min-heap of (key, cell).
    std::vector<std::pair<std::uint64_t, TAt>>& open =
        Room<std::pair<std::uint64_t, TAt>, 4>(1, {FullKey(keys.front(), 0), board.At(0, 0)});
    const auto later = [](const auto& a, const auto& b) { return a.first > b.first; };
    while (!open.empty()) {
        std::pop_heap(open.begin(), open.end(), later);
        const TAt cell = open.back().second;
        open.pop_back();
        const bool reached = search.Take(cell);
        keys.resize(trace.changes.size(), 0);
        if (reached) {
            board.NoteListSize(open.size());
            return;
        }
        for (const std::uint8_t direction : directions) {
            const TAt next = board.Neighbour(cell, direction);
            if (board.IsFree(next)) {
                const std::int32_t change = search.Enter(next, direction);
                keys.push_back(h(next));
                open.emplace_back(FullKey(keys.back(), static_cast<std::uint32_t>(change)), next);
                std::push_heap(open.begin(), open.end(), later);
            }
        }
        board.NoteListSize(open.size());
    }
    keys.resize(trace.changes.size(), 0);
}

// A* with a bucket for each f, eleven in a ring, and in each a list for every h: with costs of 1
// to 9 and h the Manhattan distance, f never falls from one step to the next and rises by at
// most 10, so the lowest f is the bucket at hand, the lowest h its lowest list, and a list
// filled in the order of entry gives the open list's order (f, h, entry) without a heap.
void RunAStar(TTrace& trace, std::int32_t order) {
    trace.list = TListKind::Open;
    trace.keyKind = TOpenKeys::AStar;
    TListSearch search(trace, TOpenListOut::ChangesPerCell);
    if (!search.PutStart()) {
        return;
    }
    TRecorder& board = search.Board();
    const std::array<std::uint8_t, 4> directions = DirectionsOf(order);
    const auto h = [&](const TAt& at) { return board.ToTarget(at); };
    TTraceVector<std::uint32_t>& keys = trace.openKeys;
    TEntries<true> entries(board.Size());
    constexpr std::int32_t Ring = 11;
    const std::int32_t hCount = trace.initial.MaxRow() + trace.initial.MaxCol() + 1;
    // For each bucket, its list for each h (the cells entered at the bucket's f and that h, in
    // the order of entry) and how far each list is taken. A bucket's lists are made when the
    // bucket is first used: on a board with few walls and no costs f hardly grows, and the
    // search uses two or three of the eleven.
    struct TBucket {
        std::vector<std::vector<TAt>> lists;
        std::vector<std::size_t> read;
        std::vector<std::int32_t> used; // the h of the lists that are not empty
    };
    thread_local std::array<TBucket, Ring> buckets;
    // What a run before this one left goes; the lists keep their room.
    for (TBucket& bucket : buckets) {
        for (const std::int32_t hh : bucket.used) {
            bucket.lists[static_cast<std::size_t>(hh)].clear();
            bucket.read[static_cast<std::size_t>(hh)] = 0;
        }
        bucket.used.clear();
    }
    std::array<std::int32_t, Ring> lowest{};
    lowest.fill(hCount);
    std::array<std::size_t, Ring> inBucket{};
    const auto put = [&](std::int32_t f, std::int32_t hh, const TAt& at) {
        const auto bucket = static_cast<std::size_t>(f % Ring);
        TBucket& in = buckets[bucket];
        if (in.lists.size() < static_cast<std::size_t>(hCount)) {
            in.lists.resize(static_cast<std::size_t>(hCount));
            in.read.resize(static_cast<std::size_t>(hCount), 0);
        }
        std::vector<TAt>& list = in.lists[static_cast<std::size_t>(hh)];
        if (list.empty()) {
            in.used.push_back(hh);
        }
        list.push_back(at);
        lowest[bucket] = std::min(lowest[bucket], hh);
        ++inBucket[bucket];
    };
    const TAt start = board.At(0, 0);
    entries.EnterStart(start);
    keys.push_back(AStarHigh(0, static_cast<std::uint32_t>(h(start))));
    put(h(start), h(start), start);
    TOpenListOut out(board, keys);
    std::size_t waiting = 1;
    for (std::int32_t f = h(start); waiting > 0;) {
        const auto bucket = static_cast<std::size_t>(f % Ring);
        TBucket& in = buckets[bucket];
        if (inBucket[bucket] == 0) {
            // Done with this f: its lists are empty for the f eleven on.
            for (const std::int32_t hh : in.used) {
                in.lists[static_cast<std::size_t>(hh)].clear();
                in.read[static_cast<std::size_t>(hh)] = 0;
            }
            in.used.clear();
            lowest[bucket] = hCount;
            ++f;
            continue;
        }
        // The lowest h with an entry left; the entry's g is f less that h.
        auto listH = static_cast<std::size_t>(lowest[bucket]);
        while (in.read[listH] == in.lists[listH].size()) {
            ++lowest[bucket];
            ++listH;
        }
        const TAt taken = in.lists[listH][in.read[listH]++];
        --inBucket[bucket];
        const std::int32_t g = f - static_cast<std::int32_t>(listH);
        if (entries.IsStale(taken, g)) {
            continue;
        }
        --waiting;
        *out.key++ = 0; // the cell taken: one change, no entry
        if (search.Take(out.cursor, taken)) {
            out.largest = std::max(out.largest, waiting);
            out.Finish(search, taken);
            return;
        }
        for (const std::uint8_t direction : directions) {
            const TAt next = board.Neighbour(taken, direction);
            const std::int32_t nextG = g + board.Cost(next);
            if (entries.Offer(search, out.cursor, next, direction, nextG, waiting)) {
                const std::int32_t nextH = h(next);
                *out.key++ =
                    AStarHigh(static_cast<std::uint32_t>(nextG), static_cast<std::uint32_t>(nextH));
                put(nextG + nextH, nextH, next);
            }
        }
        out.largest = std::max(out.largest, waiting);
    }
    out.Finish(search, std::nullopt);
}

// Dijkstra with a bucket for each g, ten of them in a ring: every cost is 1 to 9, so what a step
// enters lies 1 to 9 buckets ahead and never in the one being taken from, and a bucket filled
// in the order of entry gives the open list's order (g, entry) without a heap.
void RunDijkstraWithCosts(TTrace& trace, std::int32_t order) {
    TListSearch search(trace, TOpenListOut::ChangesPerCell);
    if (!search.PutStart()) {
        return;
    }
    TRecorder& board = search.Board();
    const std::array<std::uint8_t, 4> directions = DirectionsOf(order);
    TTraceVector<std::uint32_t>& keys = trace.openKeys;
    TEntries<false> entries(board.Size());
    // The cells entered at each g, in the order of entry.
    constexpr std::size_t Ring = 10;
    thread_local std::array<std::vector<TAt>, Ring> buckets;
    for (std::vector<TAt>& bucket : buckets) {
        bucket.clear();
    }
    const TAt start = board.At(0, 0);
    entries.EnterStart(start);
    keys.push_back(0);
    buckets[0].push_back(start);
    TOpenListOut out(board, keys);
    std::size_t waiting = 1;
    for (std::int32_t g = 0; waiting > 0; ++g) {
        std::vector<TAt>& bucket = buckets[static_cast<std::size_t>(g) % Ring];
        for (std::size_t i = 0; i < bucket.size(); ++i) {
            const TAt taken = bucket[i];
            if (entries.IsStale(taken, g)) {
                continue;
            }
            --waiting;
            *out.key++ = 0; // the cell taken: one change, no entry
            if (search.Take(out.cursor, taken)) {
                out.largest = std::max(out.largest, waiting);
                out.Finish(search, taken);
                return;
            }
            for (const std::uint8_t direction : directions) {
                const TAt next = board.Neighbour(taken, direction);
                const std::int32_t nextG = g + board.Cost(next);
                if (entries.Offer(search, out.cursor, next, direction, nextG, waiting)) {
                    *out.key++ = static_cast<std::uint32_t>(nextG);
                    buckets[static_cast<std::size_t>(nextG) % Ring].push_back(next);
                }
            }
            out.largest = std::max(out.largest, waiting);
        }
        bucket.clear();
    }
    out.Finish(search, std::nullopt);
}

// Dijkstra where every cell costs 1: its open list is breadth-first's queue, each layer of it
// one g more than the one before. Its keys: the g of each entry, 0 for the start's, for a cell
// taken and for the way's changes.
class TDijkstraKeys {
public:
    explicit TDijkstraKeys(TTrace& trace) : fTrace(trace) {}

    // The start's change has its key; room for a key for each change the queue can write.
    void Open(std::size_t cells) {
        TTraceVector<std::uint32_t>& keys = fTrace.openKeys;
        keys.assign(1, 0);
        keys.resize(1 + 3 * cells);
        fKey = keys.data() + 1;
    }
    void Taken(std::uint32_t /*layer*/) { *fKey++ = 0; }
    void Entered(std::uint32_t layer) { *fKey++ = layer + 1; }
    void Close() {
        fTrace.openKeys.resize(static_cast<std::size_t>(fKey - fTrace.openKeys.data()));
    }
    void Finish() { fTrace.openKeys.resize(fTrace.changes.size(), 0); }

private:
    TTrace& fTrace;
    std::uint32_t* fKey = nullptr;
};

void RunDijkstraWithoutCosts(TTrace& trace, std::int32_t order) {
    RunQueue(trace, order, TDijkstraKeys(trace));
}

void RunDijkstra(TTrace& trace, std::int32_t order) {
    trace.list = TListKind::Open;
    trace.keyKind = TOpenKeys::Dijkstra;
    if (trace.initial.HasCosts()) {
        RunDijkstraWithCosts(trace, order);
    } else {
        RunDijkstraWithoutCosts(trace, order);
    }
}

// Breadth-first from the start and from the target, the queues taking turns.
void RunBidirectional(TTrace& trace, std::int32_t order) {
    trace.list = TListKind::TwoQueues;
    trace.keyKind = TOpenKeys::Sides;
    TListSearch search(trace);
    TRecorder& board = search.Board();
    const TAt start = board.At(0, 0);
    if (board.IsTarget(start)) {
        // One cell, start and target: the start's queue takes it, as breadth-first does.
        if (search.PutStart()) {
            trace.openKeys.assign(trace.changes.size(), 0);
            search.Take(start);
            trace.openKeys.resize(trace.changes.size(), 0);
            board.NoteListSize(0);
        }
        return;
    }
    if (!search.PutStart()) {
        return;
    }
    const std::array<std::uint8_t, 4> directions = DirectionsOf(order);
    const auto cells = static_cast<std::size_t>(trace.initial.CellCount());
    // Which side has seen a cell: 0 none, 1 the start's, 2 the target's.
    std::vector<std::uint8_t>& seenBy = Room<std::uint8_t, 5>(board.Size(), 0);
    std::array<TTraceVector<TAt>*, 2> queues{&RoomForOverwrite<TAt, 1>(cells),
                                             &RoomForOverwrite<TAt, 6>(cells)};
    std::array<std::size_t, 2> head{0, 0};
    std::array<std::size_t, 2> tail{0, 0};
    TTraceVector<std::uint32_t>& keys = trace.openKeys;
    keys.reserve(trace.changes.capacity());
    const auto put = [&](const TAt& at, std::size_t side, std::int32_t change) {
        seenBy[static_cast<std::size_t>(at.index)] = static_cast<std::uint8_t>(side + 1);
        (*queues[side])[tail[side]++] = at;
        keys.resize(trace.changes.size(), 0);
        keys[static_cast<std::size_t>(change)] = static_cast<std::uint32_t>(side);
    };
    put(start, 0, 0);
    put(board.Target(), 1, search.Enter(board.Target(), NoDirection));
    const auto waiting = [&] { return tail[0] - head[0] + tail[1] - head[1]; };
    board.NoteListSize(waiting());
    for (std::size_t side = 0;; side = 1 - side) {
        if (head[side] == tail[side]) {
            break;
        }
        const TAt cell = (*queues[side])[head[side]++];
        TTraceStep& step = board.BeginStep(cell, TStepEvent::Taken);
        board.Set(cell, cellDeadEnd);
        ++trace.stats.cellsEntered;
        for (const std::uint8_t direction : directions) {
            const TAt next = TRecorder::Neighbour(cell, direction);
            const std::uint8_t seen = seenBy[static_cast<std::size_t>(next.index)];
            if (seen == 2 - side) {
                // The other side was here: its way and this side's make the whole way.
                step.SetEvent(TStepEvent::Target);
                step.SetDirection(direction);
                const TAt fromStart = side == 0 ? cell : next;
                const TAt fromTarget = side == 0 ? next : cell;
                const auto [startLength, startCost] = search.PaintWayBack(fromStart, start);
                const auto [targetLength, targetCost] =
                    search.PaintWayBack(fromTarget, board.Target());
                // Each way back counts its cells but its root: the start's is never paid, the
                // target's is.
                trace.stats.reached = true;
                trace.stats.wayLength = startLength + targetLength;
                trace.stats.wayCost = startCost + targetCost + board.Cost(board.Target());
                keys.resize(trace.changes.size(), 0);
                board.NoteListSize(waiting());
                return;
            }
            if (seen == 0 && board.IsFree(next)) {
                put(next, side, search.Enter(next, direction));
            }
        }
        keys.resize(trace.changes.size(), 0);
        board.NoteListSize(waiting());
    }
    keys.resize(trace.changes.size(), 0);
}

// Where a follower may go: neither a wall (the target excepted) nor beyond the edge. The walk
// marks only such cells, so a wall stays a wall.
bool FollowerMayEnter(const TRecorder& board, const TAt& at) {
    const TCellState state = board.State(at);
    return state != Outside && (state != cellWall || board.IsTarget(at));
}

// The walk of a follower from the start, which is the way's first cell and not the target;
// returns the way's length at the end.
std::size_t Follow(TTrace& trace, TRecorder& board, bool rightHand, TTraceVector<TAt>& way,
                   std::vector<std::int32_t>& wayIndex, std::vector<std::uint8_t>& made) {
    // Each move (a cell and the direction it is entered in) is made once at most, and each
    // makes one change or gives up cells that an earlier move put on the way.
    const auto cells = static_cast<std::size_t>(trace.initial.CellCount());
    TCursor out = board.Open(8 * cells, 4 * cells);
    std::int32_t entered = 1;
    std::size_t length = 1;
    std::size_t longest = 0; // after a step
    bool reached = false;
    TAt at = way.front();
    const std::uint8_t hand = rightHand ? 1 : 3;
    const std::array<std::uint8_t, 4> turns{hand, 0, static_cast<std::uint8_t>(4 - hand), 2};
    std::uint8_t heading = rightHand ? dirDown : dirRight;
    for (;;) {
        std::uint8_t direction = 0;
        std::size_t turn = 0;
        for (; turn < 4; ++turn) {
            direction = static_cast<std::uint8_t>((heading + turns[turn]) & 3U);
            if (FollowerMayEnter(board, board.Neighbour(at, direction))) {
                break;
            }
        }
        if (turn == 4) {
            break;
        }
        const TAt next = board.Neighbour(at, direction);
        std::uint8_t& moves = made[static_cast<std::size_t>(next.index)];
        if ((moves >> direction & 1U) != 0) {
            break;
        }
        moves = static_cast<std::uint8_t>(moves | 1U << direction);
        at = next;
        heading = direction;
        TTraceStep& step = board.BeginStep(out, at, TStepEvent::Moved);
        step.SetDirection(direction);
        if (const std::int32_t onWay = wayIndex[static_cast<std::size_t>(at.index)]; onWay >= 0) {
            step.SetEvent(TStepEvent::Returned);
            while (length > static_cast<std::size_t>(onWay) + 1) {
                const TAt given = way[--length];
                board.Set(out, given, cellDeadEnd);
                wayIndex[static_cast<std::size_t>(given.index)] = -1;
            }
        } else {
            entered += board.State(at) != cellDeadEnd ? 1 : 0;
            wayIndex[static_cast<std::size_t>(at.index)] = static_cast<std::int32_t>(length);
            way[length++] = at;
            board.Set(out, at, cellVisited);
        }
        longest = std::max(longest, length);
        if (board.IsTarget(at)) {
            step.SetEvent(TStepEvent::Target);
            reached = true;
            break;
        }
    }
    if (!reached) {
        // A walk that ends without the target gives up what is left of its way, the start at
        // least, with its last move: no way shows where none was found, as after the other
        // searches.
        for (std::size_t i = 0; i < length; ++i) {
            board.Set(out, way[i], cellDeadEnd);
        }
    }
    board.Close(out);
    TSearchStats& stats = trace.stats;
    stats.cellsEntered = entered;
    board.NoteListSize(longest);
    if (reached) {
        stats.reached = true;
        stats.wayLength = static_cast<std::int32_t>(length);
        for (std::size_t i = 1; i < length; ++i) {
            stats.wayCost += board.Cost(way[i]);
        }
    }
    return length;
}

// What a wall follower keeps from one walk to the next on the same thread, left clean by every
// walk that ends as it should: a walk then pays for the cells it walks, not for the whole board.
struct TFollowerRoom {
    std::vector<std::int32_t> wayIndex; // each cell's place on the way, -1 where it is not on it
    std::vector<std::uint8_t> made;     // bit d: the move onto the cell in direction d was made
    bool clean = false;                 // not after a walk that ended by an exception
};

void RunFollower(TTrace& trace, bool rightHand) {
    trace.list = TListKind::Way;
    // The walk sizes the trace itself.
    TRecorder board(trace, 0, 0);
    TSearchStats& stats = trace.stats;
    const TAt at = board.At(0, 0);
    if (!FollowerMayEnter(board, at)) {
        return;
    }
    board.Set(at, cellVisited);
    stats.cellsEntered = 1;
    board.NoteListSize(1); // the way of the start alone
    if (board.IsTarget(at)) {
        stats.reached = true;
        stats.wayLength = 1;
        return;
    }
    thread_local TFollowerRoom room;
    if (!room.clean || room.made.size() != board.Size()) {
        room.wayIndex.assign(board.Size(), -1);
        room.made.assign(board.Size(), 0);
    }
    room.clean = false;
    // The way holds each cell once at most.
    TTraceVector<TAt>& way =
        RoomForOverwrite<TAt, 11>(static_cast<std::size_t>(trace.initial.CellCount()));
    way[0] = at;
    std::vector<std::int32_t>& wayIndex = room.wayIndex;
    wayIndex[static_cast<std::size_t>(at.index)] = 0;
    // The moves made, by cell and direction: a move made twice would repeat the walk forever.
    std::vector<std::uint8_t>& made = room.made;
    const std::size_t length = Follow(trace, board, rightHand, way, wayIndex, made);
    // The room as it was before the walk: its way, and the cells its steps moved onto.
    for (std::size_t i = 0; i < length; ++i) {
        wayIndex[static_cast<std::size_t>(way[i].index)] = -1;
    }
    for (const TTraceStep& step : trace.steps) {
        made[static_cast<std::size_t>(TAt::Of(step.Row(), step.Col()).index)] = 0;
    }
    room.clean = true;
}

std::string CellText(std::int32_t row, std::int32_t col) {
    // Appended piece by piece: GCC 12 warns falsely of overlapping copies in a chain of "+".
    std::string text = "(";
    text += std::to_string(row);
    text += ", ";
    text += std::to_string(col);
    text += ')';
    return text;
}

std::string Cells(std::int32_t count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

// In the order of TLabAlgorithm.
constexpr TNamedValue<TLabAlgorithm> Texts[] = {
    {TLabAlgorithm::Dfs, "dfs", "Tiefensuche"},
    {TLabAlgorithm::Bfs, "bfs", "Breitensuche"},
    {TLabAlgorithm::AStar, "astar", "A*"},
    {TLabAlgorithm::Dijkstra, "dijkstra", "Dijkstra"},
    {TLabAlgorithm::Greedy, "greedy", "Gierige Bestensuche"},
    {TLabAlgorithm::Bidirectional, "bidirectional", "Breitensuche von beiden Seiten"},
    {TLabAlgorithm::RightHand, "right-hand", "Rechte Hand"},
    {TLabAlgorithm::LeftHand, "left-hand", "Linke Hand"},
};

} // namespace

std::string_view AlgorithmId(TLabAlgorithm algorithm) {
    return EntryOf(Texts, algorithm).id;
}

std::optional<TLabAlgorithm> AlgorithmFromId(std::string_view id) {
    return ValueOfId(Texts, id);
}

std::string_view AlgorithmName(TLabAlgorithm algorithm) {
    return EntryOf(Texts, algorithm).name;
}

bool HasOrder(TLabAlgorithm algorithm) {
    return algorithm != TLabAlgorithm::RightHand && algorithm != TLabAlgorithm::LeftHand;
}

namespace {

// Runs the algorithm on the trace's initial board, whose marks it clears first.
void RunOnInitial(TTrace& trace, TLabAlgorithm algorithm, std::int32_t order) {
    trace.initial.ClearMarks();
    trace.changes.clear();
    trace.steps.clear();
    trace.openKeys.clear();
    trace.keyKind = TOpenKeys::None;
    trace.stats = {};
    const std::int32_t orderUsed = order >= 2 && order <= 8 ? order : 1;
    switch (algorithm) {
    case TLabAlgorithm::Dfs:
        RunDfs(trace, orderUsed);
        break;
    case TLabAlgorithm::Bfs:
        RunBfs(trace, orderUsed);
        break;
    case TLabAlgorithm::AStar:
        RunAStar(trace, orderUsed);
        break;
    case TLabAlgorithm::Dijkstra:
        RunDijkstra(trace, orderUsed);
        break;
    case TLabAlgorithm::Greedy:
        RunGreedy(trace, orderUsed);
        break;
    case TLabAlgorithm::Bidirectional:
        RunBidirectional(trace, orderUsed);
        break;
    case TLabAlgorithm::RightHand:
        RunFollower(trace, true);
        break;
    case TLabAlgorithm::LeftHand:
        RunFollower(trace, false);
        break;
    }
    trace.stats.steps = trace.StepCount();
}

} // namespace

TTrace RunLabSearch(TBoard board, TLabAlgorithm algorithm, std::int32_t order) {
    TTrace trace;
    trace.initial = std::move(board);
    RunOnInitial(trace, algorithm, order);
    return trace;
}

void RunLabSearch(const TBoard& board, TLabAlgorithm algorithm, std::int32_t order, TTrace& trace) {
    trace.initial = board;
    RunOnInitial(trace, algorithm, order);
}

std::vector<TComparisonRow> CompareSearches(const TBoard& board) {
    std::vector<TComparisonRow> rows;
    // One trace for all runs, so that each reuses the room the one before it took.
    TTrace trace;
    for (const TLabAlgorithm algorithm : AllLabAlgorithms) {
        if (!HasOrder(algorithm)) {
            RunLabSearch(board, algorithm, 1, trace);
            rows.push_back({algorithm, 0, trace.stats});
            continue;
        }
        for (std::int32_t order = 1; order <= 8; ++order) {
            RunLabSearch(board, algorithm, order, trace);
            rows.push_back({algorithm, order, trace.stats});
        }
    }
    return rows;
}

std::string DescribeStep(const TTrace& trace, std::int32_t step) {
    // From both ends the sides take turns, the start's first: odd steps are the start's.
    const bool targetSide = trace.list == TListKind::TwoQueues && step > 0 && step % 2 == 0;
    const std::string listName = trace.list == TListKind::Open        ? "der offenen Liste"
                                 : trace.list != TListKind::TwoQueues ? "der Schlange"
                                 : targetSide                         ? "der Schlange vom Ziel"
                                                                      : "der Schlange vom Start";
    if (step <= 0) {
        if (trace.StepCount() == 0 && !trace.stats.reached) {
            return trace.initial(0, 0) == cellWall
                       ? "Der Start (0, 0) ist eine Wand: die Suche endet, bevor sie beginnt."
                       : "Um den Start (0, 0) ist ringsum Wand oder Rand: kein Zug möglich, Ziel "
                         "nicht erreicht.";
        }
        return "Bereit: der Start ist (0, 0), das Ziel " +
               CellText(trace.initial.MaxRow(), trace.initial.MaxCol()) + ".";
    }
    step = std::min(step, trace.StepCount());
    const TTraceStep& at = trace.steps.at(static_cast<std::size_t>(step - 1));
    const std::int32_t count = at.Event() == TStepEvent::Target ? trace.stats.wayLength
                               : at.Event() == TStepEvent::Taken
                                   ? trace.ChangedInStep(step, cellWaiting)
                                   : trace.ChangedInStep(step, cellDeadEnd);
    const std::string cell = CellText(at.Row(), at.Col());
    std::string text = "Schritt " + std::to_string(step) + ": ";
    const bool follower = trace.list == TListKind::Way;
    const std::string move = at.Direction() == NoDirection
                                 ? ""
                                 : "nach " + std::string(Compass[at.Direction()].name) + " ";
    switch (at.Event()) {
    case TStepEvent::Carved:
        return text + "Feld " + cell + " an den Irrgarten angeschlossen.";
    case TStepEvent::Walled:
        return text + "eine Wand gezogen, von Feld " + cell + " an, mit einer Lücke.";
    case TStepEvent::Entered:
        text += "Feld " + cell + " betreten";
        break;
    case TStepEvent::Wall:
        text += "Feld " + cell + " ist eine Wand";
        break;
    case TStepEvent::Marked:
        text += "Feld " + cell + " ist schon betreten";
        break;
    case TStepEvent::Outside:
        text += "Feld " + cell + " liegt außerhalb des Bretts";
        break;
    case TStepEvent::Taken:
        text += "Feld " + cell + " aus " + listName + " genommen, " +
                (count == 0 ? std::string("kein Nachbar") : Cells(count, "Nachbar", "Nachbarn")) +
                " neu dazu";
        break;
    case TStepEvent::Moved:
        text += move + "auf Feld " + cell;
        break;
    case TStepEvent::Returned:
        text += move + "zurück auf Feld " + cell + ", " + Cells(count, "Feld", "Felder") +
                " aufgegeben";
        break;
    case TStepEvent::Target: {
        if (trace.list == TListKind::TwoQueues && at.Direction() != NoDirection) {
            const std::int32_t row = at.Row() + Compass[at.Direction()].rowStep;
            const std::int32_t col = at.Col() + Compass[at.Direction()].colStep;
            text += "Feld " + cell + " aus " + listName + " genommen, sein Nachbar " +
                    CellText(row, col) + " ist schon von der Suche vom " +
                    (targetSide ? "Start" : "Ziel") + " gefunden: die Wege treffen sich";
        } else {
            text += follower ? move + "aufs Ziel " + cell
                    : trace.list == TListKind::Stack
                        ? "Ziel " + cell + " erreicht"
                        : "Ziel " + cell + " aus " + listName + " genommen";
        }
        text += ", der Weg hat " + Cells(count, "Feld", "Felder");
        if (trace.initial.HasCosts()) {
            text += " und kostet " + std::to_string(trace.stats.wayCost);
        }
        return text + ".";
    }
    }
    if (trace.list == TListKind::Stack) {
        if (count > 0) {
            text += ", " + Cells(count, "Feld", "Felder") + " aufgegeben";
        }
        if (at.Direction() != NoDirection) {
            text += ", als Nächstes " + std::string(Compass[at.Direction()].name) + ".";
            return text;
        }
    }
    text += ".";
    if (step >= trace.StepCount() && !trace.stats.reached) {
        text += follower ? " Der Weg wiederholt sich: Ziel nicht erreicht."
                         : " Nichts mehr zu tun: Ziel nicht erreicht.";
    }
    return text;
}

} // namespace gangflur
