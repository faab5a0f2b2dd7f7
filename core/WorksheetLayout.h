// A worksheet laid out on paper, in millimetres: the pages, the slots on them, the place of each
// maze and the texts each slot shows, and a solution's way. Only the widths of printed texts
// come from outside (TTextMeasure), since only the painter's fonts know them; a painter then
// draws what is laid out here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Board.h"
#include "core/Trace.h"
#include "core/WorksheetMazes.h"

namespace gangflur {

// A rectangle on paper, in millimetres from the paper's top-left corner.
struct TSheetRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    double Right() const { return left + width; }
    double Bottom() const { return top + height; }
    bool operator==(const TSheetRect&) const = default;
};

// The sheet's measures, in millimetres at a text scale of 1.
namespace sheet {
inline constexpr double Margin = 10;          // on every side of the paper
inline constexpr double SmallestAutoCell = 4; // the least cell of "as many as fit"
inline constexpr double TitleSize = 7;        // print sizes
inline constexpr double NameSize = 4.5;
inline constexpr double LabelSize = 4.2;
inline constexpr double SmallSize = 2.8;
inline constexpr double DigitCell = 3;    // cells this large or larger carry their cost
inline constexpr double LineFactor = 1.3; // a line's height against its print size
inline constexpr double Ascent = 0.93;    // the font above its baseline, against its size
inline constexpr double HeaderGap = 4;    // between the header and the maze
inline constexpr double HeaderSpace = 8;  // between the title and the name line on one line
// Room for two lines of small print: a long generator's name and the command that makes it.
inline constexpr double FooterHeight = 3 + 2 * SmallSize * LineFactor;
inline constexpr double FooterGap = 2.5; // between the maze and the small print
inline constexpr double LabelRoom = 16;  // beside the maze, for "Start" and "Ziel"
inline constexpr double SlotGap = 10;
inline constexpr double OutlineWidth = 0.25;
inline constexpr double WayLineWidth = 0.3; // a solution's line against its cells
inline constexpr double ArrowSize = 2;      // the arrows at the start and the target
inline constexpr double ArrowGap = 0.8;     // between the outline, an arrow and its label
inline constexpr double DigitSize = 0.6;    // a cost's digit against its cell
} // namespace sheet

inline constexpr double WorksheetMargin = sheet::Margin;
inline constexpr double SmallestAutoCell = sheet::SmallestAutoCell;

// How wide a text (UTF-8) is printed, in millimetres, at a print size in millimetres.
class TTextMeasure {
public:
    virtual ~TTextMeasure() = default;
    virtual double Width(std::string_view text, double size, bool bold) const = 0;
};

struct TWorksheetOptions {
    TPaper paper = TPaper::A4;
    std::int32_t perPage = 0; // 1, 2 or 4; 0: as many as fit with cells of SmallestAutoCell
    bool solutions = false;   // the same mazes with the shortest way, on pages after them
};

// Where one maze lies on its page.
struct TWorksheetSlot {
    std::size_t maze = 0;
    bool solution = false;
    TSheetRect area;  // the slot: title, name line, maze, small print
    TSheetRect board; // the maze's cells, inside its outline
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
TWorksheet MakeWorksheet(TWorksheetMazes mazes, const TWorksheetOptions& options,
                         const TTextMeasure& measure);

// The maze with its marks cleared and the shortest way from the start to the target
// (breadth-first, order 1), on a board with costs the cheapest (Dijkstra, order 1), as visited
// cells; none when the target cannot be reached. The search's statistics go to `stats` if given.
std::optional<TBoard> ShortestWayBoard(const TBoard& board, TSearchStats* stats = nullptr);

// A title as a sheet prints it: control characters, which no paper and no SVG can show, as
// spaces.
std::string SheetTitle(std::string_view title);

// A title (as SheetTitle shows it) shortened with "…" to `width` at print size `size`, bold:
// a set's number at its end ("… – Nr. 12") is kept, so that the sheets of a class set stay
// told apart, and so is its start ("Lösung: "). A title that fits is returned as it is.
std::string FittedTitle(std::string_view title, double width, double size,
                        const TTextMeasure& measure);

// What a slot shows, worked out when it is painted.
struct TSlotContent {
    TBoard board{0, 0};        // the maze, with the marks it carries
    std::optional<TBoard> way; // on a solution: the shortest way as visited cells, if any
    std::string title;         // "Lösung: " before the title on a solution
    // The name line; on a solution nothing, or what the cheapest way costs, or that there is
    // no way.
    std::string secondLine;
    std::string smallPrint; // "41 × 61 Felder · Irrgarten Prim, Startwert 7", a solution's
                            // command on a line of its own
};
TSlotContent SlotContent(const TWorksheet& sheet, const TWorksheetSlot& slot);

// The cells in this state, as few rectangles as runs along the rows merged down the columns
// give, for a board whose cells of `cell` millimetres start at `at`: a maze of 501 x 501 cells
// stays a small drawing.
std::vector<TSheetRect> CellRects(const TBoard& board, double left, double top, double cell,
                                  TCellState state);

// The way's line through the centres of its visited cells: its runs along the rows and down
// the columns, a run of one point for a way of one cell.
struct TSheetLine {
    double x1, y1, x2, y2;
};
std::vector<TSheetLine> WayLine(const TBoard& way, double left, double top, double cell);

} // namespace gangflur
