// One board of the search lab with its search: what to run, the board it plays on, and beside
// it the list, the statistics and the line that tells the last step.
#pragma once

#include <cstdint>
#include <optional>

#include <QWidget>

#include "core/Board.h"
#include "core/LabSearch.h"
#include "core/PerfectMaze.h"
#include "core/TracePlayer.h"
#include "platform/BoardCanvas.h"
#include "platform/BoardPalette.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QScrollArea;

namespace gangflur {

// A cell as the lab names it: "(12, 30)", row first.
QString LabCellText(const TCell& cell);

// One board of the lab with its search: what to run, the board it plays on, and beside it the
// list, the statistics and the line that tells the last step.
class TLabLane : public QWidget {
    Q_OBJECT
public:
    explicit TLabLane(QWidget* parent);

    // Runs the chosen search on the board and shows its step 0.
    void Run(const TBoard& board, std::int32_t cellSize);
    // After the player moved: list, statistics, line and the ring on the current cell.
    void ShowStep();
    void SetPalette(const TBoardPalette& palette);

    TLabAlgorithm Algorithm() const;
    std::int32_t Order() const;
    void Choose(TLabAlgorithm algorithm, std::int32_t order);
    // A generator instead of a search: the lane plays how its maze grows on the board's size.
    std::optional<TMazeGenerator> Generator() const;
    void ChooseGenerator(TMazeGenerator generator, std::uint32_t seed);
    std::uint32_t Seed() const { return fSeed; }

    TPlayer& Player() { return fPlayer; }
    TBoardView* View() const { return fView; }

    QComboBox* AlgorithmBox = nullptr;
    QComboBox* OrderBox = nullptr;
    QLabel* ListTitle = nullptr;
    QListWidget* ListCells = nullptr;
    QLabel* Statistics = nullptr;
    QLabel* StepLine = nullptr;

signals:
    // The algorithm or the order was changed by the user.
    void SearchChosen();

private:
    QGroupBox* fFrame = nullptr;
    QScrollArea* fScroll = nullptr;
    TBoardView* fView = nullptr;
    TPlayer fPlayer;
    std::uint32_t fSeed = PerfectMazeSeedFromClock();
};

} // namespace gangflur
