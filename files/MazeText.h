// The maze text format: three header lines (cell size, highest row, highest column), then a
// line of "0" and "1" for every board row.
#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Board.h"
#include "core/Host.h"

namespace gangflur {

// The ranges a maze text's header values must lie in: what the settings offer for the cell
// size, and the cell store for the highest row and column.
inline constexpr std::int32_t LeastFieldSize = 1;
inline constexpr std::int32_t GreatestFieldSize = 30;
inline constexpr std::int32_t GreatestIndex = TGrid::Size - 1;

// A maze read from a text and found valid, not yet put on the board.
struct TStagedMaze {
    std::int32_t fieldSize = 0;
    std::int32_t maxRow = 0;
    std::int32_t maxCol = 0;
    // The row lines that were there, each cut to the board's width; missing lines and
    // characters read as open.
    std::vector<std::string> rows;

    bool IsWall(std::int32_t row, std::int32_t col) const;
};

// Reads a maze text piece by piece and keeps only what the board can use: the header lines (up
// to HeaderLineLimit characters each) and the board's part of its row lines.
class TMazeTextReader {
public:
    static constexpr std::size_t HeaderLineLimit = 1024;

    // Takes the next bytes of the text. Returns false once the rest can change nothing: a NUL
    // byte ended the text, a header line is bad, or every row of the board is in.
    bool Feed(std::string_view bytes);

    // The maze of the text read so far, which has ended. Raises the error of the first bad
    // header line, or the list-index error when there are fewer than three lines.
    TStagedMaze Finish();

    // After Finish() raised: the line (from 1) that was bad or missing.
    std::size_t FailureLine() const { return fFailureLine; }

private:
    static constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

    void ReplayMarkBytes();
    void TakeCharacter(char ch);
    void EndLine();
    bool LastRowComplete() const;

    std::size_t fMarkBytesSeen = 0; // of a byte-order mark at the start; 3 once past it
    std::string fLine;
    std::size_t fLeadingBlanks = 0; // kept at the start of a header line
    std::size_t fLineIndex = 0;
    std::size_t fFailureLine = 0;
    bool fLineTooLong = false;
    bool fAfterCR = false;
    bool fDone = false;
    std::array<std::int32_t, 3> fHeader{};
    std::exception_ptr fFailure;
    std::vector<std::string> fRows;
};

// The whole text through the reader.
TStagedMaze ReadMazeText(std::string_view text);

// Puts a staged maze on the board: the caption "Gangflur", cell size, dimensions and every
// board cell. Neither lays out nor repaints.
void ApplyMaze(THost& host, const TStagedMaze& maze);

// The staged maze as a board value: its walls, every other cell open.
TBoard BoardOfMaze(const TStagedMaze& maze);

// Reads the text whole and, only when it is valid, puts it on the board.
void ParseMazeText(THost& host, std::string_view text);

// The board as a maze text: its walls, every line ended by CR LF.
std::string MazeText();

// The text of "Beispiel 20*30": 24 lines joined by CR LF, none after the last.
extern const std::string_view StoredExampleText;

// "Beispiel 20*30": the stored example on the board, laid out and repainted.
void StoredExampleCommand(THost& host);

} // namespace gangflur
