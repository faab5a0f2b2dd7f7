// Plays a lab trace back on a board of its own, forward and back: what the lab's boards show,
// without any toolkit, so that it is tested on its own.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/BoardCanvas.h"
#include "core/Trace.h"

namespace gangflur {

using TCell = std::pair<std::int32_t, std::int32_t>; // row, column

// A cursor over a trace's steps. The board shows the trace after the current step; every change
// on the way there is drawn on the canvas, one by one, or by a redraw of the whole board when
// the way is long. Seeking starts from the nearest board kept every KeyframeInterval changes.
class TPlayer {
public:
    static constexpr std::int32_t KeyframeInterval = 1 << 16;

    // The canvas, if any, draws the board the player keeps (see Board()).
    explicit TPlayer(TBoardCanvas* canvas = nullptr);

    void SetCanvas(TBoardCanvas* canvas) { fCanvas = canvas; }
    // Plays this trace from step 0; the canvas draws the whole board.
    void SetTrace(std::shared_ptr<const TTrace> trace);
    const TTrace& Trace() const { return *fTrace; }
    bool HasTrace() const { return fTrace != nullptr; }

    std::int32_t Step() const { return fStep; }
    std::int32_t StepCount() const { return fTrace ? fTrace->StepCount() : 0; }
    bool AtEnd() const { return fStep >= StepCount(); }
    // To the step, held within 0..StepCount().
    void SeekTo(std::int64_t step);

    const TBoard& Board() const { return fBoard; }

    // The list beside the board: how many cells it holds, and its first cells, top first (the
    // stack's and the way's newest, the queue's oldest, the open list's smallest key).
    std::int32_t ListLength() const { return fListLength; }
    std::vector<TCell> ListTop(std::size_t count) const;
    // From both ends: the first cells of one side's queue (0 the start's, 1 the target's),
    // oldest first, and how many cells it holds.
    struct TSideList {
        std::vector<TCell> top;
        std::int32_t length = 0;
    };
    TSideList SideTop(std::size_t count, std::int32_t side) const;
    // What the list shows beside a listed cell: its g, its h or nothing (see TTrace::EntryValue).
    std::optional<std::int32_t> EntryValue(const TCell& cell) const;

    // The run's statistics as they stand after the step: reached and the way's length only at
    // the end, the cells entered and the largest list so far.
    TSearchStats StatsAfter(std::int32_t step) const;

    // The cell the current step was about; none before the first.
    std::optional<TCell> CurrentCell() const;
    // The next step after the current one that enters or takes a cell or moves onto one (a
    // depth-first call that only finds a wall is passed over); none at the end.
    std::optional<std::int32_t> NextMoveStep() const;
    TCell CellOf(std::int32_t step) const;

private:
    void Apply(std::int32_t change, bool draw);
    void Undo(std::int32_t change, bool draw);
    void Redraw();
    // The first cells of the list, of one side only when side is given, and how many the list
    // (or the side) holds.
    TSideList Top(std::size_t count, std::optional<std::int32_t> side) const;

    TBoardCanvas* fCanvas;
    std::shared_ptr<const TTrace> fTrace;
    TBoard fBoard{0, 0};
    std::int32_t fStep = 0;
    std::int32_t fChange = 0; // the changes before this one are applied
    TCellState fListState = cellVisited;
    std::int32_t fListLength = 0;
    // For each cell in the list, the change that put it there; for each change that puts a
    // cell into the list, the change that had put it there before (-1: none).
    std::vector<std::int32_t> fEntered;
    std::vector<std::int32_t> fEnteredBefore;
    struct TKeyframe {
        TBoard board;
        std::vector<std::int32_t> entered;
        std::int32_t listLength;
    };
    std::vector<TKeyframe> fKeyframes; // fKeyframes[k]: the changes before k * KeyframeInterval
    std::vector<std::int32_t> fEnteredUpTo; // by step
    std::vector<std::int32_t> fLargestUpTo;
};

} // namespace gangflur
