// The lab's comparison of all its runs on one board, as CSV for spreadsheets and as a table.
#pragma once

#include <string>
#include <vector>

#include "core/LabSearch.h"

namespace gangflur {

// For German spreadsheets: UTF-8 with a byte-order mark, ";" between fields, CR LF after each
// line, a German header line, then a line per run: algorithm id, order (empty for the
// followers), "ja" or "nein", cells entered, way length, steps, largest list, the way's cost.
std::string ComparisonCsv(const std::vector<TComparisonRow>& rows);

// The same as aligned German text, a line per run, each ended by "\n".
std::string ComparisonTable(const std::vector<TComparisonRow>& rows);

} // namespace gangflur
