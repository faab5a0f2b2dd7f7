// A board of the lab in its frame: the board view at the largest whole cell size its room
// allows, with row and column numbers along its edges and arrows at the start and the target.
#pragma once

#include <cstdint>

#include <QFont>
#include <QSize>
#include <QWidget>

#include "platform/BoardView.h"

namespace gangflur {

class TLabBoardArea : public QWidget {
    Q_OBJECT
public:
    explicit TLabBoardArea(QWidget* parent);

    TBoardView* View() const { return fView; }

    // The board's rows and columns, which the cell size is fitted to; the view is drawn anew.
    void SetBoardSize(std::int32_t rows, std::int32_t cols);
    // The numbers' font; the cell size is fitted anew.
    void SetRulerFont(const QFont& font);
    std::int32_t CellSize() const { return fView->CellSize(); }

    // The cell size a board of rows x cols gets in an area of this size with numbers in this
    // font: the largest whole number of pixels that fits, at least 1.
    static std::int32_t CellSizeFor(QSize area, std::int32_t rows, std::int32_t cols,
                                    const QFont& rulerFont);
    // How many rows (or columns) one number stands for, so that the numbers do not touch: 1
    // where there is room for each, else 5, 10, 20, 50 or 100.
    static std::int32_t NumberStep(std::int32_t cellSize, int numberSize);
    // The numbers along a board's edges at this cell size: from cells of 12 px on every row
    // and column has its number, in a font made smaller where the cell needs it.
    struct TRulers {
        QFont columnFont;
        std::int32_t columnStep;
        QFont rowFont;
        std::int32_t rowStep;
    };
    static TRulers RulersFor(std::int32_t cellSize, std::int32_t cols, const QFont& rulerFont);

signals:
    void CellSizeChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The room around the board: numbers and the start's arrow on the left, numbers on top,
    // the target's arrow on the right.
    struct TMargins {
        int left;
        int top;
        int right;
        // How high the target's arrow is with its edge: centred on the last row, it reaches
        // below the board where the cells are smaller (the last row's number, shorter in ink,
        // stays within it).
        int lastRowMarks;
    };
    // The board's height with what reaches below it.
    static int HeightWithMarks(const TMargins& margins, std::int32_t rows, std::int32_t cell);
    static TMargins MarginsFor(const QFont& rulerFont, std::int32_t rows);
    void Fit();

    TBoardView* fView = nullptr;
    QFont fRulerFont;
    std::int32_t fRows = 1;
    std::int32_t fCols = 1;
};

} // namespace gangflur
