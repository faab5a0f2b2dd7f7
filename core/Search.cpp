// The computer's depth-first search, which paints what it enters and what it gives up.
#include "core/Search.h"

#include <vector>

#include "core/Checked.h"
#include "core/Directions.h"
#include "core/Generation.h"
#include "core/Layout.h"
#include "core/Paint.h"

namespace gangflur {

namespace {

const TDirection& Neighbour(std::int32_t order, std::int32_t index) {
    return Compass[OrderDirection(order, index)];
}

enum class TProbe { Reached, Refused, Entered };

// Steps 1 to 7 of one call: everything before its neighbours are tried.
TProbe Probe(THost& host, std::int32_t row, std::int32_t col, bool stopAtTarget,
             std::int32_t& cellSize) {
    cellSize = CurrentCellSize(host);
    StepCount = CheckedAdd(StepCount, 1);
    if (CheckedMod(StepCount, 10000) == 0) {
        host.ProcessMessages();
    }
    if (Delay >= 0) {
        host.Sleep(Delay);
        host.ProcessMessages();
    }
    if (row == MaxRow && col == MaxCol) {
        PaintCell(host, row, col, cellSize, cellVisited);
        if (stopAtTarget) {
            return TProbe::Reached;
        }
    }
    if (row < 0 || col < 0 || row > MaxRow || col > MaxCol) {
        return TProbe::Refused;
    }
    if (Grid(row, col) != cellOpen) {
        return TProbe::Refused;
    }
    PaintCell(host, row, col, cellSize, cellVisited);
    return TProbe::Entered;
}

// Enables the three main menus again on every way out of a search command.
class TMenusReenabler {
public:
    explicit TMenusReenabler(THost& host) : fHost(host) {}
    TMenusReenabler(const TMenusReenabler&) = delete;
    TMenusReenabler& operator=(const TMenusReenabler&) = delete;
    ~TMenusReenabler() {
        try {
            fHost.SetMainMenusEnabled(true);
        } catch (...) {
            // Already leaving with an error; the menus are as good as the host could make them.
        }
    }

private:
    THost& fHost;
};

} // namespace

bool SearchFrom(THost& host, std::int32_t row, std::int32_t col, bool stopAtTarget) {
    // A frame is a call that has entered its cell: where it is, the cell size it computed, and
    // which neighbour it tries next. A call that returns true makes every caller return true
    // at once, so reaching the target ends the whole search.
    struct TFrame {
        std::int32_t row;
        std::int32_t col;
        std::int32_t cellSize;
        std::int32_t next;
    };
    std::int32_t cellSize = 0;
    const TProbe first = Probe(host, row, col, stopAtTarget, cellSize);
    if (first != TProbe::Entered) {
        return first == TProbe::Reached;
    }
    std::vector<TFrame> stack{{row, col, cellSize, 0}};
    while (!stack.empty()) {
        TFrame& frame = stack.back();
        if (frame.next == 4) {
            PaintCell(host, frame.row, frame.col, frame.cellSize, cellDeadEnd);
            stack.pop_back();
            continue;
        }
        // SearchOrder is read anew for every neighbour: a command run at a pump may change it.
        const TDirection& step = Neighbour(SearchOrder, frame.next++);
        const std::int32_t nextRow = CheckedAdd(frame.row, step.rowStep);
        const std::int32_t nextCol = CheckedAdd(frame.col, step.colStep);
        // Probe may pump messages, which may run commands; `frame` is not used after it.
        switch (Probe(host, nextRow, nextCol, stopAtTarget, cellSize)) {
        case TProbe::Reached:
            return true;
        case TProbe::Entered:
            stack.push_back({nextRow, nextCol, cellSize, 0});
            break;
        case TProbe::Refused:
            break;
        }
    }
    return false;
}

std::string SearchOrderCaption(std::int32_t order) {
    static constexpr const char* Captions[] = {
        "1. rechts unten links oben", "2. rechts oben links unten", "3. links unten rechts oben",
        "4. links oben rechts unten", "5. unten rechts oben links", "6. unten links oben rechts",
        "7. oben rechts unten links", "8. oben links unten rechts",
    };
    std::string caption = "Reihenfolge der Suche: ";
    if (order >= 1 && order <= 8) {
        caption += Captions[order - 1];
    }
    return caption;
}

std::string SearchOrderDirections(std::int32_t order) {
    std::string directions;
    if (order < 1 || order > 8) {
        return directions;
    }
    for (std::int32_t index = 0; index < 4; ++index) {
        directions += (directions.empty() ? "" : ", ") + std::string(Neighbour(order, index).name);
    }
    return directions;
}

void SearchCommand(THost& host, std::int32_t order) {
    host.HideBall();
    host.SetMainMenusEnabled(false);
    const TMenusReenabler reenabler(host);
    SearchOrder = order >= 2 && order <= 8 ? order : 1;
    Delay = host.DelayField();
    host.SetCaption(SearchOrderCaption(SearchOrder));
    const bool reached = SearchFrom(host, 0, 0, true);
    host.ShowMessage(reached ? "Ziel erreicht" : "Ziel nicht erreicht!");
    host.SetCaption("Schritte = " + std::to_string(StepCount));
}

void ReachableCommand(THost& host) {
    SearchFrom(host, 0, 0, false);
    host.ShowMessage("Blau: Ziel erreicht.\nWeiss: Felder die nicht erreicht werden können");
}

void NewAutomaticCommand(THost& host) {
    RandomLabyrinthCommand(host);
    if (ShowAutoNotice) {
        host.ShowMessage("Es wird automatisch aufgerufen:\n"
                         "1. Menü \"Ezeuge Labyrinth (zufällig)\"\n"
                         "2. Menü \"Start|Suche 1\"");
    }
    ShowAutoNotice = false;
    SearchCommand(host, 1);
}

} // namespace gangflur
