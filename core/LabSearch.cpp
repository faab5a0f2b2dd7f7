// The search lab's algorithms, each writing down what it does instead of painting it.
#include "core/LabSearch.h"

#include <algorithm>
#include <array>

#include "core/Directions.h"

namespace gangflur {

namespace {

// A cell packed as row << 16 | column, for the lists and the predecessors.
std::uint32_t Pack(std::int32_t row, std::int32_t col) {
    return static_cast<std::uint32_t>(row) << 16 | static_cast<std::uint32_t>(col);
}
std::int32_t RowOf(std::uint32_t cell) {
    return static_cast<std::int32_t>(cell >> 16);
}
std::int32_t ColOf(std::uint32_t cell) {
    return static_cast<std::int32_t>(cell & 0xFFFF);
}

// Writes every change into the trace and keeps the board as it stands after them.
class TRecorder {
public:
    explicit TRecorder(TTrace& trace)
        : fTrace(trace), fMaxRow(trace.initial.MaxRow()), fMaxCol(trace.initial.MaxCol()),
          fWidth(trace.initial.Width()),
          fCells(trace.initial.Cells().begin(), trace.initial.Cells().end()),
          fEntries(fCells.size(), -1) {}

    std::int32_t MaxRow() const { return fMaxRow; }
    std::int32_t MaxCol() const { return fMaxCol; }
    bool Contains(std::int32_t row, std::int32_t col) const {
        return row >= 0 && row <= fMaxRow && col >= 0 && col <= fMaxCol;
    }
    bool IsTarget(std::int32_t row, std::int32_t col) const {
        return row == fMaxRow && col == fMaxCol;
    }
    std::size_t Index(std::int32_t row, std::int32_t col) const {
        return static_cast<std::size_t>(row * fWidth + col);
    }
    TCellState State(std::int32_t row, std::int32_t col) const { return fCells[Index(row, col)]; }
    std::int32_t Entry(std::int32_t row, std::int32_t col) const {
        return fEntries[Index(row, col)];
    }

    void Set(std::int32_t row, std::int32_t col, TCellState state, std::int32_t entry = -1) {
        const std::size_t index = Index(row, col);
        fTrace.changes.push_back({fStep, static_cast<std::uint16_t>(row),
                                  static_cast<std::uint16_t>(col), state, fCells[index], entry,
                                  fEntries[index]});
        fCells[index] = state;
        fEntries[index] = entry;
    }

    TTraceStep& BeginStep(std::int32_t row, std::int32_t col, TStepEvent event) {
        ++fStep;
        fTrace.steps.push_back({static_cast<std::int32_t>(fTrace.changes.size()),
                                static_cast<std::int16_t>(row), static_cast<std::int16_t>(col),
                                event, NoDirection, 0});
        return fTrace.steps.back();
    }

