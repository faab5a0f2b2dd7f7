// Plays a lab trace back on a board of its own, forward and back.
#include "core/TracePlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gangflur {

namespace {

// Up to this many changes on the way to a step are drawn one by one; beyond it the board is
// drawn whole, which costs the same for every distance.
constexpr std::int32_t DrawnOneByOne = 4096;

} // namespace

// The canvas may be null: the player then keeps its board and list up to date without drawing.
TPlayer::TPlayer(TBoardCanvas* canvas) : fCanvas(canvas) {}

void TPlayer::SetTrace(std::shared_ptr<const TTrace> trace) {
    fTrace = std::move(trace);
    const TTrace& t = *fTrace;
    fListState = ListState(t.list);
    const auto cells = static_cast<std::size_t>(t.initial.CellCount());
    fEnteredBefore.assign(t.changes.size(), -1);
    // One pass over the changes: where each entry into the list replaces an older one, and the
    // keyframes.
    fBoard = t.initial;
    fEntered.assign(cells, -1);
    fListLength = 0;
    fKeyframes.clear();
    fChange = 0;
    // Step by step, for the statistics as they stand after each step. A list search enters
    // the cells it takes, which it marks done; the way it paints may hold cells it never took.
    const bool takesFromAList = t.list != TListKind::Stack && t.list != TListKind::Way;
    std::vector<bool> entered(cells, false);
    std::int32_t enteredSoFar = 0;
    std::int32_t largestSoFar = 0;
    fEnteredUpTo.assign(static_cast<std::size_t>(t.StepCount()) + 1, 0);
    fLargestUpTo.assign(static_cast<std::size_t>(t.StepCount()) + 1, 0);
    for (std::int32_t step = 0; step <= t.StepCount(); ++step) {
        for (const std::int32_t end = t.FirstChange(step + 1); fChange < end; ++fChange) {
            if (fChange % KeyframeInterval == 0) {
                fKeyframes.push_back({fBoard, fEntered, fListLength});
            }
            const TCellChange& change = t.changes[static_cast<std::size_t>(fChange)];
            const auto cell = static_cast<std::size_t>(fBoard.Index(change.Row(), change.Col()));
            if (change.State() == fListState) {
                fEnteredBefore[static_cast<std::size_t>(fChange)] = fEntered[cell];
            }
            if ((change.State() == cellDeadEnd ||
                 (change.State() == cellVisited && !takesFromAList)) &&
                !entered[cell]) {
                entered[cell] = true;
                ++enteredSoFar;
            }
            Apply(fChange, false);
        }
        // Before the first step the list holds what the search begins with: the start, and for
        // the search from both sides the target besides.
        largestSoFar = std::max(largestSoFar, fListLength);
        fEnteredUpTo[static_cast<std::size_t>(step)] = enteredSoFar;
        fLargestUpTo[static_cast<std::size_t>(step)] = largestSoFar;
    }
    if (fKeyframes.empty()) {
        fKeyframes.push_back({fBoard, fEntered, fListLength});
    }
    // Back to the start, with the changes before the first step made.
    const TKeyframe& first = fKeyframes.front();
    fBoard = first.board;
    fEntered = first.entered;
    fListLength = first.listLength;
    fChange = 0;
    fStep = 0;
    for (const std::int32_t end = t.FirstChange(1); fChange < end; ++fChange) {
        Apply(fChange, false);
    }
    Redraw();
}

