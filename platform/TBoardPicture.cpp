// The board picture: keeps what was painted per cell and renders the exposed cells on repaint.
#include "platform/TBoardPicture.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace gangflur {

QColor CellColour(TCellState state) {
    switch (state) {
    case cellOpen:
        return {255, 255, 255};
    case cellWall:
        return {0, 0, 0};
    case cellVisited:
        return {0, 255, 255};
    case cellDeadEnd:
        return {255, 0, 0};
    }
    return {255, 255, 255};
}

TBoardPicture::TBoardPicture(QWidget* parent)
    : QWidget(parent), fCells(static_cast<std::size_t>(TGrid::Size) * TGrid::Size) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

std::size_t TBoardPicture::IndexOf(std::int32_t row, std::int32_t col) {
    if (!TGrid::Contains(row, col)) {
        throw ERangeError();
    }
    return static_cast<std::size_t>(row) * TGrid::Size + static_cast<std::size_t>(col);
}

bool TBoardPicture::IsPainted(std::int32_t row, std::int32_t col) const {
    return fCells[IndexOf(row, col)].size > 0;
}

TCellState TBoardPicture::PaintedState(std::int32_t row, std::int32_t col) const {
    return fCells[IndexOf(row, col)].state;
}

std::int32_t TBoardPicture::PaintedSize(std::int32_t row, std::int32_t col) const {
    return fCells[IndexOf(row, col)].size;
}

void TBoardPicture::NoteSize(std::int32_t oldSize, std::int32_t newSize) {
    ++fPaintSerial;
    if (oldSize == newSize) {
        for (TSizeInUse& use : fSizes) {
            if (use.size == newSize) {
                use.lastUse = fPaintSerial;
                return;
            }
        }
    }
    for (auto it = fSizes.begin(); it != fSizes.end(); ++it) {
        if (it->size == oldSize && --it->cells == 0) {
            fSizes.erase(it);
            break;
        }
    }
    for (TSizeInUse& use : fSizes) {
        if (use.size == newSize) {
            ++use.cells;
            use.lastUse = fPaintSerial;
            return;
        }
    }
    fSizes.push_back({newSize, 1, fPaintSerial});
}

void TBoardPicture::PaintCell(std::int32_t row, std::int32_t col, std::int32_t cellSize,
                              TCellState state) {
    TPaintedCell& cell = fCells[IndexOf(row, col)];
    if (cellSize <= 0) {
        return;
    }
    NoteSize(cell.size, cellSize);
    cell.size = cellSize;
    cell.state = state;

    // One growing rectangle keeps Qt's dirty region to a single rectangle however many cells a
    // command paints between two repaints.
    const std::int64_t left = std::int64_t{col} * cellSize;
    const std::int64_t top = std::int64_t{row} * cellSize;
    if (left >= width() || top >= height()) {
        return;
    }
    const QRect square(static_cast<int>(left), static_cast<int>(top), cellSize, cellSize);
    if (!fPendingUpdate.contains(square)) {
        fPendingUpdate |= square;
        update(fPendingUpdate);
    }
}

void TBoardPicture::RenderCells(QPainter& painter, const QRect& exposed, std::int32_t size) const {
    const std::int32_t lastIndex = TGrid::Size - 1;
    const std::int32_t firstCol = std::clamp(exposed.left() / size, 0, lastIndex);
    const std::int32_t lastCol = std::clamp(exposed.right() / size, 0, lastIndex);
    const std::int32_t firstRow = std::clamp(exposed.top() / size, 0, lastIndex);
    const std::int32_t lastRow = std::clamp(exposed.bottom() / size, 0, lastIndex);
    const QColor outline(0, 0, 0);
    for (std::int32_t row = firstRow; row <= lastRow; ++row) {
        for (std::int32_t col = firstCol; col <= lastCol; ++col) {
            const TPaintedCell& cell = fCells[IndexOf(row, col)];
            if (cell.size != size) {
                continue;
            }
            const int x = col * size;
            const int y = row * size;
            painter.fillRect(x, y, size, size, outline);
            if (size > 2) {
                painter.fillRect(x + 1, y + 1, size - 2, size - 2, CellColour(cell.state));
            }
        }
    }
}

void TBoardPicture::mousePressEvent(QMouseEvent* event) {
    // A double click's second press arrives as a double-click event, whose default handling
    // comes here too: every press toggles.
    event->accept();
    const QPoint at = event->position().toPoint();
    emit MouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void TBoardPicture::paintEvent(QPaintEvent* event) {
    fPendingUpdate = QRect();
    QPainter painter(this);
    const QRect exposed = event->rect();
    // Where no cell was painted the window's blue shows through.
    painter.fillRect(exposed, QColor(0, 0, 255));
    std::vector<TSizeInUse> sizes = fSizes;
    std::sort(sizes.begin(), sizes.end(),
              [](const TSizeInUse& a, const TSizeInUse& b) { return a.lastUse < b.lastUse; });
    for (const TSizeInUse& use : sizes) {
        RenderCells(painter, exposed, use.size);
    }
}

} // namespace gangflur
