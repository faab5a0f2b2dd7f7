// A board of the search lab on the screen: a board picture that draws a board value through the
// canvas seam, marks the cell where a search stands, and tells which cell was clicked.
#include "platform/BoardView.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "platform/BoardPalette.h"
#include "platform/Guard.h"

namespace gangflur {

namespace {

// The cells a straight line from one cell to another passes, the first left out, the last
// included, each a step from the one before (straight or across a corner).
std::vector<std::pair<std::int32_t, std::int32_t>>
CellsOnTheWay(std::pair<std::int32_t, std::int32_t> from,
              std::pair<std::int32_t, std::int32_t> to) {
    std::vector<std::pair<std::int32_t, std::int32_t>> cells;
    const std::int32_t rows = std::abs(to.first - from.first);
    const std::int32_t cols = std::abs(to.second - from.second);
    const std::int32_t rowStep = to.first >= from.first ? 1 : -1;
    const std::int32_t colStep = to.second >= from.second ? 1 : -1;
    std::int32_t error = cols - rows;
    while (from != to) {
        const std::int32_t twice = 2 * error;
        if (twice > -rows) {
            error -= rows;
            from.second += colStep;
        }
        if (twice < cols) {
            error += cols;
            from.first += rowStep;
        }
        cells.push_back(from);
    }
    return cells;
}

} // namespace

TBoardView::TBoardView(QWidget* parent) : TBoardPicture(parent) {
    setMouseTracking(true);
    SetCostSource([this](std::int32_t row, std::int32_t col) {
        return fBoard != nullptr && fBoard->Contains(row, col) ? fBoard->Cost(row, col) : 1;
    });
    connect(this, &TBoardPicture::MouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
                RunGuarded([&] {
                    if (button != Qt::LeftButton) {
                        return;
                    }
                    fDragFrom = CellAt(QPoint(x, y));
                    if (fDragFrom) {
                        emit CellClicked(fDragFrom->first, fDragFrom->second);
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

void TBoardView::ShowPaintedCell(std::int32_t row, std::int32_t col, TCellState state,
                                 std::int32_t cost) {
    PaintCell(row, col, fCellSize, state, cost);
    ShowPendingCells();
}

void TBoardView::LayoutAndDraw() {
    if (fBoard == nullptr) {
        return;
    }
    setFixedSize(fBoard->Width() * fCellSize, (fBoard->MaxRow() + 1) * fCellSize);
    PaintBoard(*fBoard, fCellSize);
    update();
}

std::optional<TBoardView::TCell> TBoardView::CellAt(QPoint at) const {
    if (fBoard == nullptr || at.x() < 0 || at.y() < 0) {
        return std::nullopt;
    }
    const TCell cell{at.y() / fCellSize, at.x() / fCellSize};
    if (!fBoard->Contains(cell.first, cell.second)) {
        return std::nullopt;
    }
    return cell;
}

void TBoardView::SetMarkedCell(std::optional<TCell> cell) {
    MoveRing(fMarked, cell);
}

void TBoardView::SetHighlightedCell(std::optional<TCell> cell) {
    MoveRing(fHighlighted, cell);
}

void TBoardView::MoveRing(std::optional<TCell>& ring, std::optional<TCell> cell) {
    if (cell && (fBoard == nullptr || !fBoard->Contains(cell->first, cell->second))) {
        cell.reset();
    }
    if (cell == ring) {
        return;
    }
    const QRect before = RingRect(ring);
    ring = cell;
    update(before | RingRect(ring));
}

// A ring around the cell, at least 9 pixels across, so that it shows also at cell size 1.
QRect TBoardView::RingRect(const std::optional<TCell>& cell) const {
    if (!cell) {
        return {};
    }
    const int grow = std::max(3, (9 - fCellSize) / 2 + 2);
    return QRect(cell->second * fCellSize, cell->first * fCellSize, fCellSize, fCellSize)
        .adjusted(-grow, -grow, grow, grow);
}

void TBoardView::mouseMoveEvent(QMouseEvent* event) {
    TBoardPicture::mouseMoveEvent(event);
    const std::optional<TCell> cell = CellAt(event->position().toPoint());
    if (cell == fHovered) {
        return;
    }
    fHovered = cell;
    const bool dragging = (event->buttons() & Qt::LeftButton) != 0;
    RunGuarded([&] {
        if (cell) {
            emit CellHovered(cell->first, cell->second);
            if (dragging) {
                // A fast drag skips cells between two moves: they are dragged over all the same.
                for (const TCell& over :
                     fDragFrom ? CellsOnTheWay(*fDragFrom, *cell) : std::vector<TCell>{*cell}) {
                    emit CellDragged(over.first, over.second);
                }
            }
        } else {
            emit HoverLeft();
        }
    });
    fDragFrom = dragging ? cell : std::nullopt;
}

void TBoardView::leaveEvent(QEvent* event) {
    TBoardPicture::leaveEvent(event);
    if (fHovered) {
        fHovered.reset();
        RunGuarded([&] { emit HoverLeft(); });
    }
}

void TBoardView::paintEvent(QPaintEvent* event) {
    TBoardPicture::paintEvent(event);
    if (fBoard == nullptr) {
        return;
    }
    QPainter painter(this);
    // The start and the target by their letters, black on a white ground that shows on every
    // colour of the board. Where the cell costs more, the ground is its cost's tint, and in
    // cells large enough for both the cost stands small in the lower right corner: the target's
    // cost, which a way pays, is in sight like every other cell's.
    if (fCellSize >= LetteredCellSize) {
        QFont font = painter.font();
        font.setPixelSize(fCellSize * 2 / 3);
        font.setBold(true);
        QFont costFont = painter.font();
        costFont.setPixelSize(std::max(6, fCellSize * 2 / 5));
        costFont.setStyleStrategy(QFont::NoAntialias); // crisp at its few pixels
        for (const auto& [cell, letter] :
             {std::pair{TCell{0, 0}, QStringLiteral("S")},
              std::pair{TCell{fBoard->MaxRow(), fBoard->MaxCol()}, QStringLiteral("Z")}}) {
            const QRect box(cell.second * fCellSize, cell.first * fCellSize, fCellSize, fCellSize);
            if (!event->rect().intersects(box)) {
                continue;
            }
            const QRect inner = box.adjusted(2, 2, -2, -2);
            const std::int32_t cost = fBoard->Cost(cell.first, cell.second);
            painter.fillRect(inner, cost > 1 ? CostTint(cost) : QColor(Qt::white));
            painter.setPen(Qt::black);
            painter.setFont(font);
            if (cost <= 1 || fCellSize < LetteredCostCellSize) {
                painter.drawText(inner, Qt::AlignCenter, letter);
                continue;
            }
            // The letter moves up and left by what the digit takes.
            const QFontMetrics digits(costFont);
            const QString number = QString::number(cost);
            const QSize digit(digits.horizontalAdvance(number), digits.ascent());
            painter.drawText(inner.adjusted(0, 0, -digit.width() / 2, -digit.height() / 3),
                             Qt::AlignCenter, letter);
            painter.setFont(costFont);
            painter.setPen(CostDigitColour());
            painter.drawText(inner.adjusted(0, 0, 0, 1), Qt::AlignRight | Qt::AlignBottom, number);
        }
    }
    // The cell pointed out: a ring in the ball's colour, which no state of a cell has.
    if (fHighlighted && event->rect().intersects(RingRect(fHighlighted))) {
        const QRect ring = RingRect(fHighlighted).adjusted(1, 1, -2, -2);
        painter.setPen(QPen(Palette().ball, 3));
        painter.drawRect(ring);
    }
    if (fMarked && event->rect().intersects(RingRect(fMarked))) {
        // The palette's ring outside, a line of the other of black and white inside: it stands
        // out on every colour of the board.
        const QRect ring = RingRect(fMarked).adjusted(1, 1, -2, -2);
        const QColor outer = Palette().ring;
        painter.setPen(QPen(outer, 3));
        painter.drawRect(ring);
        painter.setPen(QPen(outer.lightness() > 127 ? Qt::black : Qt::white, 1));
        painter.drawRect(ring.adjusted(1, 1, -1, -1));
    }
}

} // namespace gangflur
