// One board of the search lab with its search: what to run, the board it plays on, and beside
// or below it the list, the statistics and the line that tells the last step.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QFont>
#include <QWidget>

#include "core/Board.h"
#include "core/LabSearch.h"
#include "core/PerfectMaze.h"
#include "core/TracePlayer.h"
#include "platform/BoardPalette.h"
#include "platform/BoardView.h"
#include "ui/LabBoard.h"

class QComboBox;
class QLabel;
class QListWidget;

namespace gangflur {

// A cell as the lab names it: "(12, 30)", row first, with a space that never breaks the line:
// a narration that wraps keeps each cell's two numbers together.
QString LabCellText(const TCell& cell);
// The same for every cell a text names ("... zurück auf Feld (500, 500), ...").
QString WithCellNamesWhole(const QString& text);

// The sizes of the lab's texts against the desktop's font, at a text size of 100 %: what a
// class reads from the back row (the narration, the lists, the prediction's answer) half as
// large again, the statistics twice as large.
inline constexpr double ReadingScale = 1.5;
inline constexpr double StatisticsScale = 2.0;

// The font `factor` times as large, bold where asked.
QFont ScaledFont(const QFont& base, double factor, bool bold = false);

// The lane lays its parts out by hand, from its size and its fonts alone, so that nothing moves
// while a search plays or when another is chosen: where the lane is wide, the list, the
// statistics and the narration stand in a column beside the board; where it is not, the list
// stands beside the board and the rest below it, or, where that leaves a board a flat strip (a
// short screen at a large text size), the statistics under the list and the narration alone
// below. The board takes what room is left; where that is too little, the statistics and the
// narration give way, down to their size at 100 %.
class TLabLane : public QWidget {
    Q_OBJECT
public:
    explicit TLabLane(QWidget* parent);

    // Runs the chosen search on the board and shows its step 0.
    void Run(const TBoard& board);
    // After the player moved: list, statistics, line and the ring on the current cell.
    void ShowStep();
    // A cell just painted with the brush, shown before the search runs anew on the board.
    void ShowPainted(std::int32_t row, std::int32_t col, TCellState state, std::int32_t cost);
    void SetPalette(const TBoardPalette& palette);
    // The lab's text size, 1 for 100 %.
    void SetTextScale(double scale);

    TLabAlgorithm Algorithm() const;
    std::int32_t Order() const;
    void Choose(TLabAlgorithm algorithm, std::int32_t order);
    // A generator instead of a search: the lane plays how its maze grows on the board's size.
    std::optional<TMazeGenerator> Generator() const;
    void ChooseGenerator(TMazeGenerator generator, std::uint32_t seed);
    std::uint32_t Seed() const { return fSeed; }
    // What the lane shows, in full: "Tiefensuche, Reihenfolge 1", "Irrgarten Prim, Startwert 7".
    QString RunName() const;

    TPlayer& Player() { return fPlayer; }
    TBoardView* View() const { return fArea->View(); }
    TLabBoardArea* Area() const { return fArea; }
    std::int32_t CellSize() const { return fArea->CellSize(); }
    // Whether the list, the statistics and the narration stand beside the board.
    bool InfoBeside() const { return fBeside; }

    // At the least, the texts below a board of a few pixels, as high as they are at the width
    // and at their least sizes (those at 100 %): at a large text size the lab scrolls rather
    // than cut a text.
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    QComboBox* AlgorithmBox = nullptr;
    QComboBox* OrderBox = nullptr;
    QLabel* HoverLine = nullptr; // "Feld (12, 30)": the cell under the mouse
    QLabel* ListTitle = nullptr;
    QListWidget* ListCells = nullptr;
    QLabel* Statistics = nullptr;
    QLabel* StepLine = nullptr;

signals:
    // The algorithm or the order was changed by the user.
    void SearchChosen();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Arrange();
    // What the boxes take above the board when the texts stand below it, at this width.
    int BoxesHeightBelow(int width) const;
    // The statistics in as many columns as the width takes, one per line at the narrowest.
    static int StatisticsColumns(int width, const QFont& font);
    static int StatisticsHeight(int width, const QFont& font);
    static int NarrationHeight(int width, const QFont& font);
    // The same, each measured once for a width and a font: the lane is laid out at every
    // resize, and each size of the texts it tries lays them out with word wrap.
    int MeasuredHeight(bool narration, int width, const QFont& font) const;
    // The statistics' and the narration's fonts, and the heights they take where they stand.
    struct TTexts {
        QFont statistics;
        QFont narration;
        int statisticsHeight = 0;
        int narrationHeight = 0;
    };
    // Where the board would have too little room, the two give way, in even steps from their
    // sizes at the text size (step 0) down to their sizes at 100 % (the last).
    static constexpr int TextSteps = 8;
    TTexts TextsAt(int step) const;
    // The last step that differs from the one before: 0 where the texts' sizes at the text size
    // are their sizes at 100 %.
    int LastTextStep() const;
    // Below the board, in `room` of the lane's height: as large as leaves the board half of it.
    TTexts TextsBelow(int width, int room) const;
    // Where the lane is flat: the statistics in the list's column beside the board, under a list
    // of `listLeast` pixels at the least, and the narration alone below. None where they do not
    // fit at any step.
    struct TStatisticsBeside {
        TTexts texts;
        int side = 0; // the column's width
        QSize area;   // the board's room
    };
    std::optional<TStatisticsBeside> StatisticsBesideBoard(int width, int room,
                                                           int listLeast) const;
    // The column the statistics take in this font, one to a line, and two to a line.
    static int StatisticsColumnWidth(const QFont& font);
    static int StatisticsTwoColumnsWidth(const QFont& font);
    // How large a cell a board gets in this room, for choosing between two arrangements.
    static double RoomForABoard(QSize area);
    int ListWidth() const;
    int ListRowsShown() const;
    void ShowHighlight();
    // The list's entries of these cells, of `length` in all, in so many lines; with their g or
    // h values on a second line each where `values`.
    void AddEntries(const std::vector<TCell>& top, std::int32_t length, std::size_t lines,
                    bool next, bool values);

    TLabBoardArea* fArea = nullptr;
    TPlayer fPlayer;
    std::uint32_t fSeed = PerfectMazeSeedFromClock();
    double fTextScale = 1;
    // The statistics' and the narration's fonts at the text size, and the least they give way
    // to where the board would have too little room.
    QFont fStatisticsFont;
    QFont fNarrationFont;
    QFont fLeastStatisticsFont;
    QFont fLeastNarrationFont;
    struct TMeasured {
        bool narration;
        int width;
        QFont font;
        int height;
    };
    mutable std::vector<TMeasured> fMeasured; // forgotten when the fonts change
    bool fBeside = true;
};

} // namespace gangflur
