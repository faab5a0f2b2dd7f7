// Worksheets: mazes laid out on paper and painted by one function on any painter (printer, PDF,
// SVG), and the board alone as a picture of its cells, as the window draws it.
#include "platform/Worksheet.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <new>
#include <span>

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QScopeGuard>

#include "core/Errors.h"
#include "core/LabSearch.h"
#include "core/Trace.h"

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
constexpr double HeaderHeight = TitleSize * LineFactor + NameSize * LineFactor + 4;
// Room for two lines of small print: a long generator's name and the command that makes it.
constexpr double FooterHeight = 3 + 2 * SmallSize * LineFactor;
constexpr double LabelRoom = 16; // beside the maze, for "Start" and "Ziel" with their arrows
constexpr double SlotGap = 10;
constexpr double OutlineWidth = 0.25;

constexpr const char* NameLine = "Name: ____________________   Datum: ____________";

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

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

// The maze's place in its slot: as large as it fits with square cells, centred across, below
// the title and the name line.
TWorksheetSlot PlaceInSlot(const QRectF& area, std::pair<std::int32_t, std::int32_t> dimensions,
                           double textScale) {
    TWorksheetSlot slot;
    slot.area = area;
    slot.textScale = textScale;
    const double side = LabelRoom * textScale;
    const QRectF room =
        area.adjusted(side, HeaderHeight * textScale, -side, -FooterHeight * textScale);
    const double rows = dimensions.first + 1;
    const double cols = dimensions.second + 1;
    slot.cell = std::max(0.0, std::min(room.width() / cols, room.height() / rows));
    const double width = slot.cell * cols;
    slot.board =
        QRectF(room.left() + (room.width() - width) / 2, room.top(), width, slot.cell * rows);
    return slot;
}

std::int32_t ChosenPerPage(const TWorksheetMazes& mazes, const TWorksheetOptions& options) {
    if (options.perPage > 0) {
        return options.perPage;
    }
    // More mazes to a page than there are mazes would only make them smaller.
    const std::size_t count = std::max<std::size_t>(mazes.size(), 1);
    for (const std::int32_t perPage : {4, 2}) {
        if (static_cast<std::size_t>(perPage / 2) >= count) {
            continue;
        }
        const QRectF area = SlotAreas(options.paper, perPage).front();
        bool fits = true;
        for (std::size_t k = 0; k < mazes.size() && fits; ++k) {
            fits = PlaceInSlot(area, mazes.Dimensions(k), TextScaleOf(perPage)).cell >=
                   SmallestAutoCell;
        }
        if (fits) {
            return perPage;
        }
    }
    return 1;
}

const void* volatile gLastRoom = nullptr;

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
    // A rectangle is five elements of the path. The toolkit grows a path without asking
    // whether it got the memory, and fails on it where there is none: the room is taken here
    // first, where its lack raises an error, and handed over at once.
    const std::size_t elements = 5 * rects.size();
    {
        // Asked for, not touched: the pages themselves are not needed here.
        const std::unique_ptr<std::byte[]> room(
            new std::byte[elements * sizeof(QPainterPath::Element)]);
        gLastRoom = room.get(); // taken for real, not left out by the compiler
    }
    QPainterPath path;
    path.reserve(static_cast<int>(elements));
    for (const QRectF& rect : rects) {
        path.addRect(rect);
    }
    return path;
}

