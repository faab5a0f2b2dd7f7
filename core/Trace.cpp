// What a lab algorithm did, written down to be shown afterwards.
#include "core/Trace.h"

#include <algorithm>
#include <utility>

namespace gangflur {

std::int32_t TTrace::FirstChange(std::int32_t step) const {
    if (step < 0) {
        throw ERangeError();
    }
    if (step == 0) {
        return 0;
    }
    if (step > StepCount()) {
        return static_cast<std::int32_t>(changes.size());
    }
    return steps[static_cast<std::size_t>(step - 1)].FirstChange();
}

// Without stored keys the index itself is the key, so older entries sort first.
std::uint64_t TTrace::ListKey(std::int32_t change) const {
    if (openKeys.empty()) {
        return static_cast<std::uint64_t>(change);
    }
    return FullKey(openKeys.at(static_cast<std::size_t>(change)),
                   static_cast<std::uint32_t>(change));
}

std::optional<std::int32_t> TTrace::EntryValue(std::int32_t change) const {
    if (keyKind == TOpenKeys::None) {
        return std::nullopt;
    }
    const std::uint64_t key = ListKey(change);
    if (keyKind != TOpenKeys::AStar) {
        return static_cast<std::int32_t>(key >> 32);
    }
    const TCellChange& made = changes.at(static_cast<std::size_t>(change));
    const std::int32_t h = (initial.MaxRow() - made.Row()) + (initial.MaxCol() - made.Col());
    // The upper bits hold f = g + h, so taking off the distance to the bottom right corner leaves
    // g: with g 5 and h 7, 12 - 7 = 5.
    return static_cast<std::int32_t>(key >> 42) - h;
}

std::int32_t TTrace::ChangedInStep(std::int32_t step, TCellState state) const {
    std::int32_t count = 0;
    for (std::int32_t i = FirstChange(step); i < FirstChange(step + 1); ++i) {
        count += changes[static_cast<std::size_t>(i)].State() == state ? 1 : 0;
    }
    return count;
}

namespace {

// Replays the trace's changes up to the end of the step onto the board, its initial one.
void ReplayOnto(TBoard& board, const TTrace& trace, std::int32_t step) {
    const std::int32_t end = trace.FirstChange(std::min(step, trace.StepCount()) + 1);
    for (std::int32_t i = 0; i < end; ++i) {
        const TCellChange& change = trace.changes[static_cast<std::size_t>(i)];
        board(change.Row(), change.Col()) = change.State();
    }
}

} // namespace

TBoard BoardAfterStep(const TTrace& trace, std::int32_t step) {
    TBoard board = trace.initial;
    ReplayOnto(board, trace, step);
    return board;
}

TBoard BoardAfterStep(TTrace&& trace, std::int32_t step) {
    TBoard board = std::move(trace.initial);
    ReplayOnto(board, trace, step);
    return board;
}

std::string StateText(const TBoard& board, std::int32_t fieldSize) {
    std::string text = std::to_string(fieldSize) + "\r\n" + std::to_string(board.MaxRow()) +
                       "\r\n" + std::to_string(board.MaxCol()) + "\r\n";
    const auto cells = board.Cells();
    const auto width = static_cast<std::size_t>(board.Width());
    // Written in place row by row: a character at a time, each with a test for the row's end,
    // took longer than the search whose board it writes.
    std::size_t at = text.size();
    text.resize(at + cells.size() + 2 * static_cast<std::size_t>(board.MaxRow() + 1));
    for (std::size_t first = 0; first < cells.size(); first += width) {
        std::transform(cells.begin() + static_cast<std::ptrdiff_t>(first),
                       cells.begin() + static_cast<std::ptrdiff_t>(first + width),
                       text.begin() + static_cast<std::ptrdiff_t>(at),
                       [](TCellState state) { return static_cast<char>('0' + state); });
        at += width;
        text[at++] = '\r';
        text[at++] = '\n';
    }
    return text;
}

} // namespace gangflur
