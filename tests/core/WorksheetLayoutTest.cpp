// The worksheet's layout without a painter: a measure of fixed widths stands in for the fonts.
#include <gtest/gtest.h>

#include "core/WorksheetLayout.h"

namespace gangflur {
namespace {

// Every character (byte) as wide as a fraction of the print size, bold a little wider.
class TFixedWidths final : public TTextMeasure {
public:
    double Width(std::string_view text, double size, bool bold) const override {
        // "Kurz" at size 10 is 4 * 10 * 0.5 = 20 wide, in bold 24; a letter of two bytes such as
        // "ß" counts twice.
        return static_cast<double>(text.size()) * size * (bold ? 0.6 : 0.5);
    }
};

// maxRow and maxCol are the last indices, so Open(20, 30) has 21 x 31 cells. The origin stays
// empty.
TWorksheetMaze Open(std::int32_t maxRow, std::int32_t maxCol, std::string title) {
    return {TBoard(maxRow, maxCol), std::move(title), {}};
}

TEST(WorksheetLayout, TheHeaderIsOneLineOnlyWhereTitleAndNameLineFit) {
    const TFixedWidths widths;
    // 61 rows by 11 columns make the height the limit, so room lost to the header shows in the
    // board's height. One maze per page puts the short title on page 0 and the long one on page 1.
    const TWorksheet sheet =
        MakeWorksheet(std::vector{Open(60, 10, "Kurz"), Open(60, 10, std::string(40, 'L'))},
                      TWorksheetOptions{.paper = TPaper::A4Portrait, .perPage = 1}, widths);
    ASSERT_EQ(sheet.pages.size(), 2U);
    EXPECT_TRUE(sheet.pages[0][0].headerInOneLine);
    EXPECT_FALSE(sheet.pages[1][0].headerInOneLine);
    // The second line of the header takes room from a maze as tall as the page.
    EXPECT_LT(sheet.pages[1][0].board.height, sheet.pages[0][0].board.height);
}

TEST(WorksheetLayout, SlotsStayInsideTheMarginsAndMazesInsideTheirSlots) {
    const TFixedWidths widths;
    for (const std::int32_t perPage : {1, 2, 4}) {
        const TWorksheet sheet = MakeWorksheet(
            std::vector{Open(20, 30, "A"), Open(20, 30, "B"), Open(20, 30, "C")},
            TWorksheetOptions{.paper = TPaper::A4Landscape, .perPage = perPage, .solutions = true},
            widths);
        const TPaperSize paper = PaperSize(sheet.paper);
        std::size_t slots = 0;
        for (const std::vector<TWorksheetSlot>& page : sheet.pages) {
            // A page may be partly filled: three mazes do not fill pages of two or four.
            EXPECT_LE(page.size(), static_cast<std::size_t>(perPage));
            for (const TWorksheetSlot& slot : page) {
                ++slots;
                // The tolerance of 1e-9 absorbs the rounding of double arithmetic.
                EXPECT_GE(slot.area.left, WorksheetMargin - 1e-9);
                EXPECT_GE(slot.area.top, WorksheetMargin - 1e-9);
                EXPECT_LE(slot.area.Right(), paper.width - WorksheetMargin + 1e-9);
                EXPECT_LE(slot.area.Bottom(), paper.height - WorksheetMargin + 1e-9);
                EXPECT_GE(slot.board.left, slot.area.left);
                EXPECT_LE(slot.board.Bottom(), slot.area.Bottom());
                // The last column index is 30, hence 31 cells across.
                EXPECT_NEAR(slot.board.width, slot.cell * 31, 1e-9);
            }
        }
        // Without this count, a slot left out of the pages would go unnoticed, since the loops
        // check only the slots they meet.
        EXPECT_EQ(slots, sheet.SlotCount()) << perPage;
    }
}

TEST(WorksheetLayout, ATitleLosesItsControlCharactersAndKeepsEverythingElse) {
    EXPECT_EQ(SheetTitle("Klasse\t5a\n& <5b>"), "Klasse 5a & <5b>");
    // C2 85 is a single control character in UTF-8 and becomes one space, not one per byte. The
    // literals are split because a hex escape would otherwise swallow the following "b" or "c" as
    // further digits.
    EXPECT_EQ(SheetTitle("a\x7F"
                         "b\xC2\x85"
                         "c"),
              "a b c");
    // The no-break space C2 A0 shares its first byte with the control character above but must
    // survive, so the lead byte alone cannot decide.
    EXPECT_EQ(SheetTitle("Größe – Nr. 3 \xC2\xA0!"), "Größe – Nr. 3 \xC2\xA0!");
}

TEST(WorksheetLayout, ATitleTooLongForItsSlotIsShortenedAndKeepsItsNumber) {
    // Each byte of a bold title at size 10 is 6 mm wide, "…" (3 bytes) 18 mm.
    const TFixedWidths widths;
    struct TCase {
        const char* title;
        double width;
        const char* fitted;
    };
    for (const TCase& row : {
             TCase{"Kurz", 24, "Kurz"},
             TCase{"Ein langer Titel", 66, "Ein lang…"},
             // The space before the ellipsis goes with the cut.
             TCase{"Ein langer Titel", 40, "Ein…"},
             TCase{"Klasse 5b Irrgarten – Nr. 12", 125, "Klasse… – Nr. 12"},
             TCase{"Lösung: Klasse 5b – Nr. 3", 147, "Lösung: Kl… – Nr. 3"},
             // No room for any of the title: the number still shows.
             TCase{"Klasse 5b – Nr. 3", 10, "… – Nr. 3"},
             // A set without a title is its number alone, kept however narrow the slot.
             TCase{"Nr. 7", 10, "Nr. 7"},
             // A user's title that only ends in digits has no number to keep.
             TCase{"Raum 101 und 102", 60, "Raum 10…"},
             // Cut between whole characters: "Ä" is two bytes.
             TCase{"ÄÄÄÄÄÄ", 48, "ÄÄ…"},
         }) {
        const std::string fitted = FittedTitle(row.title, row.width, 10, widths);
        EXPECT_EQ(fitted, row.fitted) << row.title << " in " << row.width << " mm";
        if (fitted != row.title && fitted.front() != '\xE2') {
            EXPECT_LE(widths.Width(fitted, 10, true), row.width) << row.title;
        }
    }
}

TEST(WorksheetLayout, ASlotSaysWhatItShows) {
    const TFixedWidths widths;
    TBoard walled(2, 2);
    // A full wall across row 1 cuts the start (0, 0) off from the target (2, 2).
    for (std::int32_t col = 0; col <= 2; ++col) {
        walled(1, col) = cellWall;
    }
    TWorksheetMaze generated = Open(2, 2, "Prim");
    generated.origin = {"Irrgarten Prim, Startwert 7", "gangflur --generate prim --seed 7"};
    // Both mazes fit on one page of four, so page 0 holds the pupils' slots and page 1 the
    // solutions in the same order.
    const TWorksheet sheet =
        MakeWorksheet(std::vector{generated, TWorksheetMaze{walled, "Zu", {}}},
                      TWorksheetOptions{.perPage = 4, .solutions = true}, widths);
    const TSlotContent pupils = SlotContent(sheet, sheet.pages[0][0]);
    EXPECT_EQ(pupils.title, "Prim");
    EXPECT_EQ(pupils.secondLine, "Name: ____________________   Datum: ____________");
    // The pupils' small print carries only the first part of the origin; the solution adds the
    // command on a second line.
    EXPECT_EQ(pupils.smallPrint, "3 × 3 Felder · Irrgarten Prim, Startwert 7");
    EXPECT_FALSE(pupils.way.has_value());

    const TSlotContent solution = SlotContent(sheet, sheet.pages[1][0]);
    EXPECT_EQ(solution.title, "Lösung: Prim");
    EXPECT_EQ(solution.secondLine, "");
    EXPECT_EQ(solution.smallPrint,
              "3 × 3 Felder · Irrgarten Prim, Startwert 7\ngangflur --generate prim --seed 7");
    // ASSERT rather than EXPECT, as the lines below dereference the optional.
    ASSERT_TRUE(solution.way.has_value());
    EXPECT_EQ((*solution.way)(0, 0), cellVisited);
    EXPECT_EQ((*solution.way)(2, 2), cellVisited);

    // A solution slot without a way says so in its second line and leaves the way empty.
    const TSlotContent unreachable = SlotContent(sheet, sheet.pages[1][1]);
    EXPECT_EQ(unreachable.secondLine, "Kein Weg führt vom Start zum Ziel.");
    EXPECT_FALSE(unreachable.way.has_value());
}

TEST(WorksheetLayout, TheCheapestWayTellsItsCost) {
    const TFixedWidths widths;
    TBoard board(0, 2);
    // The start cell is not paid for: entering (0, 1) costs 5 and (0, 2) costs 1, together 6.
    board.SetCost(0, 1, 5);
    const TWorksheet sheet = MakeWorksheet(std::vector{TWorksheetMaze{board, "Kosten", {}}},
                                           TWorksheetOptions{.solutions = true}, widths);
    EXPECT_EQ(SlotContent(sheet, sheet.pages[1][0]).secondLine,
              "Der günstigste Weg: 3 Felder, er kostet 6.");
}

TEST(WorksheetLayout, CellRectsCoverEveryCellOfTheStateOnce) {
    TBoard board(3, 3);
    // The first four cells form a 2 x 2 block, the last two a run in row 3.
    for (const auto& [row, col] : {std::pair{0, 0}, {0, 1}, {1, 0}, {1, 1}, {3, 2}, {3, 3}}) {
        board(row, col) = cellWall;
    }
    const std::vector<TSheetRect> rects = CellRects(board, 10, 20, 2, cellWall);
    ASSERT_EQ(rects.size(), 2U);
    EXPECT_EQ(rects[0], (TSheetRect{10, 20, 4, 4}));
    // With the origin at (10, 20) and cells of 2, the run from column 2 in row 3 starts at 10 + 2
    // * 2 = 14 and 20 + 3 * 2 = 26.
    EXPECT_EQ(rects[1], (TSheetRect{14, 26, 4, 2}));
}

TEST(WorksheetLayout, TheWayLineRunsThroughTheCentresOfItsCells) {
    TBoard way(2, 2);
    for (const auto& [row, col] : {std::pair{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}) {
        way(row, col) = cellVisited;
    }
    const std::vector<TSheetLine> lines = WayLine(way, 0, 0, 2);
    // Five cells with one bend give two lines, one per straight run. Centres lie at index * 2 + 1,
    // so indices 0 to 2 span 1 to 5.
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_DOUBLE_EQ(lines[0].x1, 1);
    EXPECT_DOUBLE_EQ(lines[0].x2, 5);
    EXPECT_DOUBLE_EQ(lines[1].y1, 1);
    EXPECT_DOUBLE_EQ(lines[1].y2, 5);
    TBoard single(0, 0);
    single(0, 0) = cellVisited;
    // A way of one cell still yields a line, with both ends at the same x, instead of an empty
    // list.
    const std::vector<TSheetLine> dot = WayLine(single, 0, 0, 2);
    ASSERT_EQ(dot.size(), 1U);
    EXPECT_DOUBLE_EQ(dot[0].x1, dot[0].x2);
}

// A set's mazes are numbered after its title, a set of one has the title alone; the document
// is titled as the set.
TEST(WorksheetLayout, ASetsMazesAreNumberedAfterItsTitle) {
    struct TCase {
        const char* title;
        std::int32_t count;
        const char* second; // the second maze's title, or the only one's
    };
    for (const TCase& row :
         {TCase{"Irrgarten für die 7b", 3, "Irrgarten für die 7b – Nr. 2"},
          TCase{"Nur einer", 1, "Nur einer"}, TCase{"", 2, "Nr. 2"}, TCase{"   ", 2, "Nr. 2"}}) {
        const TWorksheetMazes set =
            TWorksheetMazes::ClassSet(TMazeGenerator::Prim, 7, 4, 6, row.count, row.title);
        EXPECT_EQ(set.Title(row.count == 1 ? 0 : 1), row.second) << row.title;
        EXPECT_EQ(set.SetTitle(), row.title);
    }
}

} // namespace
} // namespace gangflur
