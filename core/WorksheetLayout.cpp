// A worksheet laid out on paper, in millimetres, with the texts and the way each slot shows.
#include "core/WorksheetLayout.h"

#include <algorithm>
#include <limits>
#include <span>

#include "core/LabSearch.h"

namespace gangflur {

namespace {

// TLayoutWidths measures this line together with the longest solution line, so a longer text here
// can push the header onto two lines and shrink the mazes.
constexpr std::string_view NameLine = "Name: ____________________   Datum: ____________";
// The longest line a solution shows where a pupil's page has the name line.
constexpr std::string_view LongestWayLine = "Der günstigste Weg: 99999 Felder, er kostet 999999.";
constexpr std::string_view SolutionPrefix = "Lösung: ";

// The slots of a page with n mazes: one; two one above the other (side by side on paper that
// lies on its side); four in two rows.
std::vector<TSheetRect> SlotAreas(TPaper paper, std::int32_t perPage) {
    const TPaperSize size = PaperSize(paper);
    const TSheetRect content{sheet::Margin, sheet::Margin, size.width - 2 * sheet::Margin,
                             size.height - 2 * sheet::Margin};
    const bool wide = size.width > size.height;
    const std::int32_t columns = perPage == 4 ? 2 : perPage == 2 && wide ? 2 : 1;
    // Exact for the page counts in use, 1, 2 and 4; the columns chosen above divide each of them.
    const std::int32_t rows = perPage / columns;
    const double width = (content.width - (columns - 1) * sheet::SlotGap) / columns;
    const double height = (content.height - (rows - 1) * sheet::SlotGap) / rows;
    std::vector<TSheetRect> areas;
    for (std::int32_t row = 0; row < rows; ++row) {
        for (std::int32_t col = 0; col < columns; ++col) {
            areas.push_back({content.left + col * (width + sheet::SlotGap),
                             content.top + row * (height + sheet::SlotGap), width, height});
        }
    }
    return areas;
}

// The scale applies to more than the print: PlaceInSlot shrinks the label room, the header and the
// footer by it as well, so a small slot keeps more of its area for the maze. On a page of four the
// 16 mm beside the maze become 11.2 mm.
double TextScaleOf(std::int32_t perPage) {
    return perPage == 1 ? 1.0 : perPage == 2 ? 0.85 : 0.7;
}

// What the layout measures: the titles, and the widest line beside them.
class TLayoutWidths {
public:
    // The second line is measured once, as the wider of the two fixed lines, since every header is
    // tested against it; titles are measured maze by maze. The measure is kept by reference and
    // has to outlive this object.
    explicit TLayoutWidths(const TTextMeasure& measure)
        : fMeasure(measure),
          fSecondLine(std::max(measure.Width(NameLine, sheet::NameSize, false),
                               measure.Width(LongestWayLine, sheet::NameSize, false))) {}

