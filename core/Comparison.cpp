// The lab's comparison of all its runs on one board, as CSV for spreadsheets and as a table.
#include "core/Comparison.h"

#include <array>

namespace gangflur {

namespace {

constexpr std::array<const char*, 8> Headings = {
    "Algorithmus", "Reihenfolge", "Ziel erreicht", "Felder betreten",
    "Weglänge",    "Schritte",    "Größte Liste",  "Kosten des Weges",
};

// The fields must stay in the order of Headings, since ComparisonTable uses one index for heading,
// field and column width. An algorithm without an order gets an empty string, not a missing field.
std::array<std::string, 8> Fields(const TComparisonRow& row) {
    return {std::string(AlgorithmId(row.algorithm)),
            HasOrder(row.algorithm) ? std::to_string(row.order) : "",
            row.stats.reached ? "ja" : "nein",
            std::to_string(row.stats.cellsEntered),
            std::to_string(row.stats.wayLength),
            std::to_string(row.stats.steps),
            std::to_string(row.stats.largestList),
            std::to_string(row.stats.wayCost)};
}

// Characters, not bytes: the headings hold umlauts.
std::size_t Width(const std::string& text) {
    std::size_t width = 0;
    for (const char ch : text) {
        // In UTF-8 every byte after the first of a character has the form 10xxxxxx and is not
        // counted: "Größte Liste" has 14 bytes but width 12.
        width += (static_cast<unsigned char>(ch) & 0xC0) == 0x80 ? 0 : 1;
    }
    return width;
}

} // namespace

std::string ComparisonCsv(const std::vector<TComparisonRow>& rows) {
    std::string csv = "\xEF\xBB\xBF";
    // Generic because it takes both the headings, which are C strings, and the std::string fields
    // of a run.
    const auto addLine = [&csv](const auto& fields) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // The separator depends on the position, not on the content, so an empty order still
            // keeps its column.
            if (i > 0) {
                csv += ';';
            }
            csv += fields[i];
        }
        csv += "\r\n";
    };
    addLine(Headings);
    for (const TComparisonRow& row : rows) {
        addLine(Fields(row));
    }
    return csv;
}

std::string ComparisonTable(const std::vector<TComparisonRow>& rows) {
    std::array<std::size_t, Headings.size()> widths{};
    for (std::size_t i = 0; i < Headings.size(); ++i) {
        // Starting from the headings keeps every column wide enough for its title, even when there
        // are no runs.
        widths[i] = Width(Headings[i]);
    }
    for (const TComparisonRow& row : rows) {
        const auto fields = Fields(row);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            widths[i] = std::max(widths[i], Width(fields[i]));
        }
    }
    std::string table;
    // The algorithm and "ja"/"nein" stand on the left, the numbers on the right.
    const auto addLine = [&](const auto& fields) {
        std::string line;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const std::string field = fields[i];
            // Each width is the maximum over these same fields, so the unsigned subtraction cannot
            // wrap; a field of width 2 in a column of 13 gets 11 spaces.
            const std::string padding(widths[i] - Width(field), ' ');
            const bool left = i == 0 || i == 2;
            line += (i == 0 ? "" : "  ") + (left ? field + padding : padding + field);
        }
        while (!line.empty() && line.back() == ' ') {
            line.pop_back();
        }
        table += line + "\n";
    };
    addLine(Headings);
    for (const TComparisonRow& row : rows) {
        addLine(Fields(row));
    }
    return table;
}

} // namespace gangflur