// Moves to a step, limited to 0..StepCount(), and does nothing without a trace. Afterwards fChange
// is the number of changes made, which equals FirstChange(fStep + 1).
void TPlayer::SeekTo(std::int64_t step) {
    if (!fTrace) {
        return;
    }
    const auto target =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(step, 0, fTrace->StepCount()));
    const std::int32_t targetChange = fTrace->FirstChange(target + 1);
    // Set before the early return, because a step that changed no cell must still become the
    // current one.
    fStep = target;
    if (targetChange == fChange) {
        return;
    }
    // From here, or from the keyframe at or before the target, whichever is nearer.
    const std::int32_t keyframe = targetChange / KeyframeInterval;
    // If the interval were 1000, going from change 9000 to 2500 would cost 6500 undos from here
    // but only 500 changes from keyframe 2.
    const std::int32_t fromKeyframe = targetChange - keyframe * KeyframeInterval;
    const std::int32_t fromHere = std::abs(targetChange - fChange);
    const bool draw = fromHere <= DrawnOneByOne;
    // A short move does not jump even if a keyframe is nearer, since the cells that differ would
    // then be skipped by the drawing.
    if (fromKeyframe < fromHere && !draw) {
        // When the number of changes is an exact multiple of the interval, the end of the trace
        // points one past the last keyframe. The index is then held at the last one and a full
        // interval is replayed.
        const TKeyframe& frame = fKeyframes[static_cast<std::size_t>(
            std::min<std::int32_t>(keyframe, static_cast<std::int32_t>(fKeyframes.size()) - 1))];
        fBoard = frame.board;
        fEntered = frame.entered;
        fListLength = frame.listLength;
        fChange =
            std::min<std::int32_t>(keyframe, static_cast<std::int32_t>(fKeyframes.size()) - 1) *
            KeyframeInterval;
    }
    // At most one of the two loops runs: forward from here or from a keyframe, or backward from
    // here.
    for (; fChange < targetChange; ++fChange) {
        Apply(fChange, draw);
    }
    for (; fChange > targetChange; --fChange) {
        // fChange counts the changes made, so the latest of them has the index fChange - 1.
        Undo(fChange - 1, draw);
    }
    if (!draw) {
        Redraw();
    }
}

// Makes one change but leaves fChange to the caller. The list length is corrected for the old
// state and then for the new one, so a cell put into the list again leaves it as it was and only
// gets a newer entry. A cell that leaves the list keeps its old fEntered value, which is why
// readers check the state first.
void TPlayer::Apply(std::int32_t index, bool draw) {
    const TCellChange& change = fTrace->changes[static_cast<std::size_t>(index)];
    const std::int32_t row = change.Row();
    const std::int32_t col = change.Col();
    TCellState& cell = fBoard(row, col);
    fListLength -= cell == fListState ? 1 : 0;
    cell = change.State();
    if (cell == fListState) {
        ++fListLength;
        fEntered[static_cast<std::size_t>(fBoard.Index(row, col))] = index;
    }
    if (draw && fCanvas != nullptr) {
        fCanvas->DrawCell(row, col, 0, cell);
    }
}

// Reverses Apply, and is correct only for the latest change made, since the cell must still hold
// what that change wrote.
void TPlayer::Undo(std::int32_t index, bool draw) {
    const TCellChange& change = fTrace->changes[static_cast<std::size_t>(index)];
    const std::int32_t row = change.Row();
    const std::int32_t col = change.Col();
    TCellState& cell = fBoard(row, col);
    if (cell == fListState) {
        --fListLength;
        // If change 7 put the cell into the list and change 20 did so again, undoing 20 makes 7
        // its entry once more.
        fEntered[static_cast<std::size_t>(fBoard.Index(row, col))] =
            fEnteredBefore[static_cast<std::size_t>(index)];
    }
    cell = change.Before();
    // A cell coming back into the list needs no new entry, because Apply left fEntered alone when
    // it went out.
    fListLength += cell == fListState ? 1 : 0;
    if (draw && fCanvas != nullptr) {
        fCanvas->DrawCell(row, col, 0, cell);
    }
}

void TPlayer::Redraw() {
    if (fCanvas != nullptr) {
        fCanvas->LayoutAndDraw();
    }
}

std::vector<TCell> TPlayer::ListTop(std::size_t count) const {
    return Top(count, std::nullopt).top;
}

TPlayer::TSideList TPlayer::SideTop(std::size_t count, std::int32_t side) const {
    return Top(count, side);
}

