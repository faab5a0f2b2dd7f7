// The search lab TForm4: one or two searches on a copy of the main board, played back in step,
// with their lists, their statistics, a prediction game and the comparison of all runs.
#pragma once

#include <array>
#include <memory>

#include <QWidget>

#include "core/Board.h"
#include "core/LabSearch.h"
#include "core/PerfectMaze.h"
#include "platform/BoardCanvas.h"
#include "platform/BoardPalette.h"
#include "ui/Player.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QSlider;

namespace gangflur {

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

class TForm4 : public QWidget {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);

    // "Brett übernehmen": a copy of the main board as it stands, the searches run anew on it.
    void TakeMainBoard();
    // The board the lab searches, marks cleared.
    const TBoard& Board() const { return fBoard; }
    void SetPalette(const TBoardPalette& palette);

    TLabLane* Lane(std::size_t index) const { return fLanes[index]; }
    TPlayClock& Clock() { return fClock; }

    QPushButton* TakeBoardButton = nullptr;
    QCheckBox* TwoBoards = nullptr;
    QCheckBox* Prediction = nullptr;
    QPushButton* CompareButton = nullptr;
    QPushButton* ToStartButton = nullptr;
    QPushButton* BackButton = nullptr;
    QPushButton* PlayButton = nullptr;
    QPushButton* ForwardButton = nullptr;
    QPushButton* ToEndButton = nullptr;
    QSlider* SpeedSlider = nullptr;
    QLabel* SpeedLabel = nullptr;
    QCheckBox* Fastest = nullptr;
    QSlider* Timeline = nullptr;
    QLabel* StepLabel = nullptr;
    QLabel* PredictionLine = nullptr;

    // What the keys do: Space, Right, Left, Home, End, + and -.
    void PlayOrPause();
    void StepForward();
    void StepBack();
    void Faster();
    void Slower();
    // The speed in steps a second, or TPlayClock::FastestSpeed.
    void SetSpeed(std::int32_t stepsPerSecond);
    // A pupil's guess of the cell the search of the lane takes next: told right or wrong,
    // counted, and then the search goes there.
    void Predict(std::size_t lane, std::int32_t row, std::int32_t col);
    std::int32_t Hits() const { return fHits; }
    std::int32_t Guesses() const { return fGuesses; }
    // "Vergleich ...": all runs on the board, as a table and a chart.
    void ShowComparison();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void RunLanes();
    void ShowMoved();
    std::int32_t CellSizeForBoard() const;
    // After the boards changed: the window as large as they ask for, inside the screen.
    void FitToScreen();
    void ResetPredictions();

    TBoard fBoard{0, 0};
    QWidget* fContent = nullptr;
    std::array<TLabLane*, 2> fLanes{};
    QWidget* fLegend = nullptr;
    TPlayClock fClock;
    TBoardPalette fPalette = StandardPalette();
    std::int32_t fHits = 0;
    std::int32_t fGuesses = 0;
};

} // namespace gangflur
