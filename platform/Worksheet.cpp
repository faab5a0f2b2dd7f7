// Worksheets painted: a sheet laid out in core drawn on any painter (printer, PDF, SVG), and
// the board alone as a picture of its cells, as the window draws it.
#include "platform/Worksheet.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QScopeGuard>

#include "platform/Utf8.h"

namespace gangflur {

namespace {

QFont SheetFont(bool bold) {
    QFont font(QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                           QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setBold(bold);
    // Any letter spacing keeps the letters apart: "gangflur" is typed as it stands, without the
    // ligature that would make "fl" one sign.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.02);
    return font;
}

// How wide texts are printed, in millimetres: measured once in each font at 1200 dots an inch,
// where the sheet's unhinted fonts grow in proportion to their size.
class TPrintedWidths final : public TTextMeasure {
public:
    TPrintedWidths() : fRegular(Metrics(false)), fBold(Metrics(true)) {}

    double Width(std::string_view text, double size, bool bold) const override {
        return (bold ? fBold : fRegular).horizontalAdvance(FromUtf8(text)) * 25.4 / Dpi * size /
               Measured;
    }

private:
    static constexpr int Dpi = 1200;
    static constexpr double Measured = 10; // mm

    static QFontMetricsF Metrics(bool bold) {
        QImage device(1, 1, QImage::Format_Mono);
        device.setDotsPerMeterX(qRound(Dpi / 0.0254));
        device.setDotsPerMeterY(qRound(Dpi / 0.0254));
        QFont font = SheetFont(bold);
        font.setPointSizeF(Measured * 72.0 / 25.4);
        return QFontMetricsF(font, &device);
    }

    QFontMetricsF fRegular;
    QFontMetricsF fBold;
};

const void* volatile gLastRoom = nullptr;

// An empty path with room for this many elements. The toolkit grows a path without asking
// whether it got the memory, and fails on it where there is none: the room is taken here first,
// where its lack raises an error, and handed over at once.
QPainterPath PathWithRoom(std::size_t elements) {
    {
        // Asked for, not touched: the pages themselves are not needed here.
        const std::unique_ptr<std::byte[]> room(
            new std::byte[elements * sizeof(QPainterPath::Element)]);
        gLastRoom = room.get(); // taken for real, not left out by the compiler
    }
    QPainterPath path;
    path.reserve(static_cast<int>(elements));
    return path;
}

// The cells in this state as one path of the rectangles core/WorksheetLayout merges them into.
QPainterPath CellsPath(const TBoard& board, const QRectF& at, double cell, TCellState state) {
    const std::vector<TSheetRect> rects = CellRects(board, at.left(), at.top(), cell, state);
    // A rectangle is five elements of the path.
    QPainterPath path = PathWithRoom(5 * rects.size());
    for (const TSheetRect& rect : rects) {
        path.addRect(ToQRectF(rect));
    }
    return path;
}

// The way's line through the centres of its cells, in one stroke with round ends and corners,
// a dot for a way of one cell.
void DrawWayLine(QPainter& painter, const TBoard& way, const QRectF& at, double cell) {
    const std::vector<TSheetLine> runs = WayLine(way, at.left(), at.top(), cell);
    const double width = sheet::WayLineWidth * cell;
    QPainterPath line = PathWithRoom(2 * runs.size());
    QPainterPath dots;
    for (const TSheetLine& run : runs) {
        const QPointF from(run.x1, run.y1);
        const QPointF to(run.x2, run.y2);
        if (from == to) {
            dots.addEllipse(from, width / 2, width / 2);
        } else {
            line.moveTo(from);
            line.lineTo(to);
        }
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.strokePath(line,
                       QPen(WayLineColour(), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(dots, WayLineColour());
    painter.restore();
}

// Text of the given print size in millimetres inside a box, aligned as asked. The painter is
// scaled to millimetres; fonts are set ten times larger on a tenth of the scale, so that their
// sizes are not rounded to whole millimetres.
void DrawText(QPainter& painter, const QRectF& box, double size, const QString& text, int flags,
              bool bold = false) {
    constexpr double Fine = 10;
    painter.save();
    painter.scale(1 / Fine, 1 / Fine);
    QFont font = SheetFont(bold);
    // A point is 1/72 inch of the device: so many points make `size` units of the painter.
    font.setPointSizeF(size * Fine * 72.0 / painter.device()->logicalDpiY());
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QRectF fine(box.left() * Fine, box.top() * Fine, box.width() * Fine, box.height() * Fine);
    painter.drawText(fine, flags | Qt::TextDontClip, text);
    painter.restore();
}

// A small filled triangle pointing right (or left) with its tip at (x, y).
void DrawArrow(QPainter& painter, double x, double y, double size, bool pointsRight) {
    const double back = pointsRight ? x - size : x + size;
    QPainterPath arrow;
    arrow.moveTo(x, y);
    arrow.lineTo(back, y - size / 2);
    arrow.lineTo(back, y + size / 2);
    arrow.closeSubpath();
    painter.fillPath(arrow, Qt::black);
}

void PaintSlot(QPainter& painter, const TWorksheet& sheet, const TWorksheetSlot& slot,
               const TTextMeasure& widths) {
    using namespace sheet;
    const TSlotContent content = SlotContent(sheet, slot);
    const TBoard& maze = content.board;
    const QRectF area = ToQRectF(slot.area);
    const QRectF board = ToQRectF(slot.board);
    const double scale = slot.textScale;
    const double titleHeight = TitleSize * LineFactor * scale;
    // A title too long for its slot would run into the next one, over its number.
    DrawText(painter, QRectF(area.left(), area.top(), area.width(), titleHeight), TitleSize * scale,
             FromUtf8(FittedTitle(content.title, area.width() / scale, TitleSize, widths)),
             Qt::AlignLeft | Qt::AlignTop, true);
    // Terrain in greys, so that a print in black and white shows it too: each cost's cells in
    // one path, the digits on top where cells are large enough to read them.
    const bool costs = maze.HasCosts();
    if (costs) {
        for (std::int32_t cost = 2; cost <= 9; ++cost) {
            TBoard mask(maze.MaxRow(), maze.MaxCol());
            bool any = false;
            for (std::int32_t row = 0; row <= maze.MaxRow(); ++row) {
                for (std::int32_t col = 0; col <= maze.MaxCol(); ++col) {
                    if (maze(row, col) != cellWall && maze.Cost(row, col) == cost) {
                        mask(row, col) = cellVisited;
                        any = true;
                    }
                }
            }
            if (any) {
                painter.fillPath(CellsPath(mask, board, slot.cell, cellVisited), CostGrey(cost));
            }
        }
    }
    const std::optional<TBoard>& way = content.way;
    if (way) {
        // Light cells with a dark line through their centres: plain in black and white too.
        painter.fillPath(CellsPath(*way, board, slot.cell, cellVisited), SolutionFill());
    }
    // The name line, or on a solution the way's, right of the title on its baseline, or under it.
    if (!content.secondLine.empty()) {
        const double nameHeight = NameSize * LineFactor * scale;
        const QString text = FromUtf8(content.secondLine);
        if (slot.headerInOneLine) {
            const double top = area.top() + Ascent * (TitleSize - NameSize) * scale;
            DrawText(painter, QRectF(area.left(), top, area.width(), nameHeight), NameSize * scale,
                     text, Qt::AlignRight | Qt::AlignTop);
        } else {
            DrawText(painter,
                     QRectF(area.left(), area.top() + titleHeight, area.width(), nameHeight),
                     NameSize * scale, text, Qt::AlignLeft | Qt::AlignTop);
        }
    }
    // The maze's walls, whatever marks it carries.
    painter.fillPath(CellsPath(maze, board, slot.cell, cellWall), Qt::black);
    if (way) {
        DrawWayLine(painter, *way, board, slot.cell);
    }
    if (costs && slot.cell >= DigitCell) {
        for (std::int32_t row = 0; row <= maze.MaxRow(); ++row) {
            for (std::int32_t col = 0; col <= maze.MaxCol(); ++col) {
                const std::int32_t cost = maze.Cost(row, col);
                // On the way the line runs where the digit would stand.
                const bool onTheWay = way && (*way)(row, col) == cellVisited;
                if (cost > 1 && maze(row, col) != cellWall && !onTheWay) {
                    DrawText(painter,
                             QRectF(board.left() + col * slot.cell, board.top() + row * slot.cell,
                                    slot.cell, slot.cell),
                             slot.cell * DigitSize, QString::number(cost), Qt::AlignCenter);
                }
            }
        }
    }
    painter.save();
    painter.setPen(QPen(Qt::black, OutlineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(board);
    painter.restore();

    // Start beside the first cell, the target beside the last, outside the outline.
    const double label = LabelSize * scale;
    const double arrow = ArrowSize * scale;
    const double startY = board.top() + slot.cell / 2;
    const double targetY = board.bottom() - slot.cell / 2;
    DrawArrow(painter, board.left() - ArrowGap, startY, arrow, true);
    DrawText(painter,
             QRectF(area.left(), startY - label,
                    board.left() - ArrowGap - arrow - ArrowGap - area.left(), 2 * label),
             label, QStringLiteral("Start"), Qt::AlignRight | Qt::AlignVCenter);
    DrawArrow(painter, board.right() + ArrowGap, targetY, arrow, false);
    const double targetText = board.right() + ArrowGap + arrow + ArrowGap;
    DrawText(painter, QRectF(targetText, targetY - label, area.right() - targetText, 2 * label),
             label, QStringLiteral("Ziel"), Qt::AlignLeft | Qt::AlignVCenter);

    // What the maze is, and how to make it again.
    DrawText(painter,
             QRectF(area.left(), board.bottom() + FooterGap * scale, area.width(),
                    2 * SmallSize * LineFactor * scale),
             SmallSize * scale, FromUtf8(content.smallPrint), Qt::AlignHCenter | Qt::AlignTop);
}

QPageLayout PageLayoutOf(TPaper paper) {
    const bool letter = PaperOnItsSide(paper) == TPaper::LetterLandscape;
    const TPaperSize size = PaperSize(paper);
    return QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4),
                       size.width > size.height ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

} // namespace

QColor SolutionFill() {
    return {204, 255, 255};
}

QColor WayLineColour() {
    return {0, 0, 139};
}

QColor CostGrey(std::int32_t cost) {
    const int level = 242 - (std::clamp(cost, 1, 9) - 1) * 14;
    return cost <= 1 ? QColor(Qt::white) : QColor(level, level, level);
}

TWorksheet MakeWorksheet(TWorksheetMazes mazes, const TWorksheetOptions& options) {
    const TPrintedWidths widths;
    return MakeWorksheet(std::move(mazes), options, widths);
}

QRectF ToQRectF(const TSheetRect& rect) {
    return {rect.left, rect.top, rect.width, rect.height};
}

void PaintWorksheetPage(QPainter& painter, const TWorksheet& sheet, std::size_t page,
                        const QRectF& pageRect, TProgress& progress) {
    const TPaperSize paper = PaperSize(sheet.paper);
    // Restored on every way out, also when the job is stopped in the middle of the page.
    painter.save();
    const auto restored = qScopeGuard([&painter] {
        try {
            painter.restore();
        } catch (const std::bad_alloc&) {
            // Out of memory while the job unwinds (an SVG's engine takes memory to restore):
            // the painter is abandoned with the job, and this must not end the program.
        }
    });
    painter.translate(pageRect.topLeft());
    painter.scale(pageRect.width() / paper.width, pageRect.height() / paper.height);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const auto count = static_cast<std::int64_t>(sheet.mazes.size());
    const TPrintedWidths widths;
    for (const TWorksheetSlot& slot : sheet.pages.at(page)) {
        const auto maze = static_cast<std::int64_t>(slot.maze);
        progress.Next(slot.solution ? count + maze : maze,
                      static_cast<std::int64_t>(sheet.SlotCount()),
                      (slot.solution ? "Lösung " : "Arbeitsblatt ") + std::to_string(maze + 1) +
                          " von " + std::to_string(count));
        PaintSlot(painter, sheet, slot, widths);
    }
}

void PaintWorksheetPage(QPainter& painter, const TWorksheet& sheet, std::size_t page,
                        const QRectF& pageRect) {
    TNoProgress unwatched;
    PaintWorksheetPage(painter, sheet, page, pageRect, unwatched);
}

void PaintOnto(QPaintDevice& device, const std::function<void(QPainter&)>& paint) {
    auto painter = std::make_unique<QPainter>(&device);
    try {
        paint(*painter);
        painter->end();
    } catch (const std::bad_alloc&) {
        // Ending the painter finishes the document (a PDF's last page and its tables, an SVG's
        // closing part), which takes memory that is not there; ended on the way out, it would
        // raise again while this error is still going. The job is abandoned: the painter is let
        // go unended, and with it what it holds.
        (void)painter.release(); // NOLINT(bugprone-unused-return-value)
        throw;
    }
}

void PaintWorksheet(QPagedPaintDevice& device, const TWorksheet& sheet, TProgress& progress) {
    const QPageLayout layout = PageLayoutOf(sheet.paper);
    device.setPageLayout(layout);
    // The painter's origin is the corner of the part the device paints on; the paper's corner
    // lies its margins before.
    const QPageLayout used = device.pageLayout();
    const int resolution = device.logicalDpiX();
    const QRect full = used.fullRectPixels(resolution);
    const QRect paint = used.paintRectPixels(resolution);
    const QRectF pageRect = QRectF(full).translated(-paint.topLeft());
    PaintOnto(device, [&](QPainter& painter) {
        for (std::size_t page = 0; page < sheet.pages.size(); ++page) {
            if (page > 0) {
                device.newPage();
            }
            PaintWorksheetPage(painter, sheet, page, pageRect, progress);
        }
    });
}

} // namespace gangflur
