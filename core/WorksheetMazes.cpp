// What goes onto a worksheet: the paper, and the mazes with their titles and how to make a
// generated one again.
#include "core/WorksheetMazes.h"

#include <algorithm>
#include <utility>

#include "core/Errors.h"
#include "core/FileNames.h"
#include "core/NamedValues.h"
#include "core/Terrain.h"

namespace gangflur {

namespace {

// In the order of TPaper.
constexpr TNamedValue<TPaper> Papers[] = {
    {TPaper::A4, "a4", "A4"},
    {TPaper::A4Portrait, "a4-portrait", "A4 hoch"},
    {TPaper::A4Landscape, "a4-landscape", "A4 quer"},
    {TPaper::Letter, "letter", "US Letter"},
    {TPaper::LetterPortrait, "letter-portrait", "US Letter hoch"},
    {TPaper::LetterLandscape, "letter-landscape", "US Letter quer"},
};

// Every value not listed here is treated as A4 by the functions below, so a new paper size needs
// more than a new entry in the table.
bool IsLetter(TPaper paper) {
    return paper == TPaper::Letter || paper == TPaper::LetterPortrait ||
           paper == TPaper::LetterLandscape;
}

} // namespace

std::string_view PaperId(TPaper paper) {
    return EntryOf(Papers, paper).id;
}

std::optional<TPaper> PaperFromId(std::string_view id) {
    return ValueOfId(Papers, id);
}

std::string_view PaperName(TPaper paper) {
    return EntryOf(Papers, paper).name;
}

std::optional<TSheetFormat> SheetFormatOfName(std::string_view name) {
    const std::string extension = LowerExtensionOf(name);
    // The extensions stand here in small letters and without the dot, the form in which they are
    // compared.
    constexpr std::pair<std::string_view, TSheetFormat> Formats[] = {
        {"pdf", TSheetFormat::Pdf}, {"svg", TSheetFormat::Svg}, {"png", TSheetFormat::Png}};
    for (const auto& [known, format] : Formats) {
        if (extension == known) {
            return format;
        }
    }
    return std::nullopt;
}

// The sentence is left open until the end: a hint is joined with a semicolon, and the full stop
// follows in either case.
std::string UnknownSheetExtensionText(std::string_view shownName, std::string_view hint) {
    std::string text = "Unbekannte Endung von „" + std::string(shownName) +
                       "“: ein Arbeitsblatt wird als .pdf oder .svg geschrieben, das Brett als "
                       "Bild .png";
    if (!hint.empty()) {
        text += "; ";
        text += hint;
    }
    return text + ".";
}

// The two papers named here leave the choice to MakeWorksheet, which starts with UprightPaper and
// may change to PaperOnItsSide.
bool PaperIsTurnedByChoice(TPaper paper) {
    return paper != TPaper::A4 && paper != TPaper::Letter;
}

TPaper UprightPaper(TPaper paper) {
    return IsLetter(paper) ? TPaper::LetterPortrait : TPaper::A4Portrait;
}

TPaper PaperOnItsSide(TPaper paper) {
    return IsLetter(paper) ? TPaper::LetterLandscape : TPaper::A4Landscape;
}

TPaperSize PaperSize(TPaper paper) {
    // Each size is written down once, upright, and swapped for paper on its side: A4 gives 210 x
    // 297 mm, or 297 x 210 mm.
    const TPaperSize upright = IsLetter(paper) ? TPaperSize{215.9, 279.4} : TPaperSize{210, 297};
    if (paper == TPaper::A4Landscape || paper == TPaper::LetterLandscape) {
        return {upright.height, upright.width};
    }
    return upright;
}

// The size in the command is the highest row and column, not the number of cells: a maze printed
// as 21 × 31 Felder has "--size 20x30". The seeds have to be those of this one maze, not the first
// ones of its set.
TMazeOrigin GeneratedOrigin(TMazeGenerator generator, std::uint32_t seed, std::int32_t maxRow,
                            std::int32_t maxCol, std::optional<std::uint32_t> terrainSeed) {
    // Appended piece by piece: GCC 12 warns falsely of overlapping copies in a chain of "+".
    TMazeOrigin origin{PerfectMazeCaption(generator, seed), "gangflur --generate "};
    origin.command += GeneratorId(generator);
    origin.command += " --seed " + std::to_string(seed);
    origin.command += " --size " + std::to_string(maxRow) + "x" + std::to_string(maxCol);
    if (terrainSeed) {
        origin.command += " --terrain " + std::to_string(*terrainSeed);
    }
    return origin;
}

TWorksheetMazes::TWorksheetMazes(std::vector<TWorksheetMaze> mazes) : fHeld(std::move(mazes)) {}

TWorksheetMazes TWorksheetMazes::ClassSet(TMazeGenerator generator, std::uint32_t firstSeed,
                                          std::int32_t maxRow, std::int32_t maxCol,
                                          std::int32_t count, const std::string& title,
                                          std::optional<std::uint32_t> terrainSeed) {
    TWorksheetMazes mazes;
    // A negative count becomes 0, since size() turns it into an unsigned number, where -1 would be
    // a huge set.
    mazes.fClassSet =
        TClassSet{generator, firstSeed, maxRow, maxCol, std::max(count, 0), title, terrainSeed};
    return mazes;
}

// Whether fClassSet is set decides, here and in the other methods, which of the two sources
// counts; for a class set fHeld stays empty.
std::size_t TWorksheetMazes::size() const {
    return fClassSet ? static_cast<std::size_t>(fClassSet->count) : fHeld.size();
}

// The maze is returned by value, so a caller such as SlotContent may move the board out without
// touching a held maze. For a class set each call generates the maze again; use Dimensions or
// Title where the board is not needed.
TWorksheetMaze TWorksheetMazes::operator[](std::size_t k) const {
    if (k >= size()) {
        throw ERangeError();
    }
    if (!fClassSet) {
        return fHeld[k];
    }
    const TClassSet& set = *fClassSet;
    // Seeds after 4294967295 go on from 0.
    const std::uint32_t seed = set.firstSeed + static_cast<std::uint32_t>(k);
    TBoard board = GeneratePerfectMaze(set.generator, set.maxRow, set.maxCol, seed);
    std::optional<std::uint32_t> terrain;
    if (set.terrainSeed) {
        // Counts up in step with the maze's seed and wraps in the same way: a set with first seed
        // 7 and terrain seed 3 makes its third maze, k = 2, from seeds 9 and 5.
        terrain = *set.terrainSeed + static_cast<std::uint32_t>(k);
        LayTerrain(board, *terrain);
    }
    // The origin gets the seeds of this maze, so its command names this maze alone and not the
    // set.
    return {std::move(board), Title(k),
            GeneratedOrigin(set.generator, seed, set.maxRow, set.maxCol, terrain)};
}

// The layout asks this several times for each maze while it tries papers and numbers per page, so
// it must stay cheap. The values are the highest indices, one less than the counts.
std::pair<std::int32_t, std::int32_t> TWorksheetMazes::Dimensions(std::size_t k) const {
    if (k >= size()) {
        throw ERangeError();
    }
    if (fClassSet) {
        return {fClassSet->maxRow, fClassSet->maxCol};
    }
    return {fHeld[k].board.MaxRow(), fHeld[k].board.MaxCol()};
}

std::string TWorksheetMazes::Title(std::size_t k) const {
    if (k >= size()) {
        throw ERangeError();
    }
    if (!fClassSet) {
        return fHeld[k].title;
    }
    if (fClassSet->count == 1) {
        return fClassSet->title;
    }
    // A set without a title is numbered alone.
    const std::string& title = fClassSet->title;
    std::string numbered = title.find_first_not_of(' ') == std::string::npos
                               ? std::string()
                               : title + std::string(SetNumberDash);
    numbered += SetNumberWord;
    numbered += std::to_string(k + 1);
    return numbered;
}

std::string TWorksheetMazes::SetTitle() const {
    if (fClassSet) {
        return fClassSet->title;
    }
    // Without any maze there is no first one to ask, so the title is empty.
    return fHeld.empty() ? std::string() : fHeld.front().title;
}

TWorksheetMazes ClassSetMazes(TMazeGenerator generator, std::uint32_t firstSeed,
                              std::int32_t maxRow, std::int32_t maxCol, std::int32_t count,
                              const std::string& title, std::optional<std::uint32_t> terrainSeed) {
    return TWorksheetMazes::ClassSet(generator, firstSeed, maxRow, maxCol, count, title,
                                     terrainSeed);
}

} // namespace gangflur
