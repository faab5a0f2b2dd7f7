// Cells as the board's pictures show them, rendered pixel by pixel.
#include "platform/CellPicture.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <vector>

#include <QFont>
#include <QPainter>

#include "core/Errors.h"

namespace gangflur {

namespace {

// Fills the rectangle, which lies inside the canvas, with one colour.
void FillCanvas(QImage& canvas, const QRect& area, QRgb colour) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(canvas.scanLine(y)) + area.left();
        std::fill_n(line, area.width(), colour);
    }
}

// What fills the cell's inside: its state's colour, its cost's tint where it is open.
QRgb InsideColour(const TDrawnCell& cell, const TBoardPalette& palette) {
    return cell.state == cellOpen && cell.cost > 1 ? CostTint(cell.cost).rgb()
                                                   : palette.Of(cell.state).rgb();
}

// The colours of an image of one byte a pixel, found as they come: a board's picture has a
// few dozen (states, tints, corners), more only with the digits' softened edges.
class TColourIndex {
public:
    // The colour's index; none when the table is full without it.
    std::optional<uchar> Of(QRgb colour) {
        if (colour == fLast) {
            return fLastIndex;
        }
        const auto found = fIndex.find(colour);
        uchar index = 0;
        if (found != fIndex.end()) {
            index = found->second;
        } else if (fTable.size() < 256) {
            index = static_cast<uchar>(fTable.size());
            fTable.push_back(colour);
            fIndex.emplace(colour, index);
        } else {
            return std::nullopt;
        }
        fLast = colour;
        fLastIndex = index;
        return index;
    }
    const QList<QRgb>& Table() const { return fTable; }

private:
    QList<QRgb> fTable;
    std::unordered_map<QRgb, uchar> fIndex;
    QRgb fLast = 0; // no picture colour: every one is opaque
    uchar fLastIndex = 0;
};

// Takes the rendered row of cells into the indexed image; false, with the row taken in part,
// when it has a colour more than the table holds.
bool TakeIndexed(const QImage& strip, QImage& image, std::int32_t top, TColourIndex& colours) {
    const std::int32_t width = strip.width();
    for (std::int32_t y = 0; y < strip.height(); ++y) {
        // An image of 32-bit RGB holds every colour opaque.
        const auto* from = reinterpret_cast<const QRgb*>(strip.constScanLine(y));
        uchar* to = image.scanLine(top + y);
        // Most lines of a row of cells are the line above again.
        if (y > 0 && std::memcmp(from, strip.constScanLine(y - 1),
                                 static_cast<std::size_t>(width) * sizeof(QRgb)) == 0) {
            std::memcpy(to, image.constScanLine(top + y - 1), static_cast<std::size_t>(width));
            continue;
        }
        // By runs of one colour: the inside of a cell, an outline, a row of small cells.
        for (std::int32_t x = 0; x < width;) {
            const QRgb colour = from[x];
            const std::optional<uchar> index = colours.Of(colour);
            if (!index) {
                return false;
            }
            std::int32_t end = x + 1;
            while (end < width && from[end] == colour) {
                ++end;
            }
            std::fill(to + x, to + end, *index);
            x = end;
        }
    }
    return true;
}

} // namespace

