// What goes onto a worksheet: the paper, and the mazes with their titles and how to make a
// generated one again.
#include "core/WorksheetMazes.h"

namespace gangflur {

std::string_view PaperId(TPaper paper) {
    switch (paper) {
    case TPaper::A4:
        return "a4";
    case TPaper::A4Landscape:
        return "a4-landscape";
    case TPaper::Letter:
        return "letter";
    }
    return "a4";
}

std::optional<TPaper> PaperFromId(std::string_view id) {
    for (const TPaper paper : AllPapers) {
        if (id == PaperId(paper)) {
            return paper;
        }
    }
    return std::nullopt;
}

std::string_view PaperName(TPaper paper) {
    switch (paper) {
    case TPaper::A4:
        return "A4 hoch";
    case TPaper::A4Landscape:
        return "A4 quer";
    case TPaper::Letter:
        return "US Letter";
    }
    return "A4 hoch";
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
    return PerfectMazeCaption(generator, seed) + "\ngangflur --generate " +
           std::string(GeneratorId(generator)) + " --seed " + std::to_string(seed) +
           " --size " + std::to_string(maxRow) + "x" + std::to_string(maxCol);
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
