// The board picture: keeps what was painted per cell and renders the exposed cells on repaint.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <QColor>
#include <QImage>
#include <QWidget>

#include "core/Board.h"
#include "core/State.h"
#include "platform/BoardPalette.h"
#include "platform/CellPicture.h"

namespace gangflur {

// Keeps, for every cell of the store, the state and cell size it was last painted with: what a
// bitmap of the board would show, at a few bytes a cell. It has no size of its own beyond the
// geometry it is given, so it grows with the board.
class TBoardPicture : public QWidget {
    Q_OBJECT
public:
    explicit TBoardPicture(QWidget* parent = nullptr);

    // Paints cell (row, col) as a square of cellSize pixels: 1-pixel black outline, the
    // state's colour inside. The screen shows it once ShowPendingCells is called and the
    // messages are processed next.
    void PaintCell(std::int32_t row, std::int32_t col, std::int32_t cellSize, TCellState state);
    // The same with the cost it shows, whatever the cost source says.
    void PaintCell(std::int32_t row, std::int32_t col, std::int32_t cellSize, TCellState state,
                   std::int32_t cost);

    // Paints every cell of the board (rows 0..maxRow, columns 0..maxCol) in its state in the
    // store, as PaintCell on each of them row by row would.
    void PaintBoard(const TGrid& grid, std::int32_t maxRow, std::int32_t maxCol,
                    std::int32_t cellSize);
    // The same for a board value, every cell of it.
    void PaintBoard(const TBoard& board, std::int32_t cellSize);

    // Asks for a repaint of every cell painted since the last call: the window shows them at
    // the next processing of messages. Between calls, painted cells are only kept, so that a
    // command painting thousands of cells a second repaints the screen only as often as it
    // asks to.
    void ShowPendingCells();
    bool HasPendingCells() const { return !fPendingUpdate.isEmpty(); }

    // The colours cells are rendered in, from the next repaint on; at first the standard ones.
    void SetPalette(const TBoardPalette& palette);

    // Where a painted cell's cost comes from; a cell painted while there is none costs 1. An
    // open cell that costs more shows the cost's tint, and its digit where cells are at least
    // DigitCellSize; a cell in another state a corner in the tint's shade.
    using TCostSource = std::function<std::int32_t(std::int32_t row, std::int32_t col)>;
    void SetCostSource(TCostSource costOf) { fCostOf = std::move(costOf); }
    std::int32_t PaintedCost(std::int32_t row, std::int32_t col) const;
    const TBoardPalette& Palette() const { return fPalette; }

    // Whether the cell was ever painted, and with which state and size.
    bool IsPainted(std::int32_t row, std::int32_t col) const;
    TCellState PaintedState(std::int32_t row, std::int32_t col) const;
    std::int32_t PaintedSize(std::int32_t row, std::int32_t col) const;

signals:
    // A mouse button went down at (x, y), in the picture's own pixels.
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    using TPaintedCell = TDrawnCell;
    // A cell size in use, with how many cells carry it and when it was last painted, so that
    // the cells painted last are rendered last.
    struct TSizeInUse {
        std::int32_t size = 0;
        std::int64_t cells = 0;
        std::uint64_t lastUse = 0;
    };

    static std::size_t IndexOf(std::int32_t row, std::int32_t col);
    // The cells of a row, kept from the first painting of that row or a later one on: a board
    // of 41 rows takes room for 41 rows of the store, not all 501.
    TPaintedCell* RowForPainting(std::int32_t row);
    const TPaintedCell* PaintedRow(std::int32_t row) const;
    const TPaintedCell& PaintedCellAt(std::int32_t row, std::int32_t col) const {
        (void)IndexOf(row, col); // raises the range error outside the store
        return PaintedRow(row)[col];
    }
    // Paints rows 0..maxRow, columns 0..maxCol, each row's states from rowOf(row).
    void PaintRows(std::int32_t maxRow, std::int32_t maxCol, std::int32_t cellSize,
                   const std::function<const TCellState*(std::int32_t)>& rowOf);
    void NoteSize(std::int32_t oldSize, std::int32_t newSize);
    // Cells of this size, `count` more or fewer.
    void CountSize(std::int32_t size, std::int64_t count, std::uint64_t use);
    void AddPendingUpdate(const QRect& area);

    std::vector<TPaintedCell> fCells;
    std::vector<TSizeInUse> fSizes;
    std::uint64_t fPaintSerial = 0;
    QRect fPendingUpdate;
    TBoardPalette fPalette = StandardPalette();
    // The band being painted, kept between repaints, so that its memory is not asked for anew
    // each time.
    QImage fStrip;
    TCostSource fCostOf;
};

} // namespace gangflur
