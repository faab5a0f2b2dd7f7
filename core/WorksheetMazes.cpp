// What goes onto a worksheet: the paper, and the mazes with their titles and how to make a
// generated one again.
#include "core/WorksheetMazes.h"

#include <utility>

#include "core/FileNames.h"
#include "core/NamedValues.h"

namespace gangflur {

namespace {

// In the order of TPaper.
constexpr TNamedValue<TPaper> Papers[] = {
    {TPaper::A4, "a4", "A4 hoch"},
    {TPaper::A4Landscape, "a4-landscape", "A4 quer"},
    {TPaper::Letter, "letter", "US Letter"},
};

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
    std::string extension(ExtensionOf(name));
    for (char& ch : extension) {
        ch = ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
    }
    constexpr std::pair<std::string_view, TSheetFormat> Formats[] = {
        {"pdf", TSheetFormat::Pdf}, {"svg", TSheetFormat::Svg}, {"png", TSheetFormat::Png}};
    for (const auto& [known, format] : Formats) {
        if (extension == known) {
            return format;
        }
    }
    return std::nullopt;
}

TPaperSize PaperSize(TPaper paper) {
    switch (paper) {
    case TPaper::A4:
        return {210, 297};
    case TPaper::A4Landscape:
        return {297, 210};
    case TPaper::Letter:
        return {215.9, 279.4};
    }
    return {210, 297};
}

std::string GeneratedOrigin(TMazeGenerator generator, std::uint32_t seed, std::int32_t maxRow,
                            std::int32_t maxCol) {
    // Appended piece by piece: GCC 12 warns falsely of overlapping copies in a chain of "+".
    std::string origin = PerfectMazeCaption(generator, seed);
    origin += "\ngangflur --generate ";
    origin += GeneratorId(generator);
    origin += " --seed " + std::to_string(seed);
    origin += " --size " + std::to_string(maxRow) + "x" + std::to_string(maxCol);
    return origin;
}

std::vector<TWorksheetMaze> ClassSetMazes(TMazeGenerator generator, std::uint32_t firstSeed,
                                          std::int32_t maxRow, std::int32_t maxCol,
                                          std::int32_t count, const std::string& title) {
    std::vector<TWorksheetMaze> mazes;
    for (std::int32_t k = 1; k <= count; ++k) {
        const std::uint32_t seed = firstSeed + static_cast<std::uint32_t>(k - 1);
        mazes.push_back({GeneratePerfectMaze(generator, maxRow, maxCol, seed),
                         count == 1 ? title : title + " " + std::to_string(k),
                         GeneratedOrigin(generator, seed, maxRow, maxCol)});
    }
    return mazes;
}

} // namespace gangflur
