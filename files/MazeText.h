// The maze text format: three header lines (cell size, highest row, highest column), then a
// line of "0" and "1" for every board row; where some cell costs more than 1 to enter, a line
// "Kosten" and a line of cost digits for every row follow.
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
    // The row lines that were there, each cut to the board's width: a '1' is a wall, any other
    // character open, and missing lines and characters read as open.
    std::vector<std::string> rows;
    // The cost lines after "Kosten", cut likewise; a missing line or digit, or a character
    // other than 1 to 9, reads as 1.
    std::vector<std::string> costRows;

    std::int32_t Cost(std::int32_t row, std::int32_t col) const;
};

// The line after the rows that begins the costs.
inline constexpr std::string_view CostsLine = "Kosten";

// Reads a maze text piece by piece and keeps only what the board can use: the header lines (up
// to HeaderLineLimit characters each) and the board's part of its row lines.
class TMazeTextReader {
public:
    static constexpr std::size_t HeaderLineLimit = 1024;

    // Takes the next bytes of the text. Returns false once the rest can change nothing: a NUL
    // byte ended the text, a header line is bad, or every row of the board is in and the line
    // after them is no "Kosten" line, or every cost line is in too.
    bool Feed(std::string_view bytes);

    // Whether every row of the board is in: what follows can only be costs.
    bool BoardComplete() const {
        return fPhase >= TPhase::AfterRows || (fPhase == TPhase::Rows && fSkippingLine);
    }

    // The maze of the text read so far, which has ended. Raises the error of the first bad
    // header line, or the list-index error when there are fewer than three lines.
    TStagedMaze Finish();

    // After Finish() raised: the line (from 1) that was bad or missing.
    std::size_t FailureLine() const { return fFailureLine; }

private:
    static constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

    enum class TPhase { Header, Rows, AfterRows, Costs };

    void ReplayMarkBytes();
    // The line read so far as UTF-8, for a message.
    std::string ShownLine() const;
    // A character of a header line or of the line after the rows.
    void TakeCharacter(char ch);
    // Characters of a row or a cost line, none of them a line's end.
    void TakeRowCharacters(std::string_view run);
    void EndLine();
    // Whether the line now read is the last of its lines and as wide as the board.
    bool LastLineComplete(const std::vector<std::string>& lines) const;

    std::size_t fMarkBytesSeen = 0; // of a byte-order mark at the start; 3 once past it
    bool fMarked = false;           // the text began with the mark: it is UTF-8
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
    std::vector<std::string> fCostRows;
    TPhase fPhase = TPhase::Header;
    // The last row is as wide as the board: the rest of its line is passed over.
    bool fSkippingLine = false;
};

// The whole text through the reader.
TStagedMaze ReadMazeText(std::string_view text);

// Puts a staged maze on the board: the caption "Gangflur", cell size, dimensions and every
// board cell. Neither lays out nor repaints.
void ApplyMaze(THost& host, const TStagedMaze& maze);

// The staged maze as a board value: its walls, every other cell open at its cost.
TBoard BoardOfMaze(const TStagedMaze& maze);

// Reads the text whole and, only when it is valid, puts it on the board.
void ParseMazeText(THost& host, std::string_view text);

// The board value as a maze text: its walls, and its costs where some open cell costs more than
// 1, every line ended by CR LF.
std::string MazeTextOf(const TBoard& board, std::int32_t fieldSize);
// The same with every cell's state (StateText) instead of its wall alone: a search's board, which
// reads back as the same labyrinth, its costs with it.
std::string StateFileText(const TBoard& board, std::int32_t fieldSize);

// The main board as a maze text, as MazeTextOf.
std::string MazeText();

// The text of "Beispiel 20*30": 24 lines joined by CR LF, none after the last.
extern const std::string_view StoredExampleText;

// "Beispiel 20*30": the stored example on the board, laid out and repainted.
void StoredExampleCommand(THost& host);

} // namespace gangflur
