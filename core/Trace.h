// What a lab algorithm did, written down to be shown afterwards: every cell change tagged with
// its step, what each step was, and the run's statistics.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Board.h"

namespace gangflur {

// An allocator whose vectors grow by resize() without setting the new elements: a search sizes
// its trace to the most it can write, writes each element once and cuts the rest off, where
// setting them all first would take a pass over megabytes.
template <class T> struct TUnsetAllocator : std::allocator<T> {
    template <class U> struct rebind { using other = TUnsetAllocator<U>; };
    TUnsetAllocator() = default;
    template <class U> TUnsetAllocator(const TUnsetAllocator<U>&) noexcept {}
    template <class U>
    void construct(U* place) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(place)) U;
    }
    template <class U, class... TArgs> void construct(U* place, TArgs&&... args) {
        ::new (static_cast<void*>(place)) U(std::forward<TArgs>(args)...);
    }
};
template <class T> using TTraceVector = std::vector<T, TUnsetAllocator<T>>;

// One cell's new state, and the state it replaced, so that a player can go back: four bytes,
// for a trace of a 501 x 501 board holds about a million of them. The step a change belongs to
// is not kept with it: the steps' first changes mark where each step's changes begin.
struct TCellChange {
    std::uint32_t packed; // row (9 bits), column (9 bits), state (3 bits), state before (3 bits)

    static TCellChange Make(std::int32_t row, std::int32_t col, TCellState state,
                            TCellState before) {
        return {static_cast<std::uint32_t>(row) << 15 | static_cast<std::uint32_t>(col) << 6 |
                static_cast<std::uint32_t>(state) << 3 | static_cast<std::uint32_t>(before)};
    }
    std::int32_t Row() const { return static_cast<std::int32_t>(packed >> 15 & 0x1FF); }
    std::int32_t Col() const { return static_cast<std::int32_t>(packed >> 6 & 0x1FF); }
    TCellState State() const { return static_cast<TCellState>(packed >> 3 & 7); }
    TCellState Before() const { return static_cast<TCellState>(packed & 7); }
};

// What one step was, for the line that tells it.
enum class TStepEvent : std::uint8_t {
    Entered,  // the depth-first search entered an open cell
    Wall,     // ... called on a wall
    Marked,   // ... called on a cell it had already entered
    Outside,  // ... called beyond the board's edge
    Taken,    // a list search: a cell taken from the list
    Moved,    // a wall follower stepped onto a new cell
    Returned, // ... stepped back onto its way, giving up what lay after it
    Target,   // the target reached; from both ends: the two ways joined, the step's direction
              // pointing to the cell of the other side
    Carved,   // a maze generator joined a room (or the target) to the maze
    Walled,   // recursive division drew a wall, with one gap
};

inline constexpr std::uint8_t NoDirection = 0xFF;

// One step: where its changes begin, and what it was about, packed into one word that a search
// writes with one store (a trace of a 501 x 501 board holds up to half a million steps, and a
// store for each field took much of a step's time).
struct TTraceStep {
    // Bits 0..31: the first change; the step's changes are changes[FirstChange() ...] up to the
    // next step's first. Bits 32..49: the cell the step was about, which may lie one cell beyond
    // the edge, as its place (below). Bits 50..55: the event. Bits 56..63: the direction:
    // depth-first the direction tried next, followers the move's, NoDirection where there is none.
    std::uint64_t bits;

    // A cell as row + 1 in bits 9..17 and column + 1 in bits 0..8, as the lab's searches number
    // their cells.
    static constexpr std::uint32_t Place(std::int32_t row, std::int32_t col) {
        return static_cast<std::uint32_t>(row + 1) << 9 | static_cast<std::uint32_t>(col + 1);
    }
    static constexpr TTraceStep Make(std::int32_t firstChange, std::uint32_t place,
                                     TStepEvent event, std::uint8_t direction = NoDirection) {
        return {static_cast<std::uint32_t>(firstChange) | std::uint64_t{place} << 32 |
                std::uint64_t{static_cast<std::uint8_t>(event)} << 50 |
                std::uint64_t{direction} << 56};
    }
    static constexpr TTraceStep Make(std::int32_t firstChange, std::int32_t row, std::int32_t col,
                                     TStepEvent event, std::uint8_t direction = NoDirection) {
        return Make(firstChange, Place(row, col), event, direction);
    }

