// Worksheets: mazes laid out on paper and painted by one function on any painter (printer, PDF,
// SVG), and the board alone as a picture of its cells, as the window draws it.
#include "platform/Worksheet.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <memory>
#include <new>
#include <span>

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QScopeGuard>

#include "core/Errors.h"
#include "core/LabSearch.h"
#include "core/Trace.h"
#include "platform/Utf8.h"

namespace gangflur {

namespace {

// The parts of a slot, in millimetres at a text scale of 1.
constexpr double TitleSize = 7;
constexpr double NameSize = 4.5;
constexpr double LabelSize = 4.2;
constexpr double SmallSize = 2.8;
// Where cells are this many millimetres or more, cells that cost carry their digit.
constexpr double DigitCell = 3;
constexpr double LineFactor = 1.3; // a line's height against its print size
constexpr double Ascent = 0.93;    // the sheet's font above its baseline, against its size
constexpr double HeaderGap = 4;    // between the header and the maze
constexpr double HeaderSpace = 8;  // between the title and the name line on one line
// Room for two lines of small print: a long generator's name and the command that makes it.
constexpr double FooterHeight = 3 + 2 * SmallSize * LineFactor;
constexpr double LabelRoom = 16; // beside the maze, for "Start" and "Ziel" with their arrows
constexpr double SlotGap = 10;
constexpr double OutlineWidth = 0.25;
constexpr double WayLineWidth = 0.3; // a solution's line against its cells

constexpr const char* NameLine = "Name: ____________________   Datum: ____________";
// The longest line a solution shows where a pupil's page has the name line.
constexpr const char* LongestWayLine = "Der günstigste Weg: 99999 Felder, er kostet 999999.";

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
class TPrintedWidths {
public:
    TPrintedWidths() : fRegular(Metrics(false)), fBold(Metrics(true)) {
        fSecondLine = std::max(Width(QString::fromUtf8(NameLine), NameSize, false),
                               Width(QString::fromUtf8(LongestWayLine), NameSize, false));
    }

