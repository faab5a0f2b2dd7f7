// What goes onto a worksheet: the paper, and the mazes with their titles and how to make a
// generated one again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Board.h"
#include "core/PerfectMaze.h"

namespace gangflur {

enum class TPaper : std::uint8_t { A4, A4Landscape, Letter };
inline constexpr TPaper AllPapers[] = {TPaper::A4, TPaper::A4Landscape, TPaper::Letter};

// "a4", "a4-landscape", "letter", as the command line names them.
std::string_view PaperId(TPaper paper);
std::optional<TPaper> PaperFromId(std::string_view id);
// "A4 hoch", "A4 quer", "US Letter", for the dialog.
std::string_view PaperName(TPaper paper);

// What a worksheet is written as: by the file name's extension, in small or capital letters.
enum class TSheetFormat : std::uint8_t { Pdf, Svg, Png };
std::optional<TSheetFormat> SheetFormatOfName(std::string_view name);

struct TPaperSize {
    double width;  // mm, as the sheet lies
    double height; // mm
};
TPaperSize PaperSize(TPaper paper);

// One maze of a worksheet.
struct TWorksheetMaze {
    TBoard board{0, 0};
    std::string title;  // "Labyrinth 3"
    std::string origin; // how to make it again, for a generated maze; "" for any other
};

// "Irrgarten Prim, Startwert 7" and, on a line of its own, "gangflur --generate prim --seed 7
// --size 20x30".
std::string GeneratedOrigin(TMazeGenerator generator, std::uint32_t seed, std::int32_t maxRow,
                            std::int32_t maxCol);

// A class set: `count` perfect mazes of the seeds first, first + 1, ... (after 4294967295 on
// from 0), titled "TITLE 1", "TITLE 2", ... (a set of one: "TITLE").
std::vector<TWorksheetMaze> ClassSetMazes(TMazeGenerator generator, std::uint32_t firstSeed,
                                          std::int32_t maxRow, std::int32_t maxCol,
                                          std::int32_t count, const std::string& title);

} // namespace gangflur