    std::int32_t FirstChange() const { return static_cast<std::int32_t>(bits & 0xFFFFFFFFU); }
    std::int32_t Row() const { return static_cast<std::int32_t>(bits >> 41 & 0x1FF) - 1; }
    std::int32_t Col() const { return static_cast<std::int32_t>(bits >> 32 & 0x1FF) - 1; }
    TStepEvent Event() const { return static_cast<TStepEvent>(bits >> 50 & 0x3F); }
    std::uint8_t Direction() const { return static_cast<std::uint8_t>(bits >> 56); }
    void SetEvent(TStepEvent event) {
        bits = (bits & ~(std::uint64_t{0x3F} << 50)) |
               std::uint64_t{static_cast<std::uint8_t>(event)} << 50;
    }
    void SetDirection(std::uint8_t direction) {
        bits = (bits & ~(std::uint64_t{0xFF} << 56)) | std::uint64_t{direction} << 56;
    }
};
static_assert(sizeof(TTraceStep) == 8);

// Which cells make the list the lab shows beside the board, and how it is ordered. A cell's
// place in the list is the change that last put it there: the cells of a stack or a way in the
// order they joined it (newest on top), those of the queue oldest first, and those of the open
// list by their keys.
enum class TListKind : std::uint8_t {
    Stack,     // depth-first: the cells on the way
    Queue,     // breadth-first: the waiting cells
    Open,      // A*, Dijkstra, greedy best-first: the waiting cells
    Way,       // wall followers: the cells on the way
    TwoQueues, // breadth-first from both ends: the waiting cells of either side
};

// How an open list orders its entries, and what its keys hold: every key is a 64-bit number,
// smaller first, the change that made the entry in its lowest 32 bits; a trace stores the
// upper 32 bits of each.
enum class TOpenKeys : std::uint8_t {
    None,     // no open list
    AStar,    // f = g + h in bits 42..63, h in 32..41
    Dijkstra, // g in bits 32..63
    Greedy,   // h in bits 32..63
    Sides,    // from both ends: the side (0 the start's, 1 the target's) in bits 32..63
};

// The upper half of an A* key.
inline constexpr std::uint32_t AStarHigh(std::uint32_t g, std::uint32_t h) {
    return (g + h) << 10 | h;
}
inline constexpr std::uint64_t FullKey(std::uint32_t high, std::uint32_t change) {
    return std::uint64_t{high} << 32 | change;
}

// The state of the cells in the list.
inline TCellState ListState(TListKind list) {
    return list == TListKind::Stack || list == TListKind::Way ? cellVisited : cellWaiting;
}

struct TSearchStats {
    bool reached = false;
    std::int32_t cellsEntered = 0; // distinct cells on the way or done; for a list, cells taken
    std::int32_t wayLength = 0;    // cells, start and target included; 0 when not reached
    std::int32_t steps = 0;
    std::int32_t largestList = 0; // the list's greatest length, from the start's on
    std::int32_t wayCost = 0;     // the costs of the way's cells but the start; 0 when not reached

    bool operator==(const TSearchStats&) const = default;
};

struct TTrace {
    TBoard initial{0, 0}; // the board before the first change
    TListKind list = TListKind::Stack;
    // The changes before step 1 (step 0: the start put into the list), then those of each step.
    TTraceVector<TCellChange> changes;
    TTraceVector<TTraceStep> steps; // steps[k - 1] is step k
    // For each change that puts a cell into an open list (or either queue from both ends), the
    // upper half of the entry's key there, laid out as keyKind says; 0 for the other changes.
    // Empty elsewhere.
    TTraceVector<std::uint32_t> openKeys;
    TOpenKeys keyKind = TOpenKeys::None;
    TSearchStats stats;

    std::int32_t StepCount() const { return static_cast<std::int32_t>(steps.size()); }
    // Where the changes of step 0..StepCount() begin; FirstChange(StepCount() + 1) is the end.
    std::int32_t FirstChange(std::int32_t step) const;
    // The key of the list entry the change made: its index, or its open-list key.
    std::uint64_t ListKey(std::int32_t change) const;
    // What the list shows beside the entry the change made: g (A*, Dijkstra), h (greedy) or
    // the side (from both ends); none for the other lists.
    std::optional<std::int32_t> EntryValue(std::int32_t change) const;
    // Cells given up (depth-first, followers) or added to the list (breadth-first, A*) in the
    // step 1..StepCount().
    std::int32_t ChangedInStep(std::int32_t step, TCellState state) const;
};

// The board after the given step (0: before the first), replayed from the start; a step past
// the end gives the end.
TBoard BoardAfterStep(const TTrace& trace, std::int32_t step);
// The same, replayed onto the initial board of a trace handed over (std::move), without a copy.
TBoard BoardAfterStep(TTrace&& trace, std::int32_t step);

// The board as a maze text with each cell's state as its digit (0 open, 1 wall, 2 on the way,
// 3 done, 4 waiting): a maze text as the program writes it, read back as the maze itself.
std::string StateText(const TBoard& board, std::int32_t fieldSize);

} // namespace gangflur