    void NoteListSize(std::size_t size) {
        fTrace.stats.largestList =
            std::max(fTrace.stats.largestList, static_cast<std::int32_t>(size));
    }

private:
    TTrace& fTrace;
    std::int32_t fMaxRow;
    std::int32_t fMaxCol;
    std::int32_t fWidth;
    std::int32_t fStep = 0;
    std::vector<TCellState> fCells;
    std::vector<std::int32_t> fEntries;
};

void RunDfs(TTrace& trace, std::int32_t order) {
    trace.list = TListKind::Stack;
    TRecorder board(trace);
    TSearchStats& stats = trace.stats;
    // A frame is a call that entered its cell, and the neighbour it tries next.
    struct TFrame {
        std::int32_t row;
        std::int32_t col;
        std::int32_t next;
    };
    std::vector<TFrame> stack;
    std::int32_t entries = 0;

    // One call up to its neighbours: true when it reached the target.
    auto call = [&](std::int32_t row, std::int32_t col) {
        if (board.IsTarget(row, col)) {
            board.BeginStep(row, col, TStepEvent::Target);
            board.Set(row, col, cellVisited, entries++);
            ++stats.cellsEntered;
            return true;
        }
        if (!board.Contains(row, col)) {
            board.BeginStep(row, col, TStepEvent::Outside);
        } else if (const TCellState state = board.State(row, col); state != cellOpen) {
            board.BeginStep(row, col, state == cellWall ? TStepEvent::Wall : TStepEvent::Marked);
        } else {
            board.BeginStep(row, col, TStepEvent::Entered);
            board.Set(row, col, cellVisited, entries++);
            ++stats.cellsEntered;
            stack.push_back({row, col, 0});
        }
        return false;
    };
    // After a call that did not reach the target: what has tried every neighbour is given up
    // before the next call, and the step notes which way that call goes.
    auto finishStep = [&] {
        TTraceStep& step = trace.steps.back();
        while (!stack.empty() && stack.back().next == 4) {
            board.Set(stack.back().row, stack.back().col, cellDeadEnd);
            stack.pop_back();
            ++step.count;
        }
        if (!stack.empty()) {
            step.direction = OrderDirection(order, stack.back().next);
        }
        board.NoteListSize(stack.size());
    };

    bool reached = call(0, 0);
    if (!reached) {
        finishStep();
    }
    while (!reached && !stack.empty()) {
        TFrame& frame = stack.back();
        const TDirection& step = Compass[OrderDirection(order, frame.next++)];
        reached = call(frame.row + step.rowStep, frame.col + step.colStep);
        if (!reached) {
            finishStep();
        }
    }
    if (reached) {
        stats.reached = true;
        stats.wayLength = static_cast<std::int32_t>(stack.size()) + 1;
        trace.steps.back().count = stats.wayLength;
        board.NoteListSize(stack.size() + 1);
    }
}

// Breadth-first and A* share everything but the list's order.
class TListSearch {
public:
    TListSearch(TTrace& trace, std::int32_t order)
        : fTrace(trace), fBoard(trace), fOrder(order),
          fPredecessor(static_cast<std::size_t>(trace.initial.CellCount())) {}

    // A neighbour the search may add: on the board, and open or the target.
    bool MayAdd(std::int32_t row, std::int32_t col) const {
        if (!fBoard.Contains(row, col)) {
            return false;
        }
        const TCellState state = fBoard.State(row, col);
        return state == cellOpen || (state == cellWall && fBoard.IsTarget(row, col));
    }

    // Takes the cell as a step: done, and the way painted when it is the target.
    bool Take(std::uint32_t cell) {
        const std::int32_t row = RowOf(cell);
        const std::int32_t col = ColOf(cell);
        TTraceStep& step = fBoard.BeginStep(row, col, TStepEvent::Taken);
        fBoard.Set(row, col, cellDeadEnd);
        ++fTrace.stats.cellsEntered;
        if (!fBoard.IsTarget(row, col)) {
            return false;
        }
        step.event = TStepEvent::Target;
        std::int32_t length = 0;
        for (std::uint32_t at = cell;; at = fPredecessor[fBoard.Index(RowOf(at), ColOf(at))]) {
            fBoard.Set(RowOf(at), ColOf(at), cellVisited);
            ++length;
            if (at == 0) {
                break;
            }
        }
        step.count = length;
        fTrace.stats.reached = true;
        fTrace.stats.wayLength = length;
        return true;
    }

    // Enters the neighbour into the list with the next entry number, coming from cell.
    std::int32_t Enter(std::int32_t row, std::int32_t col, std::uint32_t from) {
        fPredecessor[fBoard.Index(row, col)] = from;
        const std::int32_t entry = fEntries++;
        fBoard.Set(row, col, cellWaiting, entry);
        ++fTrace.steps.back().count;
        return entry;
    }

    TRecorder& Board() { return fBoard; }
    std::int32_t Order() const { return fOrder; }

