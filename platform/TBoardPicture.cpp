// The board picture: keeps what was painted per cell and renders the exposed cells on repaint.
#include "platform/TBoardPicture.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

namespace gangflur {

namespace {

// The pixels of a band that a repaint renders before it draws it: 128 KiB.
constexpr int StripPixels = 32 * 1024;

} // namespace

void TBoardPicture::SetPalette(const TBoardPalette& palette) {
    fPalette = palette;
    update();
}

TBoardPicture::TBoardPicture(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

std::size_t TBoardPicture::IndexOf(std::int32_t row, std::int32_t col) {
    if (!TGrid::Contains(row, col)) {
        throw ERangeError();
    }
    return static_cast<std::size_t>(row) * TGrid::Size + static_cast<std::size_t>(col);
}

TBoardPicture::TPaintedCell* TBoardPicture::RowForPainting(std::int32_t row) {
    const std::size_t first = IndexOf(row, 0);
    if (fCells.size() < first + TGrid::Size) {
        fCells.resize(first + TGrid::Size);
    }
    return &fCells[first];
}

const TBoardPicture::TPaintedCell* TBoardPicture::PaintedRow(std::int32_t row) const {
    static const std::vector<TPaintedCell> never(TGrid::Size);
    const std::size_t first = IndexOf(row, 0);
    return first < fCells.size() ? &fCells[first] : never.data();
}

bool TBoardPicture::IsPainted(std::int32_t row, std::int32_t col) const {
    return PaintedCellAt(row, col).size > 0;
}

TCellState TBoardPicture::PaintedState(std::int32_t row, std::int32_t col) const {
    return PaintedCellAt(row, col).state;
}

std::int32_t TBoardPicture::PaintedSize(std::int32_t row, std::int32_t col) const {
    return PaintedCellAt(row, col).size;
}

std::int32_t TBoardPicture::PaintedCost(std::int32_t row, std::int32_t col) const {
    return PaintedCellAt(row, col).cost;
}

void TBoardPicture::NoteSize(std::int32_t oldSize, std::int32_t newSize) {
    ++fPaintSerial;
    if (oldSize != newSize) {
        CountSize(oldSize, -1, 0);
    }
    CountSize(newSize, oldSize != newSize ? 1 : 0, fPaintSerial);
}

void TBoardPicture::CountSize(std::int32_t size, std::int64_t count, std::uint64_t use) {
    for (auto it = fSizes.begin(); it != fSizes.end(); ++it) {
        if (it->size == size) {
            it->cells += count;
            if (use != 0) {
                it->lastUse = use;
            }
            if (it->cells <= 0) {
                fSizes.erase(it);
            }
            return;
        }
    }
    if (count > 0) {
        fSizes.push_back({size, count, use});
    }
}

void TBoardPicture::AddPendingUpdate(const QRect& area) {
#ifdef Q_OS_WASM
    // In a browser no event loop says when it would block, so that the main window cannot show
    // its cells then: the first cell painted asks for them to be shown as soon as the program
    // looks at its events again.
    if (fPendingUpdate.isEmpty()) {
        QTimer::singleShot(0, this, [this] { ShowPendingCells(); });
    }
#endif
    if (!fPendingUpdate.contains(area)) {
        fPendingUpdate |= area;
    }
}

void TBoardPicture::ShowPendingCells() {
    const QRect area = fPendingUpdate & rect();
    fPendingUpdate = QRect();
    if (!area.isEmpty()) {
        update(area);
    }
}

void TBoardPicture::PaintBoard(const TGrid& grid, std::int32_t maxRow, std::int32_t maxCol,
                               std::int32_t cellSize) {
    if (maxRow < 0 || maxCol < 0) {
        return;
    }
    if (!TGrid::Contains(maxRow, maxCol)) {
        throw ERangeError();
    }
    // Columns 0..maxCol are inside the store, checked above.
    PaintRows(maxRow, maxCol, cellSize, [&grid](std::int32_t row) { return grid.Row(row).data(); });
}

void TBoardPicture::PaintBoard(const TBoard& board, std::int32_t cellSize) {
    const auto cells = board.Cells();
    PaintRows(board.MaxRow(), board.MaxCol(), cellSize, [&](std::int32_t row) {
        return cells.data() + static_cast<std::ptrdiff_t>(row) * board.Width();
    });
}

void TBoardPicture::PaintRows(std::int32_t maxRow, std::int32_t maxCol, std::int32_t cellSize,
                              const std::function<const TCellState*(std::int32_t)>& rowOf) {
    if (cellSize <= 0) {
        return;
    }
    // The cells that had another size, by that size; a board has very few sizes in use.
    std::vector<std::pair<std::int32_t, std::int64_t>> left;
    std::int64_t resized = 0;
    (void)RowForPainting(maxRow); // the room for every row at once
    for (std::int32_t row = 0; row <= maxRow; ++row) {
        const TCellState* states = rowOf(row);
        TPaintedCell* painted = RowForPainting(row);
        for (std::int32_t col = 0; col <= maxCol; ++col) {
            TPaintedCell& cell = painted[col];
            if (cell.size != cellSize) {
                auto other = std::find_if(left.begin(), left.end(), [&](const auto& entry) {
                    return entry.first == cell.size;
                });
                if (other == left.end()) {
                    left.emplace_back(cell.size, 0);
                    other = std::prev(left.end());
                }
                ++other->second;
                ++resized;
                cell.size = cellSize;
            }
            cell.state = states[col];
            cell.cost = fCostOf ? static_cast<std::uint8_t>(fCostOf(row, col)) : 1;
        }
    }
    for (const auto& [size, count] : left) {
        CountSize(size, -count, 0);
    }
    CountSize(cellSize, resized, ++fPaintSerial);

    const std::int64_t width = std::int64_t{maxCol + 1} * cellSize;
    const std::int64_t height = std::int64_t{maxRow + 1} * cellSize;
    const QRect area = QRect(0, 0, static_cast<int>(std::min<std::int64_t>(width, INT32_MAX)),
                             static_cast<int>(std::min<std::int64_t>(height, INT32_MAX))) &
                       rect();
    if (!area.isEmpty()) {
        AddPendingUpdate(area);
    }
}

void TBoardPicture::PaintCell(std::int32_t row, std::int32_t col, std::int32_t cellSize,
                              TCellState state) {
    PaintCell(row, col, cellSize, state, fCostOf ? fCostOf(row, col) : 1);
}

void TBoardPicture::PaintCell(std::int32_t row, std::int32_t col, std::int32_t cellSize,
                              TCellState state, std::int32_t cost) {
    if (!TGrid::Contains(row, col)) {
        throw ERangeError();
    }
    TPaintedCell& cell = RowForPainting(row)[col];
    if (cellSize <= 0) {
        return;
    }
    NoteSize(cell.size, cellSize);
    cell.size = cellSize;
    cell.state = state;
    cell.cost = static_cast<std::uint8_t>(std::clamp(cost, 1, 9));
    // One growing rectangle keeps Qt's dirty region to a single rectangle however many cells a
    // command paints between two repaints.
    const std::int64_t left = std::int64_t{col} * cellSize;
    const std::int64_t top = std::int64_t{row} * cellSize;
    if (left >= width() || top >= height()) {
        return;
    }
    AddPendingUpdate(QRect(static_cast<int>(left), static_cast<int>(top), cellSize, cellSize));
}

void TBoardPicture::mousePressEvent(QMouseEvent* event) {
    // A double click's second press arrives as a double-click event, whose default handling
    // comes here too: every press toggles.
    event->accept();
    const QPoint at = event->position().toPoint();
    emit MouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void TBoardPicture::paintEvent(QPaintEvent* event) {
    const QRect exposed = event->rect() & rect();
    // A repaint for another reason shows the pending cells it covers, since it renders what is
    // stored.
    if (exposed.contains(fPendingUpdate & rect())) {
        fPendingUpdate = QRect();
    }
    if (exposed.isEmpty()) {
        return;
    }
    std::vector<TSizeInUse> sizes = fSizes;
    std::sort(sizes.begin(), sizes.end(),
              [](const TSizeInUse& a, const TSizeInUse& b) { return a.lastUse < b.lastUse; });
    // The exposed part is rendered pixel by pixel, a band of rows at a time, into a strip that
    // stays in the processor's cache, and each band is drawn in one go. A whole window's image
    // would be megabytes of memory, fresh at the first paint and touched twice at every one.
    const int width = exposed.width();
    // Bands end where rows of cells end, so that no cell is rendered twice: whole rows of the
    // size the board was last painted in, one at least, however wide.
    const int cellSize = sizes.empty() ? 1 : std::max(1, sizes.back().size);
    const int bandHeight = std::max(1, StripPixels / width / cellSize) * cellSize;
    const int stripHeight = std::min(bandHeight, exposed.height());
    if (fStrip.width() != width || fStrip.height() < stripHeight) {
        fStrip = QImage(width, stripHeight, QImage::Format_RGB32);
    }
    QPainter painter(this);
    for (int top = exposed.top(); top <= exposed.bottom();) {
        const int end = std::min((top / bandHeight + 1) * bandHeight, exposed.bottom() + 1);
        const QRect band(exposed.left(), top, width, end - top);
        // Where no cell was painted the window's blue shows through. The strip's rows follow
        // each other without a gap: a row of 32-bit pixels is aligned as it is.
        std::fill_n(reinterpret_cast<QRgb*>(fStrip.bits()),
                    static_cast<std::size_t>(width) * static_cast<std::size_t>(band.height()),
                    qRgb(0, 0, 255));
        // A cell that reaches below the band (one of another size) is rendered into the strip's
        // rows below it too, which are not drawn.
        for (const TSizeInUse& use : sizes) {
            RenderCells(fStrip, band, use.size, fPalette, TGrid::Size, TGrid::Size,
                        [this](std::int32_t row) { return PaintedRow(row); });
        }
        painter.drawImage(band.topLeft(), fStrip, QRect(QPoint(0, 0), band.size()));
        top = end;
    }
}

} // namespace gangflur