    // Whether the title (on a solution "Lösung: " and the title) and the name line fit beside
    // each other in the slot.
    bool HeaderInOneLine(const TSheetRect& area, double textScale, const std::string& title,
                         bool solutions) const {
        const std::string shown =
            (solutions ? std::string(SolutionPrefix) : std::string()) + SheetTitle(title);
        // Widths are measured at full size and scaled as a sum, so the space between the title and
        // the second line shrinks with the print.
        return (fMeasure.Width(shown, sheet::TitleSize, true) + sheet::HeaderSpace + fSecondLine) *
                   textScale <=
               area.width;
    }

private:
    const TTextMeasure& fMeasure;
    double fSecondLine;
};

double HeaderHeight(bool inOneLine) {
    return sheet::TitleSize * sheet::LineFactor +
           (inOneLine ? 0 : sheet::NameSize * sheet::LineFactor) + sheet::HeaderGap;
}

// The maze's place in its slot: as large as it fits with square cells, centred across, below
// the title and the name line.
TWorksheetSlot PlaceInSlot(const TSheetRect& area, std::pair<std::int32_t, std::int32_t> dimensions,
                           double textScale, bool headerInOneLine) {
    TWorksheetSlot slot;
    slot.area = area;
    slot.textScale = textScale;
    slot.headerInOneLine = headerInOneLine;
    const double side = sheet::LabelRoom * textScale;
    const double header = HeaderHeight(headerInOneLine) * textScale;
    const double footer = sheet::FooterHeight * textScale;
    const TSheetRect room{area.left + side, area.top + header, area.width - side - side,
                          area.height - footer - header};
    // Dimensions are the highest indices, counted from 0, so there is one more row and one more
    // column than they say.
    const double rows = dimensions.first + 1;
    const double cols = dimensions.second + 1;
    // In a slot too small for header, footer and labels the room turns negative; the cell is then
    // 0 and the board has no extent, rather than a negative one.
    slot.cell = std::max(0.0, std::min(room.width / cols, room.height / rows));
    const double width = slot.cell * cols;
    slot.board = {room.left + (room.width - width) / 2, room.top, width, slot.cell * rows};
    return slot;
}

// Both the trial layouts in SmallestCell and the final one in MakeWorksheet go through here, so
// the cell size a page is chosen by is the one it gets. It asks only for the maze's dimensions and
// title, which a class set gives without generating a maze.
TWorksheetSlot PlaceMaze(const TLayoutWidths& widths, const TSheetRect& area,
                         const TWorksheetMazes& mazes, std::size_t k, std::int32_t perPage,
                         bool solutions) {
    const double textScale = TextScaleOf(perPage);
    return PlaceInSlot(area, mazes.Dimensions(k), textScale,
                       widths.HeaderInOneLine(area, textScale, mazes.Title(k), solutions));
}

// The smallest cell of the mazes, each in the first slot of a page of perPage.
double SmallestCell(const TLayoutWidths& widths, const TWorksheetMazes& mazes,
                    const TWorksheetOptions& options, TPaper paper, std::int32_t perPage) {
    // The first slot stands for all, as the slots of a page differ only in position. Without mazes
    // the result stays infinite.
    const TSheetRect area = SlotAreas(paper, perPage).front();
    double smallest = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k < mazes.size(); ++k) {
        smallest =
            std::min(smallest, PlaceMaze(widths, area, mazes, k, perPage, options.solutions).cell);
    }
    return smallest;
}

// A chosen number is taken as it is, even if the cells get tiny. Otherwise 4 is tried before 2,
// and the first whose smallest cell reaches SmallestAutoCell wins, so one large maze lowers the
// number for the whole sheet; 1 is the fallback whatever its cell size.
std::int32_t ChosenPerPage(const TLayoutWidths& widths, const TWorksheetMazes& mazes,
                           const TWorksheetOptions& options, TPaper paper) {
    if (options.perPage > 0) {
        return options.perPage;
    }
    // More mazes to a page than there are mazes would only make them smaller.
    const std::size_t count = std::max<std::size_t>(mazes.size(), 1);
    for (const std::int32_t perPage : {4, 2}) {
        // A number is passed over when half as many places already hold all the mazes: with two
        // mazes 4 is skipped and 2 tried, with three 4 is tried, with one or none both are
        // skipped.
        if (static_cast<std::size_t>(perPage / 2) >= count) {
            continue;
        }
        if (SmallestCell(widths, mazes, options, paper, perPage) >= sheet::SmallestAutoCell) {
            return perPage;
        }
    }
    return 1;
}

} // namespace

std::size_t TWorksheet::SlotCount() const {
    return options.solutions ? 2 * mazes.size() : mazes.size();
}