    // Whether a search can begin at all; if so the start waits in the list as entry 0.
    bool PutStart() {
        if (fBoard.State(0, 0) == cellWall && !fBoard.IsTarget(0, 0)) {
            return false;
        }
        fEntries = 1;
        fBoard.Set(0, 0, cellWaiting, 0);
        return true;
    }

private:
    TTrace& fTrace;
    TRecorder fBoard;
    std::int32_t fOrder;
    std::int32_t fEntries = 0;
    std::vector<std::uint32_t> fPredecessor;
};

void RunBfs(TTrace& trace, std::int32_t order) {
    trace.list = TListKind::Queue;
    TListSearch search(trace, order);
    if (!search.PutStart()) {
        return;
    }
    TRecorder& board = search.Board();
    std::vector<std::uint32_t> queue;
    queue.reserve(static_cast<std::size_t>(trace.initial.CellCount()));
    queue.push_back(0);
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const std::uint32_t cell = queue[head];
        if (search.Take(cell)) {
            board.NoteListSize(queue.size() - head - 1);
            return;
        }
        for (std::int32_t i = 0; i < 4; ++i) {
            const TDirection& step = Compass[OrderDirection(order, i)];
            const std::int32_t row = RowOf(cell) + step.rowStep;
            const std::int32_t col = ColOf(cell) + step.colStep;
            if (search.MayAdd(row, col)) {
                search.Enter(row, col, cell);
                queue.push_back(Pack(row, col));
            }
        }
        board.NoteListSize(queue.size() - head - 1);
    }
}

void RunAStar(TTrace& trace, std::int32_t order) {
    trace.list = TListKind::Open;
    TListSearch search(trace, order);
    if (!search.PutStart()) {
        return;
    }
    TRecorder& board = search.Board();
    const auto h = [&](std::int32_t row, std::int32_t col) {
        return static_cast<std::uint64_t>((board.MaxRow() - row) + (board.MaxCol() - col));
    };
    // An entry's key orders by f, then h, then the entry itself: f < 2^21 and h < 2^11 on a
    // board of at most 501 x 501 cells.
    const auto key = [&](std::int32_t g, std::int32_t row, std::int32_t col, std::int32_t entry) {
        const std::uint64_t hValue = h(row, col);
        return (static_cast<std::uint64_t>(g) + hValue) << 43 | hValue << 32 |
               static_cast<std::uint64_t>(entry);
    };
    std::vector<std::int32_t> g(static_cast<std::size_t>(trace.initial.CellCount()), 0);
    std::vector<std::uint32_t> entryCell{0};
    trace.entryKeys.push_back(key(0, 0, 0, 0));
    // A min-heap of keys; an entry made stale by a newer one for its cell is skipped.
    std::vector<std::uint64_t> open{trace.entryKeys.front()};
    std::size_t waiting = 1;
    while (!open.empty()) {
        std::pop_heap(open.begin(), open.end(), std::greater<>());
        const auto entry = static_cast<std::int32_t>(open.back() & 0xFFFFFFFF);
        open.pop_back();
        const std::uint32_t cell = entryCell[static_cast<std::size_t>(entry)];
        const std::int32_t cellRow = RowOf(cell);
        const std::int32_t cellCol = ColOf(cell);
        if (board.Entry(cellRow, cellCol) != entry) {
            continue;
        }
        --waiting;
        if (search.Take(cell)) {
            board.NoteListSize(waiting);
            return;
        }
        const std::int32_t nextG = g[board.Index(cellRow, cellCol)] + 1;
        for (std::int32_t i = 0; i < 4; ++i) {
            const TDirection& step = Compass[OrderDirection(order, i)];
            const std::int32_t row = cellRow + step.rowStep;
            const std::int32_t col = cellCol + step.colStep;
            const bool fresh = search.MayAdd(row, col);
            if (!fresh && !(board.Contains(row, col) && board.State(row, col) == cellWaiting &&
                            nextG < g[board.Index(row, col)])) {
                continue;
            }
            waiting += fresh ? 1 : 0;
            g[board.Index(row, col)] = nextG;
            const std::int32_t newEntry = search.Enter(row, col, cell);
            entryCell.push_back(Pack(row, col));
            trace.entryKeys.push_back(key(nextG, row, col, newEntry));
            open.push_back(trace.entryKeys.back());
            std::push_heap(open.begin(), open.end(), std::greater<>());
        }
        board.NoteListSize(waiting);
    }
}

void RunFollower(TTrace& trace, bool rightHand) {
    trace.list = TListKind::Way;
    TRecorder board(trace);
    TSearchStats& stats = trace.stats;
    const TBoard& walls = trace.initial;
    const auto free = [&](std::int32_t row, std::int32_t col) {
        return board.Contains(row, col) &&
               (walls(row, col) != cellWall || board.IsTarget(row, col));
    };
    if (!free(0, 0)) {
        return;
    }
    std::vector<std::uint32_t> way{0};
    std::vector<std::int32_t> wayIndex(static_cast<std::size_t>(walls.CellCount()), -1);
    wayIndex[0] = 0;
    std::int32_t entries = 0;
    board.Set(0, 0, cellVisited, entries++);
    stats.cellsEntered = 1;
    if (board.IsTarget(0, 0)) {
        stats.reached = true;
        stats.wayLength = 1;
        return;
    }
    // The moves made, by cell and direction: a move made twice would repeat the walk forever.
    std::vector<bool> made(static_cast<std::size_t>(walls.CellCount()) * 4, false);
    const std::int32_t hand = rightHand ? 1 : 3;
    std::int32_t heading = rightHand ? dirDown : dirRight;
    std::int32_t row = 0;
    std::int32_t col = 0;
    for (;;) {
        std::int32_t direction = -1;
        for (const std::int32_t turn : {hand, 0, 4 - hand, 2}) {
            const std::int32_t candidate = (heading + turn) % 4;
            if (free(row + Compass[candidate].rowStep, col + Compass[candidate].colStep)) {
                direction = candidate;
                break;
            }
        }
        if (direction < 0) {
            return;
        }
        const std::int32_t nextRow = row + Compass[direction].rowStep;
        const std::int32_t nextCol = col + Compass[direction].colStep;
        const std::size_t move =
            board.Index(nextRow, nextCol) * 4 + static_cast<std::size_t>(direction);
        if (made[move]) {
            return;
        }
        made[move] = true;
        row = nextRow;
        col = nextCol;
        heading = direction;
        TTraceStep& step = board.BeginStep(row, col, TStepEvent::Moved);
        step.direction = static_cast<std::uint8_t>(direction);
        if (const std::int32_t onWay = wayIndex[board.Index(row, col)]; onWay >= 0) {
            step.event = TStepEvent::Returned;
            while (static_cast<std::int32_t>(way.size()) > onWay + 1) {
                const std::uint32_t last = way.back();
                board.Set(RowOf(last), ColOf(last), cellDeadEnd);
                wayIndex[board.Index(RowOf(last), ColOf(last))] = -1;
                way.pop_back();
                ++step.count;
            }
        } else {
            if (board.State(row, col) != cellDeadEnd) {
                ++stats.cellsEntered;
            }
            wayIndex[board.Index(row, col)] = static_cast<std::int32_t>(way.size());
            way.push_back(Pack(row, col));
            board.Set(row, col, cellVisited, entries++);
        }
        board.NoteListSize(way.size());
        if (board.IsTarget(row, col)) {
            step.event = TStepEvent::Target;
            step.count = static_cast<std::int32_t>(way.size());
            stats.reached = true;
            stats.wayLength = step.count;
            return;
        }
    }
}

std::string CellText(std::int32_t row, std::int32_t col) {
    return "(" + std::to_string(row) + ", " + std::to_string(col) + ")";
}

std::string Cells(std::int32_t count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

} // namespace

std::string_view AlgorithmId(TLabAlgorithm algorithm) {
    switch (algorithm) {
    case TLabAlgorithm::Dfs:
        return "dfs";
    case TLabAlgorithm::Bfs:
        return "bfs";
    case TLabAlgorithm::AStar:
        return "astar";
    case TLabAlgorithm::RightHand:
        return "right-hand";
    case TLabAlgorithm::LeftHand:
        return "left-hand";
    }
    return "";
}

std::optional<TLabAlgorithm> AlgorithmFromId(std::string_view id) {
    for (const TLabAlgorithm algorithm :
         {TLabAlgorithm::Dfs, TLabAlgorithm::Bfs, TLabAlgorithm::AStar, TLabAlgorithm::RightHand,
          TLabAlgorithm::LeftHand}) {
        if (AlgorithmId(algorithm) == id) {
            return algorithm;
        }
    }
    return std::nullopt;
}

std::string_view AlgorithmName(TLabAlgorithm algorithm) {
    switch (algorithm) {
    case TLabAlgorithm::Dfs:
        return "Tiefensuche";
    case TLabAlgorithm::Bfs:
        return "Breitensuche";
    case TLabAlgorithm::AStar:
        return "A*";
    case TLabAlgorithm::RightHand:
        return "Rechte Hand";
    case TLabAlgorithm::LeftHand:
        return "Linke Hand";
    }
    return "";
}

bool HasOrder(TLabAlgorithm algorithm) {
    return algorithm != TLabAlgorithm::RightHand && algorithm != TLabAlgorithm::LeftHand;
}

TTrace RunLabSearch(const TBoard& board, TLabAlgorithm algorithm, std::int32_t order) {
    TTrace trace;
    trace.initial = board;
    trace.initial.ClearMarks();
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
    case TLabAlgorithm::RightHand:
        RunFollower(trace, true);
        break;
    case TLabAlgorithm::LeftHand:
        RunFollower(trace, false);
        break;
    }
    trace.stats.steps = trace.StepCount();
    return trace;
}