    double Width(const QString& text, double size, bool bold) const {
        return (bold ? fBold : fRegular).horizontalAdvance(text) * 25.4 / Dpi * size / Measured;
    }
    // The name line, or the longest line a solution shows in its place.
    double SecondLine() const { return fSecondLine; }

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
    double fSecondLine = 0;
};

// The slots of a page with n mazes: one; two one above the other (side by side on paper that
// lies on its side); four in two rows.
std::vector<QRectF> SlotAreas(TPaper paper, std::int32_t perPage) {
    const TPaperSize size = PaperSize(paper);
    const QRectF content(WorksheetMargin, WorksheetMargin, size.width - 2 * WorksheetMargin,
                         size.height - 2 * WorksheetMargin);
    const bool wide = size.width > size.height;
    const std::int32_t columns = perPage == 4 ? 2 : perPage == 2 && wide ? 2 : 1;
    const std::int32_t rows = perPage / columns;
    const double width = (content.width() - (columns - 1) * SlotGap) / columns;
    const double height = (content.height() - (rows - 1) * SlotGap) / rows;
    std::vector<QRectF> areas;
    for (std::int32_t row = 0; row < rows; ++row) {
        for (std::int32_t col = 0; col < columns; ++col) {
            areas.emplace_back(content.left() + col * (width + SlotGap),
                               content.top() + row * (height + SlotGap), width, height);
        }
    }
    return areas;
}

double TextScaleOf(std::int32_t perPage) {
    return perPage == 1 ? 1.0 : perPage == 2 ? 0.85 : 0.7;
}

// Whether the title (on a solution "Lösung: " and the title) and the name line fit beside each
// other in the slot.
bool HeaderInOneLine(const TPrintedWidths& widths, const QRectF& area, double textScale,
                     const std::string& title, bool solutions) {
    const QString shown = (solutions ? QStringLiteral("Lösung: ") : QString()) + SheetTitle(title);
    return (widths.Width(shown, TitleSize, true) + HeaderSpace + widths.SecondLine()) * textScale <=
           area.width();
}

double HeaderHeight(bool inOneLine) {
    return TitleSize * LineFactor + (inOneLine ? 0 : NameSize * LineFactor) + HeaderGap;
}

// The maze's place in its slot: as large as it fits with square cells, centred across, below
// the title and the name line.
TWorksheetSlot PlaceInSlot(const QRectF& area, std::pair<std::int32_t, std::int32_t> dimensions,
                           double textScale, bool headerInOneLine) {
    TWorksheetSlot slot;
    slot.area = area;
    slot.textScale = textScale;
    slot.headerInOneLine = headerInOneLine;
    const double side = LabelRoom * textScale;
    const QRectF room = area.adjusted(side, HeaderHeight(headerInOneLine) * textScale, -side,
                                      -FooterHeight * textScale);
    const double rows = dimensions.first + 1;
    const double cols = dimensions.second + 1;
    slot.cell = std::max(0.0, std::min(room.width() / cols, room.height() / rows));
    const double width = slot.cell * cols;
    slot.board =
        QRectF(room.left() + (room.width() - width) / 2, room.top(), width, slot.cell * rows);
    return slot;
}

TWorksheetSlot PlaceMaze(const TPrintedWidths& widths, const QRectF& area,
                         const TWorksheetMazes& mazes, std::size_t k, std::int32_t perPage,
                         bool solutions) {
    const double textScale = TextScaleOf(perPage);
    return PlaceInSlot(area, mazes.Dimensions(k), textScale,
                       HeaderInOneLine(widths, area, textScale, mazes.Title(k), solutions));
}

// The smallest cell of the mazes, each in the first slot of a page of perPage.
double SmallestCell(const TPrintedWidths& widths, const TWorksheetMazes& mazes,
                    const TWorksheetOptions& options, TPaper paper, std::int32_t perPage) {
    const QRectF area = SlotAreas(paper, perPage).front();
    double smallest = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k < mazes.size(); ++k) {
        smallest =
            std::min(smallest, PlaceMaze(widths, area, mazes, k, perPage, options.solutions).cell);
    }
    return smallest;
}

std::int32_t ChosenPerPage(const TPrintedWidths& widths, const TWorksheetMazes& mazes,
                           const TWorksheetOptions& options, TPaper paper) {
    if (options.perPage > 0) {
        return options.perPage;
    }
    // More mazes to a page than there are mazes would only make them smaller.
    const std::size_t count = std::max<std::size_t>(mazes.size(), 1);
    for (const std::int32_t perPage : {4, 2}) {
        if (static_cast<std::size_t>(perPage / 2) >= count) {
            continue;
        }
        if (SmallestCell(widths, mazes, options, paper, perPage) >= SmallestAutoCell) {
            return perPage;
        }
    }
    return 1;
}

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

// The cells in this state, as few rectangles as runs along the rows merged down the columns
// give: a maze of 501 x 501 cells stays a small drawing.
QPainterPath CellsPath(const TBoard& board, const QRectF& at, double cell, TCellState state) {
    struct TRun {
        std::int32_t first;
        std::int32_t last;
        std::int32_t top;
    };
    std::vector<QRectF> rects;
    const auto finish = [&](const TRun& run, std::int32_t bottom) {
        rects.emplace_back(at.left() + run.first * cell, at.top() + run.top * cell,
                           (run.last - run.first + 1) * cell, (bottom - run.top) * cell);
    };
    std::vector<TRun> open; // runs of the row above, still growing downwards
    std::vector<TRun> next;
    const std::span<const TCellState> cells = board.Cells();
    const std::int32_t width = board.Width();
    for (std::int32_t row = 0; row <= board.MaxRow(); ++row) {
        next.clear();
        std::size_t above = 0;
        const auto rowCells = cells.subspan(static_cast<std::size_t>(row) * width, width);
        for (std::int32_t col = 0; col < width;) {
            if (rowCells[col] != state) {
                ++col;
                continue;
            }
            std::int32_t last = col;
            while (last + 1 < width && rowCells[last + 1] == state) {
                ++last;
            }
            // The runs above that end before this one are finished.
            while (above < open.size() && open[above].last < col) {
                finish(open[above], row);
                ++above;
            }
            if (above < open.size() && open[above].first == col && open[above].last == last) {
                next.push_back(open[above]);
                ++above;
            } else {
                next.push_back({col, last, row});
            }
            col = last + 1;
        }
        for (; above < open.size(); ++above) {
            finish(open[above], row);
        }
        std::swap(open, next);
    }
    for (const TRun& run : open) {
        finish(run, board.MaxRow() + 1);
    }
    // A rectangle is five elements of the path.
    QPainterPath path = PathWithRoom(5 * rects.size());
    for (const QRectF& rect : rects) {
        path.addRect(rect);
    }
    return path;
}

// The way's line through the centres of its cells: its runs along the rows and down the
// columns, a dot for a way of one cell, in one stroke with round ends and corners.
void DrawWayLine(QPainter& painter, const TBoard& way, const QRectF& at, double cell) {
    const auto onWay = [&](std::int32_t row, std::int32_t col) {
        return row >= 0 && col >= 0 && row <= way.MaxRow() && col <= way.MaxCol() &&
               way(row, col) == cellVisited;
    };
    const auto centre = [&](std::int32_t row, std::int32_t col) {
        return QPointF(at.left() + (col + 0.5) * cell, at.top() + (row + 0.5) * cell);
    };
    struct TRun {
        QPointF from;
        QPointF to;
    };
    std::vector<TRun> runs;
    for (std::int32_t row = 0; row <= way.MaxRow(); ++row) {
        for (std::int32_t col = 0; col <= way.MaxCol(); ++col) {
            if (!onWay(row, col)) {
                continue;
            }
            if (!onWay(row, col - 1) && onWay(row, col + 1)) {
                std::int32_t last = col + 1;
                while (onWay(row, last + 1)) {
                    ++last;
                }
                runs.push_back({centre(row, col), centre(row, last)});
            }
            if (!onWay(row - 1, col) && onWay(row + 1, col)) {
                std::int32_t last = row + 1;
                while (onWay(last + 1, col)) {
                    ++last;
                }
                runs.push_back({centre(row, col), centre(last, col)});
            }
            if (!onWay(row, col - 1) && !onWay(row, col + 1) && !onWay(row - 1, col) &&
                !onWay(row + 1, col)) {
                runs.push_back({centre(row, col), centre(row, col)});
            }
        }
    }
    const double width = WayLineWidth * cell;
    QPainterPath line = PathWithRoom(2 * runs.size());
    QPainterPath dots;
    for (const TRun& run : runs) {
        if (run.from == run.to) {
            dots.addEllipse(run.from, width / 2, width / 2);
        } else {
            line.moveTo(run.from);
            line.lineTo(run.to);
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

void PaintSlot(QPainter& painter, const TWorksheet& sheet, const TWorksheetSlot& slot) {
    const TWorksheetMaze maze = sheet.mazes[slot.maze];
    const double scale = slot.textScale;
    const double titleHeight = TitleSize * LineFactor * scale;
    const QString title = slot.solution ? QStringLiteral("Lösung: ") + SheetTitle(maze.title)
                                        : SheetTitle(maze.title);
    DrawText(painter, QRectF(slot.area.left(), slot.area.top(), slot.area.width(), titleHeight),
             TitleSize * scale, title, Qt::AlignLeft | Qt::AlignTop, true);
    // The name line, or on a solution the way's, right of the title on its baseline, or under it.
    const auto secondLine = [&](const QString& text) {
        const double nameHeight = NameSize * LineFactor * scale;
        if (slot.headerInOneLine) {
            const double top = slot.area.top() + Ascent * (TitleSize - NameSize) * scale;
            DrawText(painter, QRectF(slot.area.left(), top, slot.area.width(), nameHeight),
                     NameSize * scale, text, Qt::AlignRight | Qt::AlignTop);
        } else {
            DrawText(painter,
                     QRectF(slot.area.left(), slot.area.top() + titleHeight, slot.area.width(),
                            nameHeight),
                     NameSize * scale, text, Qt::AlignLeft | Qt::AlignTop);
        }
    };
    // Terrain in greys, so that a print in black and white shows it too: each cost's cells in
    // one path, the digits on top where cells are large enough to read them.
    const bool costs = maze.board.HasCosts();
    if (costs) {
        for (std::int32_t cost = 2; cost <= 9; ++cost) {
            TBoard mask(maze.board.MaxRow(), maze.board.MaxCol());
            bool any = false;
            for (std::int32_t row = 0; row <= maze.board.MaxRow(); ++row) {
                for (std::int32_t col = 0; col <= maze.board.MaxCol(); ++col) {
                    if (maze.board(row, col) != cellWall && maze.board.Cost(row, col) == cost) {
                        mask(row, col) = cellVisited;
                        any = true;
                    }
                }
            }
            if (any) {
                painter.fillPath(CellsPath(mask, slot.board, slot.cell, cellVisited),
                                 CostGrey(cost));
            }
        }
    }
    // The line for the pupil's name; on a solution the way, and on a board with costs what it
    // costs.
    TSearchStats wayStats;
    const std::optional<TBoard> way =
        slot.solution ? ShortestWayBoard(maze.board, &wayStats) : std::optional<TBoard>();
    if (!slot.solution) {
        secondLine(QString::fromUtf8(NameLine));
    } else if (way) {
        // Light cells with a dark line through their centres: plain in black and white too.
        painter.fillPath(CellsPath(*way, slot.board, slot.cell, cellVisited), SolutionFill());
        if (costs) {
            secondLine(QStringLiteral("Der günstigste Weg: %1 Felder, er kostet %2.")
                           .arg(wayStats.wayLength)
                           .arg(wayStats.wayCost));
        }
    } else {
        secondLine(QStringLiteral("Kein Weg führt vom Start zum Ziel."));
    }
    // The maze's walls, whatever marks it carries.
    painter.fillPath(CellsPath(maze.board, slot.board, slot.cell, cellWall), Qt::black);
    if (way) {
        DrawWayLine(painter, *way, slot.board, slot.cell);
    }
    if (costs && slot.cell >= DigitCell) {
        for (std::int32_t row = 0; row <= maze.board.MaxRow(); ++row) {
            for (std::int32_t col = 0; col <= maze.board.MaxCol(); ++col) {
                const std::int32_t cost = maze.board.Cost(row, col);
                // On the way the line runs where the digit would stand.
                const bool onTheWay = way && (*way)(row, col) == cellVisited;
                if (cost > 1 && maze.board(row, col) != cellWall && !onTheWay) {
                    DrawText(painter,
                             QRectF(slot.board.left() + col * slot.cell,
                                    slot.board.top() + row * slot.cell, slot.cell, slot.cell),
                             slot.cell * 0.6, QString::number(cost), Qt::AlignCenter);
                }
            }
        }
    }
    painter.save();
    painter.setPen(QPen(Qt::black, OutlineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(slot.board);
    painter.restore();

    // Start beside the first cell, the target beside the last, outside the outline.
    const double label = LabelSize * scale;
    const double arrow = 2 * scale;
    const double gap = 0.8;
    const double startY = slot.board.top() + slot.cell / 2;
    const double targetY = slot.board.bottom() - slot.cell / 2;
    DrawArrow(painter, slot.board.left() - gap, startY, arrow, true);
    DrawText(painter,
             QRectF(slot.area.left(), startY - label,
                    slot.board.left() - gap - arrow - 0.8 - slot.area.left(), 2 * label),
             label, QStringLiteral("Start"), Qt::AlignRight | Qt::AlignVCenter);
    DrawArrow(painter, slot.board.right() + gap, targetY, arrow, false);
    const double targetText = slot.board.right() + gap + arrow + 0.8;
    DrawText(painter,
             QRectF(targetText, targetY - label, slot.area.right() - targetText, 2 * label), label,
             QStringLiteral("Ziel"), Qt::AlignLeft | Qt::AlignVCenter);

    // What the maze is, and how to make it again.
    QString small =
        QStringLiteral("%1 × %2 Felder").arg(maze.board.MaxRow() + 1).arg(maze.board.MaxCol() + 1);
    if (!maze.origin.caption.empty()) {
        small += QStringLiteral(" · ") + FromUtf8(maze.origin.caption);
    }
    if (slot.solution && !maze.origin.command.empty()) {
        small += QLatin1Char('\n') + FromUtf8(maze.origin.command);
    }
    DrawText(painter,
             QRectF(slot.area.left(), slot.board.bottom() + 2.5 * scale, slot.area.width(),
                    2 * SmallSize * LineFactor * scale),
             SmallSize * scale, small, Qt::AlignHCenter | Qt::AlignTop);
}

QPageLayout PageLayoutOf(TPaper paper) {
    const bool letter = PaperOnItsSide(paper) == TPaper::LetterLandscape;
    const TPaperSize size = PaperSize(paper);
    return QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4),
                       size.width > size.height ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

} // namespace

std::optional<TBoard> ShortestWayBoard(const TBoard& board, TSearchStats* stats) {
    const TTrace trace =
        RunLabSearch(board, board.HasCosts() ? TLabAlgorithm::Dijkstra : TLabAlgorithm::Bfs, 1);
    if (stats != nullptr) {
        *stats = trace.stats;
    }
    if (!trace.stats.reached) {
        return std::nullopt;
    }
    const TBoard end = BoardAfterStep(trace, trace.StepCount());
    TBoard way = board;
    way.ClearMarks();
    const std::span<const TCellState> ended = end.Cells();
    const std::span<TCellState> cells = way.Cells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (ended[i] == cellVisited) {
            cells[i] = cellVisited;
        }
    }
    return way;
}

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

QString SheetTitle(std::string_view title) {
    QString shown = FromUtf8(title);
    for (QChar& ch : shown) {
        if (ch.category() == QChar::Other_Control) {
            ch = QLatin1Char(' ');
        }
    }
    return shown;
}

std::size_t TWorksheet::SlotCount() const {
    return options.solutions ? 2 * mazes.size() : mazes.size();
}

TWorksheet MakeWorksheet(TWorksheetMazes mazes, const TWorksheetOptions& options) {
    TWorksheet sheet;
    sheet.options = options;
    sheet.paper =
        PaperIsTurnedByChoice(options.paper) ? options.paper : UprightPaper(options.paper);
    const TPrintedWidths widths;
    sheet.perPage = ChosenPerPage(widths, mazes, options, sheet.paper);
    if (!PaperIsTurnedByChoice(options.paper) && sheet.perPage == 1 &&
        SmallestCell(widths, mazes, options, PaperOnItsSide(options.paper), 1) >
            SmallestCell(widths, mazes, options, sheet.paper, 1)) {
        sheet.paper = PaperOnItsSide(options.paper);
    }
    sheet.mazes = std::move(mazes);
    const std::vector<QRectF> areas = SlotAreas(sheet.paper, sheet.perPage);
    for (const bool solution : {false, true}) {
        if (solution && !options.solutions) {
            break;
        }
        for (std::size_t maze = 0; maze < sheet.mazes.size(); ++maze) {
            const std::size_t place = maze % areas.size();
            if (place == 0) {
                sheet.pages.emplace_back();
            }
            TWorksheetSlot slot = PlaceMaze(widths, areas[place], sheet.mazes, maze, sheet.perPage,
                                            options.solutions);
            slot.maze = maze;
            slot.solution = solution;
            sheet.pages.back().push_back(slot);
        }
    }
    return sheet;
}

void PaintWorksheetPage(QPainter& painter, const TWorksheet& sheet, std::size_t page,
                        const QRectF& pageRect, TProgress& progress) {
    const TPaperSize paper = PaperSize(sheet.paper);
    // Restored on every way out, also when the job is stopped in the middle of the page.
    painter.save();
    const auto restored = qScopeGuard([&painter] { painter.restore(); });
    painter.translate(pageRect.topLeft());
    painter.scale(pageRect.width() / paper.width, pageRect.height() / paper.height);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const auto count = static_cast<std::int64_t>(sheet.mazes.size());
    for (const TWorksheetSlot& slot : sheet.pages.at(page)) {
        const auto maze = static_cast<std::int64_t>(slot.maze);
        progress.Next(slot.solution ? count + maze : maze,
                      static_cast<std::int64_t>(sheet.SlotCount()),
                      (slot.solution ? "Lösung " : "Arbeitsblatt ") + std::to_string(maze + 1) +
                          " von " + std::to_string(count));
        PaintSlot(painter, sheet, slot);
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

QImage BoardImage(const TBoard& board, std::int32_t cellSize, const TBoardPalette& palette) {
    if (cellSize < 1 || cellSize > 30) {
        throw ERangeError();
    }
    const std::int32_t width = board.Width() * cellSize;
    const std::int32_t height = (board.MaxRow() + 1) * cellSize;
    // One byte a pixel: the largest board at the largest cell size is 226 MB, not 900.
    QImage image(width, height, QImage::Format_Indexed8);
    if (image.isNull()) {
        throw EPictureTooLarge(width, height);
    }
    constexpr std::array<TCellState, 5> States{cellOpen, cellWall, cellVisited, cellDeadEnd,
                                               cellWaiting};
    constexpr uchar Outline = States.size();
    QList<QRgb> colours;
    for (const TCellState state : States) {
        colours.push_back(palette.Of(state).rgb());
    }
    colours.push_back(qRgb(0, 0, 0));
    // An open cell that costs more shows its cost's tint, as in the window.
    constexpr uchar FirstTint = Outline + 1;
    for (std::int32_t cost = 2; cost <= 9; ++cost) {
        colours.push_back(CostTint(cost).rgb());
    }
    image.setColorTable(colours);
    std::vector<uchar> edge(static_cast<std::size_t>(width));
    std::vector<uchar> inside(static_cast<std::size_t>(width));
    const std::span<const TCellState> cells = board.Cells();
    for (std::int32_t row = 0; row <= board.MaxRow(); ++row) {
        for (std::int32_t col = 0; col < board.Width(); ++col) {
            const TCellState state = cells[static_cast<std::size_t>(row * board.Width() + col)];
            const std::int32_t cost = board.Cost(row, col);
            const auto colour = state == cellOpen && cost > 1
                                    ? static_cast<uchar>(FirstTint + cost - 2)
                                    : static_cast<uchar>(state);
            uchar* const edgeCell = edge.data() + col * cellSize;
            uchar* const insideCell = inside.data() + col * cellSize;
            if (cellSize <= 2) {
                std::fill_n(edgeCell, cellSize, colour);
                std::fill_n(insideCell, cellSize, colour);
                continue;
            }
            std::fill_n(edgeCell, cellSize, Outline);
            insideCell[0] = Outline;
            std::fill_n(insideCell + 1, cellSize - 2, colour);
            insideCell[cellSize - 1] = Outline;
        }
        for (std::int32_t y = 0; y < cellSize; ++y) {
            const bool onEdge = y == 0 || y == cellSize - 1;
            std::copy(onEdge ? edge.begin() : inside.begin(), onEdge ? edge.end() : inside.end(),
                      image.scanLine(row * cellSize + y));
        }
    }
    return image;
}

} // namespace gangflur