std::optional<std::int32_t> TPlayer::EntryValue(const TCell& cell) const {
    if (!fTrace || !fBoard.Contains(cell.first, cell.second)) {
        return std::nullopt;
    }
    const auto index = static_cast<std::size_t>(fBoard.Index(cell.first, cell.second));
    // The state has to be tested too, as fEntered may still name an entry of a cell that has since
    // left the list.
    if (fBoard.Cells()[index] != fListState || fEntered[index] < 0) {
        return std::nullopt;
    }
    return fTrace->EntryValue(fEntered[index]);
}

// Scans the whole board for cells in the list state and sorts only as many as are wanted. The
// length returned counts every match: with 250 waiting cells and a count of 10, it gives 10 cells
// and 250.
TPlayer::TSideList TPlayer::Top(std::size_t count, std::optional<std::int32_t> side) const {
    if (!fTrace) {
        return {};
    }
    // Smaller keys first: the newest entries of a stack or a way get the smallest.
    const bool newestFirst = fTrace->list == TListKind::Stack || fTrace->list == TListKind::Way;
    std::vector<std::pair<std::uint64_t, std::int32_t>> inList;
    const auto cells = fBoard.Cells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i] != fListState) {
            continue;
        }
        const std::int32_t entered = fEntered[i];
        // Subtracting from the maximum turns the order round: change 900 gets a smaller key than
        // change 400 and so comes first.
        const std::uint64_t key = newestFirst ? std::numeric_limits<std::uint64_t>::max() -
                                                    static_cast<std::uint64_t>(entered)
                                              : fTrace->ListKey(entered);
        // The upper half of the key is the side only in traces whose keys are laid out as
        // TOpenKeys::Sides.
        if (side && static_cast<std::int32_t>(key >> 32) != *side) {
            continue;
        }
        inList.emplace_back(key, static_cast<std::int32_t>(i));
    }
    const std::size_t shown = std::min(count, inList.size());
    std::partial_sort(inList.begin(), inList.begin() + static_cast<std::ptrdiff_t>(shown),
                      inList.end());
    std::vector<TCell> top;
    for (std::size_t i = 0; i < shown; ++i) {
        // Turns the cell index back into row and column: with a width of 61, index 130 is row 2,
        // column 8.
        top.emplace_back(inList[i].second / fBoard.Width(), inList[i].second % fBoard.Width());
    }
    return {std::move(top), static_cast<std::int32_t>(inList.size())};
}

// The entered cells and the largest list are looked up as they stood after the step. The result
// and the way's length and cost appear only at the last step, and before it they read as not
// reached and 0.
TSearchStats TPlayer::StatsAfter(std::int32_t step) const {
    TSearchStats stats;
    if (!fTrace) {
        return stats;
    }
    step = std::clamp(step, 0, fTrace->StepCount());
    stats.steps = step;
    stats.reached = step == fTrace->StepCount() && fTrace->stats.reached;
    stats.wayLength = stats.reached ? fTrace->stats.wayLength : 0;
    stats.wayCost = stats.reached ? fTrace->stats.wayCost : 0;
    stats.cellsEntered = fEnteredUpTo[static_cast<std::size_t>(step)];
    stats.largestList = fLargestUpTo[static_cast<std::size_t>(step)];
    return stats;
}

TCell TPlayer::CellOf(std::int32_t step) const {
    const TTraceStep& at = fTrace->steps.at(static_cast<std::size_t>(step - 1));
    return {at.Row(), at.Col()};
}

std::optional<TCell> TPlayer::CurrentCell() const {
    if (!fTrace || fStep == 0) {
        return std::nullopt;
    }
    return CellOf(fStep);
}

std::optional<std::int32_t> TPlayer::NextMoveStep() const {
    for (std::int32_t step = fStep + 1; fTrace && step <= fTrace->StepCount(); ++step) {
        switch (fTrace->steps[static_cast<std::size_t>(step - 1)].Event()) {
        case TStepEvent::Wall:
        case TStepEvent::Marked:
        case TStepEvent::Outside:
            break;
        default:
            return step;
        }
    }
    return std::nullopt;
}

} // namespace gangflur
