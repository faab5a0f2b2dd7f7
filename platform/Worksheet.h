// Worksheets: mazes laid out on paper and painted by one function on any painter (printer, PDF,
// SVG), and the board alone as a picture of its cells, as the window draws it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QByteArray>
#include <QImage>
#include <QRectF>

#include "core/Board.h"
#include "core/WorksheetMazes.h"
#include "platform/BoardPalette.h"
#include "platform/FileName.h"

class QPagedPaintDevice;
class QPainter;

namespace gangflur {

inline constexpr double WorksheetMargin = 15; // mm on every side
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
};

struct TWorksheet {
    std::vector<TWorksheetMaze> mazes;
    // With solutions: each maze with its marks cleared and the shortest way as visited cells;
    // a maze whose target cannot be reached has none.
    std::vector<std::optional<TBoard>> ways;
    TWorksheetOptions options;
    std::int32_t perPage = 1; // as chosen, or as many as fit
    std::vector<std::vector<TWorksheetSlot>> pages;
};

// Lays the mazes out: the mazes' pages, then, when asked for, the solutions' pages.
TWorksheet MakeWorksheet(std::vector<TWorksheetMaze> mazes, const TWorksheetOptions& options);

// The maze with its marks cleared and the shortest way from the start to the target
// (breadth-first, order 1) as visited cells; none when the target cannot be reached.
std::optional<TBoard> ShortestWayBoard(const TBoard& board);

// Paints one page onto the painter; pageRect is the paper in the painter's coordinates.
void PaintWorksheetPage(QPainter& painter, const TWorksheet& sheet, std::size_t page,
                        const QRectF& pageRect);
// Paints every page onto a printer or a PDF writer, a new page for each, on the sheet's paper.
void PaintWorksheet(QPagedPaintDevice& device, const TWorksheet& sheet);

// The worksheet as a PDF document (vectors and text), and as one SVG document per page (where
// the program was built with SVG; else it raises an error that says so).
QByteArray WorksheetPdf(const TWorksheet& sheet);
std::vector<QByteArray> WorksheetSvgPages(const TWorksheet& sheet);

// The board as the window draws it: (MaxCol + 1) * cellSize by (MaxRow + 1) * cellSize pixels,
// each cell in its state's colour inside a 1-pixel black outline (cells of 1 or 2 pixels in
// their colour alone). Raises the range error for a cell size outside 1..30.
QImage BoardImage(const TBoard& board, std::int32_t cellSize, const TBoardPalette& palette);
QByteArray BoardPng(const TBoard& board, std::int32_t cellSize, const TBoardPalette& palette);

struct TSheetFile {
    TFileName name;
    QByteArray bytes;
};
// Writes `count` files one after another through the safe writer, each made by fileOf(k) just
// before it is written. When one fails, those written before it are removed again and the error
// goes on: a set is written whole or not at all.
void WriteFileSet(std::size_t count, const std::function<TSheetFile(std::size_t)>& fileOf);

// Writes the worksheet under this name: one PDF; an SVG for each page, numbered when there are
// several; a PNG of each maze's board at cellSize pixels a cell, numbered when there are
// several, with the shortest way when solutions are asked for (and with its marks as they stand
// otherwise). Raises the safe writer's errors, with nothing of the set left.
void WriteWorksheet(const TFileName& name, TSheetFormat format, std::vector<TWorksheetMaze> mazes,
                    const TWorksheetOptions& options, std::int32_t cellSize,
                    const TBoardPalette& palette);

} // namespace gangflur