// The order matters: the number per page is settled on upright paper first, then a maze alone on
// its page may turn the paper, and only then are the slots computed from the final paper and
// number.
TWorksheet MakeWorksheet(TWorksheetMazes mazes, const TWorksheetOptions& options,
                         const TTextMeasure& measure) {
    TWorksheet sheet;
    sheet.options = options;
    sheet.paper =
        PaperIsTurnedByChoice(options.paper) ? options.paper : UprightPaper(options.paper);
    const TLayoutWidths widths(measure);
    sheet.perPage = ChosenPerPage(widths, mazes, options, sheet.paper);
    // Only paper without a chosen way round is turned, and only for strictly larger cells, so a
    // tie stays upright. A maze of 21 x 31 cells gets about 5.1 mm on upright A4 and more than 7.6
    // mm on its side, so it turns. Because the smallest cell decides, all pages of a sheet lie the
    // same way.
    if (!PaperIsTurnedByChoice(options.paper) && sheet.perPage == 1 &&
        SmallestCell(widths, mazes, options, PaperOnItsSide(options.paper), 1) >
            SmallestCell(widths, mazes, options, sheet.paper, 1)) {
        sheet.paper = PaperOnItsSide(options.paper);
    }
    // Moved only now, since the choices above still read the parameter; from here on the mazes are
    // reached through the sheet.
    sheet.mazes = std::move(mazes);
    const std::vector<TSheetRect> areas = SlotAreas(sheet.paper, sheet.perPage);
    for (const bool solution : {false, true}) {
        if (solution && !options.solutions) {
            break;
        }
        for (std::size_t maze = 0; maze < sheet.mazes.size(); ++maze) {
            // The index starts again at 0 for the solutions, so they begin on a fresh page. Five
            // mazes at four to a page give pages of 4 and 1, then solution pages of 4 and 1.
            const std::size_t place = maze % areas.size();
            if (place == 0) {
                sheet.pages.emplace_back();
            }
            // The sheet's option is passed, not whether this slot is a solution: the header is
            // tested with the longer solution title on both passes, so a maze has the same size
            // and place on its own page and on its solution's.
            TWorksheetSlot slot = PlaceMaze(widths, areas[place], sheet.mazes, maze, sheet.perPage,
                                            options.solutions);
            slot.maze = maze;
            slot.solution = solution;
            sheet.pages.back().push_back(slot);
        }
    }
    return sheet;
}

