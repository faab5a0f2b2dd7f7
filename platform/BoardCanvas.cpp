// A board of the search lab on the screen: a board picture that draws a board value through the
// canvas seam, marks the cell where a search stands, and tells which cell was clicked.
#include "platform/BoardCanvas.h"

#include <algorithm>

#include <QPaintEvent>

#include "platform/Guard.h"
#include <QPainter>

namespace gangflur {

TBoardView::TBoardView(QWidget* parent) : TBoardPicture(parent) {
    connect(this, &TBoardPicture::MouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
                RunGuarded([&] {
                    if (button != Qt::LeftButton || fBoard == nullptr || x < 0 || y < 0) {
                        return;
                    }
                    const std::int32_t row = y / fCellSize;
                    const std::int32_t col = x / fCellSize;
                    if (fBoard->Contains(row, col)) {
                        emit CellClicked(row, col);
                    }
                });
            });
}

void TBoardView::SetBoard(const TBoard* board) {
    fBoard = board;
}

void TBoardView::SetCellSize(std::int32_t cellSize) {
    fCellSize = std::max(cellSize, 1);
}

void TBoardView::DrawCell(std::int32_t row, std::int32_t col, std::int32_t, TCellState state) {
    PaintCell(row, col, fCellSize, state);
}

void TBoardView::LayoutAndDraw() {
    if (fBoard == nullptr) {
        return;
    }
    setFixedSize(fBoard->Width() * fCellSize, (fBoard->MaxRow() + 1) * fCellSize);
    PaintBoard(*fBoard, fCellSize);
    update();
}

void TBoardView::SetMarkedCell(std::optional<std::pair<std::int32_t, std::int32_t>> cell) {
    if (cell && (fBoard == nullptr || !fBoard->Contains(cell->first, cell->second))) {
        cell.reset();
    }
    if (cell == fMarked) {
        return;
    }
    const QRect before = MarkRect();
    fMarked = cell;
    update(before | MarkRect());
}

// A ring around the cell, at least 9 pixels across, so that it shows also at cell size 1.
QRect TBoardView::MarkRect() const {
    if (!fMarked) {
        return {};
    }
    const int grow = std::max(3, (9 - fCellSize) / 2 + 2);
    return QRect(fMarked->second * fCellSize, fMarked->first * fCellSize, fCellSize, fCellSize)
        .adjusted(-grow, -grow, grow, grow);
}

void TBoardView::paintEvent(QPaintEvent* event) {
    TBoardPicture::paintEvent(event);
    if (!fMarked || !event->rect().intersects(MarkRect())) {
        return;
    }
    // Black outside, white inside: the ring stands out on every colour of the board.
    QPainter painter(this);
    const QRect ring = MarkRect().adjusted(1, 1, -2, -2);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawRect(ring);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(ring.adjusted(1, 1, -1, -1));
}

} // namespace gangflur