// Text of the given print size in millimetres inside a box, aligned as asked. The painter is
// scaled to millimetres; fonts are set ten times larger on a tenth of the scale, so that their
// sizes are not rounded to whole millimetres.
void DrawText(QPainter& painter, const QRectF& box, double size, const QString& text, int flags,
              bool bold = false) {
    constexpr double Fine = 10;
    painter.save();
    painter.scale(1 / Fine, 1 / Fine);
    QFont font(QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                           QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setBold(bold);
    // Any letter spacing keeps the letters apart: "gangflur" is typed as it stands, without the
    // ligature that would make "fl" one sign.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.02);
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
    double y = slot.area.top();
    const double titleHeight = TitleSize * LineFactor * scale;
    const QString title = slot.solution ? QStringLiteral("Lösung: ") + SheetTitle(maze.title)
                                        : SheetTitle(maze.title);
    DrawText(painter, QRectF(slot.area.left(), y, slot.area.width(), titleHeight),
             TitleSize * scale, title, Qt::AlignLeft | Qt::AlignTop, true);
    y += titleHeight;
    const double nameHeight = NameSize * LineFactor * scale;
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
    // Under the title: the line for the pupil's name, or on a solution the way, and on a board
    // with costs what it costs.
    TSearchStats wayStats;
    const std::optional<TBoard> way =
        slot.solution ? ShortestWayBoard(maze.board, &wayStats) : std::optional<TBoard>();
    if (!slot.solution) {
        DrawText(painter, QRectF(slot.area.left(), y, slot.area.width(), nameHeight),
                 NameSize * scale, QString::fromUtf8(NameLine), Qt::AlignLeft | Qt::AlignTop);
    } else if (way) {
        painter.fillPath(CellsPath(*way, slot.board, slot.cell, cellVisited),
                         StandardPalette().visited);
        if (costs) {
            DrawText(painter, QRectF(slot.area.left(), y, slot.area.width(), nameHeight),
                     NameSize * scale,
                     QStringLiteral("Der günstigste Weg: %1 Felder, er kostet %2.")
                         .arg(wayStats.wayLength)
                         .arg(wayStats.wayCost),
                     Qt::AlignLeft | Qt::AlignTop);
        }
    } else {
        DrawText(painter, QRectF(slot.area.left(), y, slot.area.width(), nameHeight),
                 NameSize * scale, QStringLiteral("Kein Weg führt vom Start zum Ziel."),
                 Qt::AlignLeft | Qt::AlignTop);
    }
    // The maze's walls, whatever marks it carries.
    painter.fillPath(CellsPath(maze.board, slot.board, slot.cell, cellWall), Qt::black);
    if (costs && slot.cell >= DigitCell) {
        for (std::int32_t row = 0; row <= maze.board.MaxRow(); ++row) {
            for (std::int32_t col = 0; col <= maze.board.MaxCol(); ++col) {
                const std::int32_t cost = maze.board.Cost(row, col);
                if (cost > 1 && maze.board(row, col) != cellWall) {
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
        small += QStringLiteral(" · ") + Text(maze.origin.caption);
    }
    if (slot.solution && !maze.origin.command.empty()) {
        small += QLatin1Char('\n') + Text(maze.origin.command);
    }
    DrawText(painter,
             QRectF(slot.area.left(), slot.board.bottom() + 2.5 * scale, slot.area.width(),
                    2 * SmallSize * LineFactor * scale),
             SmallSize * scale, small, Qt::AlignHCenter | Qt::AlignTop);
}

QPageLayout PageLayoutOf(TPaper paper) {
    return QPageLayout(QPageSize(paper == TPaper::Letter ? QPageSize::Letter : QPageSize::A4),
                       paper == TPaper::A4Landscape ? QPageLayout::Landscape
                                                    : QPageLayout::Portrait,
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

QColor CostGrey(std::int32_t cost) {
    const int level = 242 - (std::clamp(cost, 1, 9) - 1) * 14;
    return cost <= 1 ? QColor(Qt::white) : QColor(level, level, level);
}

QString SheetTitle(std::string_view title) {
    QString shown = Text(title);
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
    sheet.perPage = ChosenPerPage(mazes, options);
    sheet.mazes = std::move(mazes);
    const std::vector<QRectF> areas = SlotAreas(options.paper, sheet.perPage);
    const double textScale = TextScaleOf(sheet.perPage);
    for (const bool solution : {false, true}) {
        if (solution && !options.solutions) {
            break;
        }
        for (std::size_t maze = 0; maze < sheet.mazes.size(); ++maze) {
            const std::size_t place = maze % areas.size();
            if (place == 0) {
                sheet.pages.emplace_back();
            }
            TWorksheetSlot slot =
                PlaceInSlot(areas[place], sheet.mazes.Dimensions(maze), textScale);
            slot.maze = maze;
            slot.solution = solution;
            sheet.pages.back().push_back(slot);
        }
    }
    return sheet;
}

void PaintWorksheetPage(QPainter& painter, const TWorksheet& sheet, std::size_t page,
                        const QRectF& pageRect, TProgress& progress) {
    const TPaperSize paper = PaperSize(sheet.options.paper);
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
    const QPageLayout layout = PageLayoutOf(sheet.options.paper);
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
        throw EGangflurError("Für ein Bild von " + std::to_string(width) + " × " +
                             std::to_string(height) + " Bildpunkten reicht der Speicher nicht.");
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