std::optional<TBoard> ShortestWayBoard(const TBoard& board, TSearchStats* stats) {
    const TTrace trace =
        RunLabSearch(board, board.HasCosts() ? TLabAlgorithm::Dijkstra : TLabAlgorithm::Bfs, 1);
    // Filled before the test for a way, so the caller gets the statistics of a failed search too.
    if (stats != nullptr) {
        *stats = trace.stats;
    }
    if (!trace.stats.reached) {
        return std::nullopt;
    }
    // The way is read off the last board of the trace. Only its visited cells are carried over to
    // a copy of the maze with its marks cleared, so other marks the search leaves behind do not
    // show on the solution.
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

// Works on the bytes of UTF-8. A tab becomes one space; the two bytes C2 85 become one space as
// well. C2 A0, the no-break space, is kept, and so is "Ö", C3 96, whose second byte counts as a
// control character only after C2.
std::string SheetTitle(std::string_view title) {
    std::string shown;
    shown.reserve(title.size());
    for (std::size_t i = 0; i < title.size(); ++i) {
        // Where char is signed, bytes from 0x80 on would be negative and the comparisons below
        // would go wrong.
        const auto byte = static_cast<unsigned char>(title[i]);
        const bool c0 = byte < 0x20 || byte == 0x7F;
        // U+0080 to U+009F, the second control block, as UTF-8.
        const bool c1 = byte == 0xC2 && i + 1 < title.size() &&
                        static_cast<unsigned char>(title[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(title[i + 1]) <= 0x9F;
        if (c0 || c1) {
            shown += ' ';
            // Skips the second byte of the pair, which would otherwise be copied as a stray
            // continuation byte.
            i += c1 ? 1 : 0;
        } else {
            shown += title[i];
        }
    }
    return shown;
}

namespace {

// Where a set's number begins at the title's end ("… – Nr. 12", or "Nr. 12" alone), else npos.
std::size_t NumberAtTheEnd(std::string_view title) {
    std::size_t digits = title.size();
    while (digits > 0 && title[digits - 1] >= '0' && title[digits - 1] <= '9') {
        --digits;
    }
    if (digits == title.size() || digits < SetNumberWord.size() ||
        title.substr(digits - SetNumberWord.size(), SetNumberWord.size()) != SetNumberWord) {
        return std::string_view::npos;
    }
    const std::size_t number = digits - SetNumberWord.size();
    if (number >= SetNumberDash.size() &&
        title.substr(number - SetNumberDash.size(), SetNumberDash.size()) == SetNumberDash) {
        return number - SetNumberDash.size();
    }
    return number == 0 ? 0 : std::string_view::npos;
}

// The first `length` bytes, shortened to the last whole UTF-8 character in them.
std::string_view WholeCharacters(std::string_view text, std::size_t length) {
    while (length > 0 && length < text.size() &&
           (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
        --length;
    }
    return text.substr(0, length);
}

} // namespace

std::string FittedTitle(std::string_view title, double width, double size,
                        const TTextMeasure& measure) {
    const std::size_t numberAt = NumberAtTheEnd(title);
    const std::string_view tail =
        numberAt == std::string_view::npos ? std::string_view() : title.substr(numberAt);
    const std::string_view head = title.substr(0, title.size() - tail.size());
    if (head.empty() || measure.Width(title, size, true) <= width) {
        return std::string(title);
    }
    const auto shortened = [&](std::size_t length) {
        std::string_view kept = WholeCharacters(head, length);
        while (!kept.empty() && kept.back() == ' ') {
            kept.remove_suffix(1);
        }
        return std::string(kept) + "…" + std::string(tail);
    };
    // The longest start of the head that fits with the ellipsis and the number, found by
    // halving: a title may be as long as a line of the command line.
    std::size_t fits = 0;
    std::size_t tooLong = head.size();
    while (tooLong - fits > 1) {
        const std::size_t middle = fits + (tooLong - fits) / 2;
        if (measure.Width(shortened(middle), size, true) <= width) {
            fits = middle;
        } else {
            tooLong = middle;
        }
    }
    return shortened(fits);
}

TSlotContent SlotContent(const TWorksheet& sheet, const TWorksheetSlot& slot) {
    // A copy of its own, for a class set a maze generated by this call; its board is given away at
    // the end, so everything that reads the board has to come before that.
    TWorksheetMaze maze = sheet.mazes[slot.maze];
    TSlotContent content;
    content.title =
        (slot.solution ? std::string(SolutionPrefix) : std::string()) + SheetTitle(maze.title);
    if (!slot.solution) {
        content.secondLine = NameLine;
    } else {
        TSearchStats stats;
        // The search runs here, once for each solution slot painted, and not while the sheet is
        // laid out. On a board without costs that has a way, the second line stays empty.
        content.way = ShortestWayBoard(maze.board, &stats);
        if (!content.way) {
            content.secondLine = "Kein Weg führt vom Start zum Ziel.";
        } else if (maze.board.HasCosts()) {
            content.secondLine = "Der günstigste Weg: " + std::to_string(stats.wayLength) +
                                 " Felder, er kostet " + std::to_string(stats.wayCost) + ".";
        }
    }
    content.smallPrint = std::to_string(maze.board.MaxRow() + 1) + " × " +
                         std::to_string(maze.board.MaxCol() + 1) + " Felder";
    if (!maze.origin.caption.empty()) {
        content.smallPrint += " · " + maze.origin.caption;
    }
    if (slot.solution && !maze.origin.command.empty()) {
        content.smallPrint += "\n" + maze.origin.command;
    }
    content.board = std::move(maze.board);
    return content;
}

// Sweeps the rows from top to bottom and keeps the runs that still grow. A run goes on only if the
// next row has one with the same first and last column, so the rectangles never overlap. With
// columns 0 to 1 set in rows 0 and 1 and column 0 alone in row 2, the result is a rectangle two
// cells wide and two high and one of a single cell below it.
std::vector<TSheetRect> CellRects(const TBoard& board, double left, double top, double cell,
                                  TCellState state) {
    struct TRun {
        std::int32_t first;
        std::int32_t last;
        std::int32_t top;
    };
    std::vector<TSheetRect> rects;
    // The bottom is the first row no longer covered: a run from row 0 finished at row 2 is two
    // cells high.
    const auto finish = [&](const TRun& run, std::int32_t bottom) {
        rects.push_back({left + run.first * cell, top + run.top * cell,
                         (run.last - run.first + 1) * cell, (bottom - run.top) * cell});
    };
    std::vector<TRun> open; // runs of the row above, still growing downwards
    std::vector<TRun> next;
    const std::span<const TCellState> cells = board.Cells();
    const std::int32_t width = board.Width();
    for (std::int32_t row = 0; row <= board.MaxRow(); ++row) {
        next.clear();
        // Both lists of runs are sorted by column, so one index moving to the right is enough to
        // match them.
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
                // Copied with its old top row, which is what makes the rectangle grow downwards.
                next.push_back(open[above]);
                ++above;
            } else {
                next.push_back({col, last, row});
            }
            col = last + 1;
        }
        // What is left lies right of this row's last run, or overlaps a run without matching it;
        // either way it ends above this row.
        for (; above < open.size(); ++above) {
            finish(open[above], row);
        }
        std::swap(open, next);
    }
    // Runs that reach the last row have no row below to finish them.
    for (const TRun& run : open) {
        finish(run, board.MaxRow() + 1);
    }
    return rects;
}

std::vector<TSheetLine> WayLine(const TBoard& way, double left, double top, double cell) {
    // Cells outside the board count as off the way, so the tests below may look one step past any
    // edge.
    const auto onWay = [&](std::int32_t row, std::int32_t col) {
        return row >= 0 && col >= 0 && row <= way.MaxRow() && col <= way.MaxCol() &&
               way(row, col) == cellVisited;
    };
    // Takes row and column but gives x and y: columns become x, rows y. The half cell leads to the
    // centres.
    const auto line = [&](std::int32_t row, std::int32_t col, std::int32_t lastRow,
                          std::int32_t lastCol) {
        return TSheetLine{left + (col + 0.5) * cell, top + (row + 0.5) * cell,
                          left + (lastCol + 0.5) * cell, top + (lastRow + 0.5) * cell};
    };
    std::vector<TSheetLine> runs;
    for (std::int32_t row = 0; row <= way.MaxRow(); ++row) {
        for (std::int32_t col = 0; col <= way.MaxCol(); ++col) {
            if (!onWay(row, col)) {
                continue;
            }
            // A run is drawn from its first cell only, the one with no way cell before it. A
            // corner belongs to a run along its row and to one down its column, so the lines meet
            // at its centre: cells (0,0), (0,1) and (1,1) of 4 mm give (2,2) to (6,2) and (6,2) to
            // (6,6), measured from the board's corner.
            if (!onWay(row, col - 1) && onWay(row, col + 1)) {
                std::int32_t last = col + 1;
                while (onWay(row, last + 1)) {
                    ++last;
                }
                runs.push_back(line(row, col, row, last));
            }
            if (!onWay(row - 1, col) && onWay(row + 1, col)) {
                std::int32_t last = row + 1;
                while (onWay(last + 1, col)) {
                    ++last;
                }
                runs.push_back(line(row, col, last, col));
            }
            // A cell without neighbours on the way starts neither kind of run and would vanish, so
            // it gets a line of no length.
            if (!onWay(row, col - 1) && !onWay(row, col + 1) && !onWay(row - 1, col) &&
                !onWay(row + 1, col)) {
                runs.push_back(line(row, col, row, col));
            }
        }
    }
    return runs;
}

} // namespace gangflur
