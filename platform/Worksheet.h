// Worksheets: mazes laid out on paper and painted by one function on any painter (printer, PDF,
// SVG), and the board alone as a picture of its cells, as the window draws it. What is written
// into files lies beside it, in platform/WorksheetFiles.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QImage>
#include <QRectF>

#include "core/Board.h"
#include "core/Progress.h"
#include "core/Trace.h"
#include "core/WorksheetMazes.h"
#include "platform/BoardPalette.h"

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

namespace gangflur {

inline constexpr double WorksheetMargin = 10; // mm on every side
inline constexpr double SmallestAutoCell = 4; // mm: the least cell of "as many as fit"

struct TWorksheetOptions {
    TPaper paper = TPaper::A4;
    std::int32_t perPage = 0; // 1, 2 or 4; 0: as many as fit with cells of SmallestAutoCell
    bool solutions = false;   // the same mazes with the shortest way, on pages after them
};

// Where one maze lies on its page, in millimetres from the paper's top-left corner.
struct TWorksheetSlot {
    std::size_t maze = 0;
    bool solution = false;
    QRectF area;  // the slot: title, name line, maze, small print
    QRectF board; // the maze's cells, inside its outline
    double cell = 0;
    double textScale = 1; // print size against a slot of its own page
    // The name line (on a solution, the way's line) right of the title, where both fit; below
    // it otherwise.
    bool headerInOneLine = false;
};

struct TWorksheet {
    // Made one at a time as they are painted: a class set of any count takes the memory of one
    // maze. With solutions, each maze is shown a second time with its marks cleared and the
    // shortest way as visited cells; a maze whose target cannot be reached has none.
    TWorksheetMazes mazes;
    TWorksheetOptions options;
    TPaper paper = TPaper::A4Portrait; // as the pages lie: as chosen, or as the mazes fit best
    std::int32_t perPage = 1;          // as chosen, or as many as fit
    std::vector<std::vector<TWorksheetSlot>> pages;

    // How many slots are painted in all: the mazes, and their solutions when asked for.
    std::size_t SlotCount() const;
};

// Lays the mazes out: the mazes' pages, then, when asked for, the solutions' pages. On paper
// whose way round is not chosen, mazes alone on their pages lie on the side where their cells
// are larger; several to a page, upright.
TWorksheet MakeWorksheet(TWorksheetMazes mazes, const TWorksheetOptions& options);

// The maze with its marks cleared and the shortest way from the start to the target
// (breadth-first, order 1), on a board with costs the cheapest (Dijkstra, order 1), as visited
// cells; none when the target cannot be reached. The search's statistics go to `stats` if given.
std::optional<TBoard> ShortestWayBoard(const TBoard& board, TSearchStats* stats = nullptr);

// A solution's way on paper: its cells light (a pale aqua), a dark blue line through their
// centres, so that it shows in black and white as in colour.
QColor SolutionFill();
QColor WayLineColour();

// A cost's grey on paper: lighter for cheap cells, every one light enough for its black digit
// and the walls to stand out in black and white.
QColor CostGrey(std::int32_t cost);

// A title as a sheet prints it: control characters, which no paper and no SVG can show, as
// spaces.
QString SheetTitle(std::string_view title);

// Paints one page onto the painter; pageRect is the paper in the painter's coordinates. Tells
// the progress of each slot before it is painted ("Arbeitsblatt 3 von 30", "Lösung 3 von 30").
void PaintWorksheetPage(QPainter& painter, const TWorksheet& sheet, std::size_t page,
                        const QRectF& pageRect, TProgress& progress);
void PaintWorksheetPage(QPainter& painter, const TWorksheet& sheet, std::size_t page,
                        const QRectF& pageRect);
// Paints every page onto a printer or a PDF writer, a new page for each, on the sheet's paper.
void PaintWorksheet(QPagedPaintDevice& device, const TWorksheet& sheet, TProgress& progress);

// Runs `paint` with a painter on the device, ended afterwards; after running out of memory the
// painter is abandoned instead, as ending it would finish the document and need more.
void PaintOnto(QPaintDevice& device, const std::function<void(QPainter&)>& paint);

// The board as the window draws it: (MaxCol + 1) * cellSize by (MaxRow + 1) * cellSize pixels,
// each cell in its state's colour inside a 1-pixel black outline (cells of 1 or 2 pixels in
// their colour alone). Raises the range error for a cell size outside 1..30.
QImage BoardImage(const TBoard& board, std::int32_t cellSize, const TBoardPalette& palette);

} // namespace gangflur