void RenderCells(QImage& canvas, const QRect& exposed, std::int32_t size,
                 const TBoardPalette& palette, std::int32_t rows, std::int32_t cols,
                 const std::function<const TDrawnCell*(std::int32_t row)>& rowOf) {
    const std::int32_t firstCol = std::clamp(exposed.left() / size, 0, cols - 1);
    const std::int32_t lastCol = std::clamp(exposed.right() / size, 0, cols - 1);
    const std::int32_t firstRow = std::clamp(exposed.top() / size, 0, rows - 1);
    const std::int32_t lastRow = std::clamp(exposed.bottom() / size, 0, rows - 1);
    const QRect bounds(QPoint(0, 0), canvas.size());
    const QPoint origin = exposed.topLeft();
    const QRgb outline = qRgb(0, 0, 0);
    // The digits of the cells' costs, drawn with a painter once the cells are filled.
    std::vector<std::pair<QRect, std::int32_t>> digits;
    for (std::int32_t row = firstRow; row <= lastRow; ++row) {
        const TDrawnCell* cells = rowOf(row);
        std::int32_t col = firstCol;
        while (col <= lastCol) {
            if (cells[col].size != size) {
                ++col;
                continue;
            }
            // A run of cells of this size: their outlines in one go, then each cell's inside.
            std::int32_t end = col;
            while (end + 1 <= lastCol && cells[end + 1].size == size) {
                ++end;
            }
            if (size <= 2) {
                // Too small for an outline around an inside, which would leave the whole board
                // black: such cells show their colour whole, cells of one colour in one go.
                for (std::int32_t first = col; first <= end;) {
                    std::int32_t last = first;
                    while (last + 1 <= end && cells[last + 1].state == cells[first].state &&
                           cells[last + 1].cost == cells[first].cost) {
                        ++last;
                    }
                    FillCanvas(canvas,
                               QRect(first * size, row * size, (last - first + 1) * size, size)
                                       .translated(-origin) &
                                   bounds,
                               InsideColour(cells[first], palette));
                    first = last + 1;
                }
                col = end + 1;
                continue;
            }
            const QRect run =
                QRect(col * size, row * size, (end - col + 1) * size, size).translated(-origin) &
                bounds;
            FillCanvas(canvas, run, outline);
            for (std::int32_t inside = col; inside <= end; ++inside) {
                const QRect cell = QRect(inside * size + 1, row * size + 1, size - 2, size - 2)
                                       .translated(-origin);
                const QRect fill = cell & bounds;
                const TDrawnCell& drawn = cells[inside];
                if (!fill.isEmpty()) {
                    FillCanvas(canvas, fill, InsideColour(drawn, palette));
                }
                if (drawn.cost > 1 && drawn.state != cellOpen && drawn.state != cellWall &&
                    size >= 5) {
                    // The cost stays in sight under the search's colour: its shade in a corner.
                    const int corner = std::max(2, (size - 2) / 3);
                    FillCanvas(canvas, QRect(cell.topLeft(), QSize(corner, corner)) & bounds,
                               CostMark(drawn.cost).rgb());
                }
                if (drawn.cost > 1 && size >= DigitCellSize && !fill.isEmpty()) {
                    digits.push_back({cell, drawn.cost});
                }
            }
            col = end + 1;
        }
    }
    if (!digits.empty()) {
        QPainter painter(&canvas);
        QFont font = painter.font();
        font.setPixelSize(std::max(8, (size - 2) * 3 / 5));
        painter.setFont(font);
        painter.setPen(CostDigitColour());
        for (const auto& [cell, cost] : digits) {
            painter.drawText(cell, Qt::AlignCenter, QString::number(cost));
        }
    }
}

QImage BoardImage(const TBoard& board, std::int32_t cellSize, const TBoardPalette& palette) {
    if (cellSize < 1 || cellSize > 30) {
        throw ERangeError();
    }
    const std::int32_t width = board.Width() * cellSize;
    const std::int32_t height = (board.MaxRow() + 1) * cellSize;
    QImage image(width, height, QImage::Format_Indexed8);
    // A row of cells at a time, rendered as the window renders them and taken over colour by
    // colour: the picture needs a quarter of the memory a whole image in 32 bits would.
    QImage strip(width, cellSize, QImage::Format_RGB32);
    if (image.isNull() || strip.isNull()) {
        throw EPictureTooLarge(width, height);
    }
    std::vector<TDrawnCell> cells(static_cast<std::size_t>(board.Width()));
    TColourIndex colours;
    bool indexed = true;
    for (std::int32_t row = 0; row <= board.MaxRow(); ++row) {
        for (std::int32_t col = 0; col < board.Width(); ++col) {
            cells[static_cast<std::size_t>(col)] = {
                cellSize, board(row, col), static_cast<std::uint8_t>(board.Cost(row, col))};
        }
        RenderCells(strip, QRect(0, row * cellSize, width, cellSize), cellSize, palette,
                    board.MaxRow() + 1, board.Width(), [&](std::int32_t) { return cells.data(); });
        if (indexed && !TakeIndexed(strip, image, row * cellSize, colours)) {
            // Digits with more shades than a table holds: the picture goes on in 32 bits.
            image.setColorTable(colours.Table());
            image = image.convertToFormat(QImage::Format_RGB32);
            if (image.isNull()) {
                throw EPictureTooLarge(width, height);
            }
            indexed = false;
        }
        if (!indexed) {
            for (std::int32_t y = 0; y < cellSize; ++y) {
                std::copy_n(strip.constScanLine(y), strip.bytesPerLine(),
                            image.scanLine(row * cellSize + y));
            }
        }
    }
    if (indexed) {
        image.setColorTable(colours.Table());
    }
    return image;
}

} // namespace gangflur
