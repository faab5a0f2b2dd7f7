// A board of the search lab on the screen: a board picture that draws a board value through the
// canvas seam, marks the cell where a search stands and a cell pointed out, names the start and
// the target where cells are large enough, and tells which cell was clicked or is under the
// mouse.
#pragma once

#include <cstdint>
#include <optional>

#include "core/Board.h"
#include "core/BoardCanvas.h"
#include "platform/TBoardPicture.h"

namespace gangflur {

class TBoardView : public TBoardPicture, public TBoardCanvas {
    Q_OBJECT
public:
    explicit TBoardView(QWidget* parent = nullptr);

    // The board it draws, kept by its owner for as long as the view shows it; none at first.
    void SetBoard(const TBoard* board);
    void SetCellSize(std::int32_t cellSize);
    std::int32_t CellSize() const { return fCellSize; }

    // The board's cell in its state (the cell size is the view's own).
    void DrawCell(std::int32_t row, std::int32_t col, std::int32_t cellSize,
                  TCellState state) override;
    // Sizes the view to the board at its cell size and draws every cell.
    void LayoutAndDraw() override;
    // Shows the cell in this state and at this cost at once, before its board has it.
    void ShowPaintedCell(std::int32_t row, std::int32_t col, TCellState state, std::int32_t cost);

    // The cell ringed as where the search stands, shown from the next repaint; none when it
    // lies beyond the board's edge or is not given.
    void SetMarkedCell(std::optional<std::pair<std::int32_t, std::int32_t>> cell);
    std::optional<std::pair<std::int32_t, std::int32_t>> MarkedCell() const { return fMarked; }

    // A cell pointed out (the one of a list entry under the mouse or chosen), ringed in the
    // ball's colour of the palette; none to take the ring away.
    void SetHighlightedCell(std::optional<std::pair<std::int32_t, std::int32_t>> cell);
    std::optional<std::pair<std::int32_t, std::int32_t>> HighlightedCell() const {
        return fHighlighted;
    }

    // Where cells are this large or larger, the start and the target carry "S" and "Z"; from
    // the second size on, their cost beside the letter where they cost more.
    static constexpr std::int32_t LetteredCellSize = 14;
    static constexpr std::int32_t LetteredCostCellSize = 20;

signals:
    // The left button went down on this cell of the board.
    void CellClicked(std::int32_t row, std::int32_t col);
    // The left button, held down, was dragged onto this cell; a move that jumps cells tells
    // each cell on the straight way there, in order.
    void CellDragged(std::int32_t row, std::int32_t col);
    // The mouse is over this cell now; HoverLeft when it is over none.
    void CellHovered(std::int32_t row, std::int32_t col);
    void HoverLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    using TCell = std::pair<std::int32_t, std::int32_t>;
    QRect RingRect(const std::optional<TCell>& cell) const;
    // Moves one of the rings (the search's cell or the one pointed out) to the cell, or takes it
    // away for none or a cell off the board, repainting where it was and where it is.
    void MoveRing(std::optional<TCell>& ring, std::optional<TCell> cell);
    std::optional<TCell> CellAt(QPoint at) const;

    const TBoard* fBoard = nullptr;
    std::int32_t fCellSize = 16;
    std::optional<TCell> fMarked;
    std::optional<TCell> fHighlighted;
    std::optional<TCell> fHovered;
    std::optional<TCell> fDragFrom; // where the left button went down or last dragged over
};

} // namespace gangflur
