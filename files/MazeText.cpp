// The maze text format: reading it into a staging maze, putting that on the board, writing it.
#include "files/MazeText.h"

#include <algorithm>

#include "core/Errors.h"
#include "core/IntText.h"
#include "core/Text1252.h"
#include "core/Trace.h"

namespace gangflur {

namespace {

struct THeaderLine {
    const char* name; // German, with its article, for the range message
    std::int32_t lowest;
    std::int32_t highest;
};

constexpr std::array<THeaderLine, 3> HeaderLines{{
    {"Die Feldgröße", LeastFieldSize, GreatestFieldSize},
    {"Die Anzahl der Reihen", 0, GreatestIndex},
    {"Die Anzahl der Spalten", 0, GreatestIndex},
}};

} // namespace

std::int32_t TStagedMaze::Cost(std::int32_t row, std::int32_t col) const {
    if (row < 0 || static_cast<std::size_t>(row) >= costRows.size() || col < 0) {
        return 1;
    }
    const std::string& line = costRows[static_cast<std::size_t>(row)];
    if (static_cast<std::size_t>(col) >= line.size()) {
        return 1;
    }
    const char digit = line[static_cast<std::size_t>(col)];
    return digit >= '1' && digit <= '9' ? digit - '0' : 1;
}

bool TMazeTextReader::Feed(std::string_view bytes) {
    // A UTF-8 byte-order mark at the very start, as a Windows editor writes it, is no text: the
    // format is single-byte text, and the first header line would show a character the user
    // cannot see. Its bytes may come in pieces; a start that is no mark after all is text.
    while (fMarkBytesSeen < Utf8ByteOrderMark.size() && !bytes.empty()) {
        if (bytes.front() != Utf8ByteOrderMark[fMarkBytesSeen]) {
            ReplayMarkBytes();
            break;
        }
        ++fMarkBytesSeen;
        fMarked = fMarkBytesSeen == Utf8ByteOrderMark.size();
        bytes.remove_prefix(1);
    }
    const auto endsLine = [](char ch) { return ch == '\0' || ch == '\r' || ch == '\n'; };
    for (std::size_t i = 0; i < bytes.size() && !fDone; ++i) {
        const char ch = bytes[i];
        if (ch == '\0') {
            fDone = true;
            break;
        }
        if (ch == '\n' && fAfterCR) {
            fAfterCR = false; // the second half of CR LF
            continue;
        }
        fAfterCR = ch == '\r';
        if (ch == '\r' || ch == '\n') {
            EndLine();
        } else if (fPhase == TPhase::Rows || fPhase == TPhase::Costs) {
            // A row's characters up to its line's end, taken together.
            const auto end = std::find_if(bytes.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                          bytes.end(), endsLine);
            const auto count = static_cast<std::size_t>(end - bytes.begin()) - i;
            TakeRowCharacters(bytes.substr(i, count));
            i += count - 1;
        } else {
            TakeCharacter(ch);
        }
    }
    return !fDone;
}

void TMazeTextReader::ReplayMarkBytes() {
    const std::size_t seen = fMarkBytesSeen;
    fMarkBytesSeen = Utf8ByteOrderMark.size(); // from now on no mark can come
    Feed(Utf8ByteOrderMark.substr(0, seen));
}

void TMazeTextReader::TakeCharacter(char ch) {
    if (fPhase == TPhase::Header) {
        // Leading blanks are skipped by the number's reading and do not count toward the
        // line's limit; beyond the limit they are not kept either.
        if (ch == ' ' && fLine.size() == fLeadingBlanks) {
            if (fLeadingBlanks < HeaderLineLimit) {
                fLine += ch;
                ++fLeadingBlanks;
            }
            return;
        }
        if (fLine.size() - fLeadingBlanks < HeaderLineLimit) {
            fLine += ch;
        } else {
            // No number is this long: the line is bad whatever follows.
            fLineTooLong = true;
            EndLine();
        }
        return;
    }
    // After the rows: only a line that is "Kosten" and nothing else begins the costs.
    fLine += ch;
    if (fLine.size() > CostsLine.size() || !CostsLine.starts_with(fLine)) {
        fDone = true;
    }
}

void TMazeTextReader::TakeRowCharacters(std::string_view run) {
    // What a row has beyond the board's width is passed over.
    const auto width = static_cast<std::size_t>(fHeader[2]) + 1;
    if (fSkippingLine || fLine.size() >= width) {
        return;
    }
    fLine.append(run.substr(0, width - fLine.size()));
    if (LastLineComplete(fPhase == TPhase::Rows ? fRows : fCostRows)) {
        // The last cost line leaves nothing to read; after the last row a "Kosten" line may
        // still come.
        fSkippingLine = true;
        fDone = fPhase == TPhase::Costs;
    }
}

bool TMazeTextReader::LastLineComplete(const std::vector<std::string>& lines) const {
    return lines.size() == static_cast<std::size_t>(fHeader[1]) &&
           fLine.size() == static_cast<std::size_t>(fHeader[2]) + 1;
}

void TMazeTextReader::EndLine() {
    if (fLineIndex < HeaderLines.size()) {
        const THeaderLine& header = HeaderLines[fLineIndex];
        const std::optional<std::int32_t> value = fLineTooLong ? std::nullopt : TryStrToInt(fLine);
        if (!value) {
            const std::string shown = ShownLine() + (fLineTooLong ? "…" : "");
            fFailure = std::make_exception_ptr(EConvertError(shown));
            fFailureLine = fLineIndex + 1;
            fDone = true;
        } else if (*value < header.lowest || *value > header.highest) {
            fFailure = std::make_exception_ptr(
                EMazeValueRange(header.name, *value, header.lowest, header.highest));
            fFailureLine = fLineIndex + 1;
            fDone = true;
        } else {
            fHeader[fLineIndex] = *value;
            if (fLineIndex + 1 == HeaderLines.size()) {
                fPhase = TPhase::Rows;
            }
        }
    } else if (fPhase == TPhase::AfterRows) {
        if (fLine == CostsLine) {
            fPhase = TPhase::Costs;
        } else {
            fDone = true;
        }
    } else {
        std::vector<std::string>& lines = fPhase == TPhase::Rows ? fRows : fCostRows;
        lines.push_back(std::move(fLine));
        if (lines.size() == static_cast<std::size_t>(fHeader[1]) + 1) {
            if (fPhase == TPhase::Rows) {
                fPhase = TPhase::AfterRows;
            } else {
                fDone = true;
            }
        }
    }
    fSkippingLine = false;
    fLine.clear();
    fLeadingBlanks = 0;
    ++fLineIndex;
}

std::string TMazeTextReader::ShownLine() const {
    // A text that began with the mark was written as UTF-8, and a line of it is shown as it
    // stands, unless it is no UTF-8 after all or holds a mark the user could not see.
    if (fMarked && IsUtf8(fLine) && fLine.find(Utf8ByteOrderMark) == std::string::npos) {
        return fLine;
    }
    return Utf8FromWindows1252(fLine);
}

TStagedMaze TMazeTextReader::Finish() {
    if (fMarkBytesSeen < Utf8ByteOrderMark.size()) {
        ReplayMarkBytes(); // the text ended inside what began like a mark
    }
    // A last line without a line end counts, also one cut off by a NUL byte or complete before
    // its end; an empty one after the last line end does not.
    const bool linesMissing =
        fPhase == TPhase::Header || fPhase == TPhase::Rows ||
        (fPhase == TPhase::Costs && fCostRows.size() < static_cast<std::size_t>(fHeader[1]) + 1);
    if (!fFailure && !fLine.empty() && linesMissing) {
        EndLine();
    }
    if (fFailure) {
        std::rethrow_exception(fFailure);
    }
    if (fLineIndex < HeaderLines.size()) {
        fFailureLine = fLineIndex + 1;
        throw EListError(static_cast<std::int64_t>(fLineIndex));
    }
    TStagedMaze maze;
    maze.fieldSize = fHeader[0];
    maze.maxRow = fHeader[1];
    maze.maxCol = fHeader[2];
    maze.rows = std::move(fRows);
    maze.costRows = std::move(fCostRows);
    return maze;
}

TStagedMaze ReadMazeText(std::string_view text) {
    TMazeTextReader reader;
    reader.Feed(text);
    return reader.Finish();
}

void ApplyMaze(THost& host, const TStagedMaze& maze) {
    host.SetCaption("Gangflur");
    FieldSize = maze.fieldSize;
    BoardOfMaze(maze).ApplyToGrid();
}

TBoard BoardOfMaze(const TStagedMaze& maze) {
    TBoard board(maze.maxRow, maze.maxCol);
    // The walls row by row as the lines hold them; a line too short leaves the rest open.
    const auto width = static_cast<std::size_t>(board.Width());
    const auto cells = board.Cells();
    const std::size_t rows = std::min(maze.rows.size(), cells.size() / width);
    for (std::size_t row = 0; row < rows; ++row) {
        const std::string& line = maze.rows[row];
        const auto out = cells.begin() + static_cast<std::ptrdiff_t>(row * width);
        for (std::size_t col = 0; col < std::min(line.size(), width); ++col) {
            if (line[col] == '1') {
                out[static_cast<std::ptrdiff_t>(col)] = cellWall;
            }
        }
    }
    if (!maze.costRows.empty()) {
        for (std::int32_t row = 0; row <= maze.maxRow; ++row) {
            for (std::int32_t col = 0; col <= maze.maxCol; ++col) {
                if (board(row, col) != cellWall) {
                    board.SetCost(row, col, maze.Cost(row, col));
                }
            }
        }
    }
    return board;
}

void ParseMazeText(THost& host, std::string_view text) {
    ApplyMaze(host, ReadMazeText(text));
}

std::string StateFileText(const TBoard& board, std::int32_t fieldSize) {
    std::string text = StateText(board, fieldSize);
    if (!board.HasCosts()) {
        return text;
    }
    text.reserve(text.size() * 2 + CostsLine.size() + 2);
    text += CostsLine;
    text += "\r\n";
    for (std::int32_t row = 0; row <= board.MaxRow(); ++row) {
        for (std::int32_t col = 0; col <= board.MaxCol(); ++col) {
            text += static_cast<char>('0' + board.Cost(row, col));
        }
        text += "\r\n";
    }
    return text;
}

std::string MazeTextOf(const TBoard& board, std::int32_t fieldSize) {
    // Only walls are written: what a search or the ball marked is open in the file.
    TBoard walls = board;
    walls.ClearMarks();
    return StateFileText(walls, fieldSize);
}

std::string MazeText() {
    return MazeTextOf(TBoard::FromGrid(), FieldSize);
}

const std::string_view StoredExampleText = "26\r\n20\r\n30\r\n"
                                           "0100010001110010010000010101010\r\n"
                                           "0101010111010100010101000100000\r\n"
                                           "0111010101011111010011000101110\r\n"
                                           "0110010111010101000001010001010\r\n"
                                           "0001010001000001010101010001110\r\n"
                                           "0101010101010101000101010101010\r\n"
                                           "0100010101010100010101000100110\r\n"
                                           "1001000101011101010000010001010\r\n"
                                           "0111010101000100010111001101010\r\n"
                                           "0001010111011101010101010101010\r\n"
                                           "0111010100010101110011010100000\r\n"
                                           "0001010100110101011111010100111\r\n"
                                           "0011011101011101010101010000000\r\n"
                                           "0101010101001101010101011101010\r\n"
                                           "0010010000010101010101000101000\r\n"
                                           "1011010111110101010111100011010\r\n"
                                           "1000010101011101010101010101110\r\n"
                                           "1111010101011101000001100101010\r\n"
                                           "0101000100000101110101010001010\r\n"
                                           "0001011101010001010101010111100\r\n"
                                           "0100010101011101110101110001010";

void StoredExampleCommand(THost& host) {
    ParseMazeText(host, StoredExampleText);
    host.LayoutAndDraw();
}

} // namespace gangflur
