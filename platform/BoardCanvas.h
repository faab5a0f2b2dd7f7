// A board of the search lab on the screen: a board picture that draws a board value through the
// canvas seam, marks the cell where a search stands, and tells which cell was clicked.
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

    // The cell ringed as where the search stands, shown from the next repaint; none when it
    // lies beyond the board's edge or is not given.
    void SetMarkedCell(std::optional<std::pair<std::int32_t, std::int32_t>> cell);
    std::optional<std::pair<std::int32_t, std::int32_t>> MarkedCell() const { return fMarked; }

signals:
    // The left button went down on this cell of the board.
    void CellClicked(std::int32_t row, std::int32_t col);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect MarkRect() const;

    const TBoard* fBoard = nullptr;
    std::int32_t fCellSize = 16;
    std::optional<std::pair<std::int32_t, std::int32_t>> fMarked;
};

} // namespace gangflur