std::vector<TComparisonRow> CompareSearches(const TBoard& board) {
    std::vector<TComparisonRow> rows;
    for (const TLabAlgorithm algorithm :
         {TLabAlgorithm::Dfs, TLabAlgorithm::Bfs, TLabAlgorithm::AStar}) {
        for (std::int32_t order = 1; order <= 8; ++order) {
            rows.push_back({algorithm, order, RunLabSearch(board, algorithm, order).stats});
        }
    }
    for (const TLabAlgorithm algorithm : {TLabAlgorithm::RightHand, TLabAlgorithm::LeftHand}) {
        rows.push_back({algorithm, 0, RunLabSearch(board, algorithm, 1).stats});
    }
    return rows;
}

std::string DescribeStep(const TTrace& trace, std::int32_t step) {
    const std::string listName =
        trace.list == TListKind::Open ? "der offenen Liste" : "der Schlange";
    if (step <= 0) {
        if (trace.StepCount() == 0 && !trace.stats.reached) {
            return "Der Start (0, 0) ist eine Wand: die Suche endet, bevor sie beginnt.";
        }
        return "Bereit: der Start ist (0, 0), das Ziel " +
               CellText(trace.initial.MaxRow(), trace.initial.MaxCol()) + ".";
    }
    const TTraceStep& at =
        trace.steps.at(static_cast<std::size_t>(std::min(step, trace.StepCount()) - 1));
    const std::string cell = CellText(at.row, at.col);
    std::string text = "Schritt " + std::to_string(std::min(step, trace.StepCount())) + ": ";
    const bool follower = trace.list == TListKind::Way;
    const std::string move =
        at.direction == NoDirection ? "" : "nach " + std::string(Compass[at.direction].name) + " ";
    switch (at.event) {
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
        text +=
            "Feld " + cell + " aus " + listName + " genommen, " +
            (at.count == 0 ? std::string("kein Nachbar") : Cells(at.count, "Nachbar", "Nachbarn")) +
            " neu dazu";
        break;
    case TStepEvent::Moved:
        text += move + "auf Feld " + cell;
        break;
    case TStepEvent::Returned:
        text += move + "zurück auf Feld " + cell + ", " + Cells(at.count, "Feld", "Felder") +
                " aufgegeben";
        break;
    case TStepEvent::Target:
        text +=
            (follower                         ? move + "aufs Ziel " + cell
             : trace.list == TListKind::Stack ? "Ziel " + cell + " erreicht"
                                              : "Ziel " + cell + " aus " + listName + " genommen") +
            ", der Weg hat " + Cells(at.count, "Feld", "Felder") + ".";
        return text;
    }
    if (trace.list == TListKind::Stack) {
        if (at.count > 0) {
            text += ", " + Cells(at.count, "Feld", "Felder") + " aufgegeben";
        }
        if (at.direction != NoDirection) {
            text += ", als Nächstes " + std::string(Compass[at.direction].name) + ".";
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
