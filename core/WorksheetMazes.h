// What goes onto a worksheet: the paper, and the mazes with their titles and how to make a
// generated one again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Board.h"
#include "core/PerfectMaze.h"

namespace gangflur {

// A sheet's paper: A4 or Letter, upright, on its side, or as the mazes fit it best (a maze
// alone on its page lies as it gets the larger cells).
enum class TPaper : std::uint8_t {
    A4,
    A4Portrait,
    A4Landscape,
    Letter,
    LetterPortrait,
    LetterLandscape
};
inline constexpr TPaper AllPapers[] = {
    TPaper::A4,     TPaper::A4Portrait,     TPaper::A4Landscape,
    TPaper::Letter, TPaper::LetterPortrait, TPaper::LetterLandscape};

// "a4", "a4-portrait", "a4-landscape", "letter", ..., as the command line names them.
std::string_view PaperId(TPaper paper);
std::optional<TPaper> PaperFromId(std::string_view id);
// "A4", "A4 hoch", "A4 quer", "US Letter", ..., for the dialog.
std::string_view PaperName(TPaper paper);
// Whether the paper's way round is chosen (upright or on its side), and the paper of the same
// size upright and on its side.
bool PaperIsTurnedByChoice(TPaper paper);
TPaper UprightPaper(TPaper paper);
TPaper PaperOnItsSide(TPaper paper);

// What a worksheet is written as: by the file name's extension, in small or capital letters.
enum class TSheetFormat : std::uint8_t { Pdf, Svg, Png };
std::optional<TSheetFormat> SheetFormatOfName(std::string_view name);
// What the user is told of a name that has none of the formats' extensions, shown as given,
// with a hint of what else the name may be for (no full stop).
std::string UnknownSheetExtensionText(std::string_view shownName, std::string_view hint = {});

struct TPaperSize {
    double width;  // mm, as the sheet lies
    double height; // mm
};
// The size as the paper lies; a paper whose way round is not chosen yet, upright.
TPaperSize PaperSize(TPaper paper);

// Where a generated maze comes from; both empty for any other maze.
struct TMazeOrigin {
    std::string caption; // "Irrgarten Prim, Startwert 7", for every page
    // "gangflur --generate prim --seed 7 --size 20x30", with " --terrain N" where terrain of
    // that seed lies on it: for the teacher, on the solution's page, since it remakes the
    // solution too.
    std::string command;

    bool operator==(const TMazeOrigin&) const = default;
};

// One maze of a worksheet.
struct TWorksheetMaze {
    TBoard board{0, 0};
    std::string title; // "Labyrinth – Nr. 3"
    TMazeOrigin origin;
};

TMazeOrigin GeneratedOrigin(TMazeGenerator generator, std::uint32_t seed, std::int32_t maxRow,
                            std::int32_t maxCol,
                            std::optional<std::uint32_t> terrainSeed = std::nullopt);

// The most mazes a class set has, in the dialog as on the command line.
inline constexpr std::int32_t MostMazesInASet = 1000;

// How a class set's maze is numbered after its title: "TITLE – Nr. 3", or "Nr. 3" alone.
inline constexpr std::string_view SetNumberDash = " – ";
inline constexpr std::string_view SetNumberWord = "Nr. ";

// The mazes of a worksheet. Mazes given are held; a class set's are made one at a time when
// they are wanted, so that a set of any count takes the memory of one maze.
class TWorksheetMazes {
public:
    TWorksheetMazes() = default;
    TWorksheetMazes(std::vector<TWorksheetMaze> mazes); // NOLINT: implicit, they are the mazes

    // A class set: `count` perfect mazes of the seeds first, first + 1, ... (after 4294967295
    // on from 0), titled "TITLE – Nr. 1", "TITLE – Nr. 2", ... (a set of one: "TITLE"); with a
    // terrain seed
    // each lies under terrain of the seeds terrain, terrain + 1, ...
    static TWorksheetMazes ClassSet(TMazeGenerator generator, std::uint32_t firstSeed,
                                    std::int32_t maxRow, std::int32_t maxCol, std::int32_t count,
                                    const std::string& title,
                                    std::optional<std::uint32_t> terrainSeed = std::nullopt);

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    // The k-th maze, a class set's made anew. Raises the range error beyond the last.
    TWorksheetMaze operator[](std::size_t k) const;
    // The k-th maze's highest row and column, and its title, without making it.
    std::pair<std::int32_t, std::int32_t> Dimensions(std::size_t k) const;
    std::string Title(std::size_t k) const;
    // The title of them all, as a document's: the class set's, or the first maze's.
    std::string SetTitle() const;

private:
    struct TClassSet {
        TMazeGenerator generator;
        std::uint32_t firstSeed;
        std::int32_t maxRow;
        std::int32_t maxCol;
        std::int32_t count;
        std::string title;
        std::optional<std::uint32_t> terrainSeed;
    };
    std::vector<TWorksheetMaze> fHeld;
    std::optional<TClassSet> fClassSet;
};

// TWorksheetMazes::ClassSet, as the command line and the dialog name it.
TWorksheetMazes ClassSetMazes(TMazeGenerator generator, std::uint32_t firstSeed,
                              std::int32_t maxRow, std::int32_t maxCol, std::int32_t count,
                              const std::string& title,
                              std::optional<std::uint32_t> terrainSeed = std::nullopt);

} // namespace gangflur
