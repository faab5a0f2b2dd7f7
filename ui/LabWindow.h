// The search lab TLabWindow: one or two searches on a copy of the main board, played back in
// step, with their lists, their statistics, a prediction game and the comparison of all runs.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include <QTimer>
#include <QWidget>

#include "core/Board.h"
#include "platform/BoardPalette.h"
#include "ui/LabComparison.h"
#include "ui/LabLane.h"
#include "ui/PlayClock.h"

#include <QSlider>

class QAction;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QToolButton;

namespace gangflur {

// The lab's timeline: a click jumps to the step under it, and a drag goes on from there.
class TTimeline : public QSlider {
public:
    explicit TTimeline(QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class TLabWindow : public QWidget {
    Q_OBJECT
public:
    explicit TLabWindow(QWidget* parent = nullptr);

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
    QCheckBox* ProjectorColours = nullptr;
    QToolButton* SmallerText = nullptr;
    QLabel* TextSizeLabel = nullptr;
    QToolButton* LargerText = nullptr;
    QPushButton* CompareButton = nullptr;
    // "Gelände": the brush, what a click or a drag on a board paints there (0 "kein Pinsel",
    // which leaves clicks to the prediction, -1 a wall, 1 to 9 a cost), terrain from a seed,
    // and the board handed to the main window.
    QToolButton* TerrainButton = nullptr;
    std::vector<QAction*> BrushActions;
    QAction* TerrainSeedAction = nullptr;
    QAction* ToMainAction = nullptr;
    int BrushChoice() const;
    void ChooseBrush(int brush);
    QPushButton* ToStartButton = nullptr;
    QPushButton* BackButton = nullptr;
    QPushButton* PlayButton = nullptr;
    QPushButton* ForwardButton = nullptr;
    QPushButton* ToEndButton = nullptr;
    QSlider* SpeedSlider = nullptr;
    QLabel* SpeedLabel = nullptr;
    QCheckBox* Fastest = nullptr;
    TTimeline* Timeline = nullptr;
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
    // Paints the brush's choice on the board's cell; the searches run anew once the painting
    // pauses. Nothing without a brush.
    void PaintWithBrush(std::int32_t row, std::int32_t col);
    // "Gelände ...": asks for a seed and lays its terrain anew on the board.
    void AskForTerrain();
    // Lays the terrain of this seed anew on the board, and runs the searches on it.
    void LayTerrainOnBoard(std::uint32_t seed);
    // "Vergleich ...": all runs on the board, as a table and a chart in a window beside the lab.
    void ShowComparison();
    TLabComparison* Comparison() const { return fComparison; }

    // Where the lab learns the name of the main board when it takes it over ("Irrgarten Prim,
    // Startwert 7"; "" for a board without one): its caption and the comparison name it.
    void SetBoardNameSource(std::function<QString()> source);
    // The board's name and size: "Irrgarten Prim, Startwert 7 · 21 × 31 Felder".
    QString BoardName() const;

    // The text size of the whole lab in percent, held within LeastTextSize..GreatestTextSize;
    // Ctrl++ and Ctrl+- go to the next size of TextSizes, Ctrl+0 back to 100.
    static constexpr std::int32_t LeastTextSize = 75;
    static constexpr std::int32_t GreatestTextSize = 250;
    void SetTextSize(std::int32_t percent);
    std::int32_t TextSize() const { return fTextSize; }
    void LargerTextSize();
    void SmallerTextSize();

signals:
    // "Beamerfarben" was switched in the lab; the main window switches with it.
    void ProjectorColoursChosen(bool on);
    // F1 in the lab: its page of the help.
    void HelpAsked();
    // "Ins Hauptfenster": the main window takes the lab's board, its walls and costs.
    void BoardHandedBack(const TBoard& board);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void RunLanes();
    // After the brush or the terrain: the board's name goes, the searches run anew.
    void BoardEdited();
    void ShowMoved();
    void ResetPredictions();
    void FillLegend();
    void ReservePredictionRoom();
    // The lab's keys (Space, the arrows, Pos1, Ende, + and -) where no control has the focus.
    bool TakeKey(const QKeyEvent& key);
    // Tab through the top row, the play and step buttons, then each lane.
    void SetTabOrder();

    TBoard fBoard{0, 0};
    QString fBoardName;
    std::function<QString()> fBoardNameSource;
    TLabComparison* fComparison = nullptr;
    TBoard fComparedBoard{0, 0};
    std::array<TLabLane*, 2> fLanes{};
    QWidget* fLegend = nullptr;
    TPlayClock fClock;
    TBoardPalette fPalette = StandardPalette();
    std::int32_t fHits = 0;
    std::int32_t fGuesses = 0;
    std::int32_t fTextSize = 100;
    QTimer fRunAgain;
};

} // namespace gangflur
