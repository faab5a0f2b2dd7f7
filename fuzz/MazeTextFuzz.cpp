// Fuzz target: the maze reader and the integer conversion, on any bytes.
//
// Besides crashes and undefined behaviour it checks what must hold for every input: reading in
// pieces gives what reading whole gives, a maze that was read lies within the board's limits,
// and a maze put on the board and written out reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/Errors.h"
#include "core/IntText.h"
#include "files/MazeText.h"
#include "support/NullHost.h"

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The outcome of reading, as text: the maze, or the error's message.
std::string Outcome(gangflur::TMazeTextReader& reader) {
    try {
        const gangflur::TStagedMaze maze = reader.Finish();
        std::string text = std::to_string(maze.fieldSize) + " " + std::to_string(maze.maxRow) +
                           " " + std::to_string(maze.maxCol);
        for (const std::string& row : maze.rows) {
            text += "|" + row;
        }
        for (const std::string& row : maze.costRows) {
            text += "$" + row;
        }
        return text;
    } catch (const gangflur::EGangflurError& error) {
        return std::string("error ") + error.what();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gangflur;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // The conversion: a value it gives is what the same text reads as again.
    if (const auto value = TryStrToInt(text)) {
        Require(TryStrToInt(std::to_string(*value)) == value);
    }

    // Whole, and in pieces whose size the first byte chooses.
    TMazeTextReader whole;
    whole.Feed(text);
    const std::string read = Outcome(whole);
    TMazeTextReader pieces;
    const std::size_t piece = size == 0 ? 1 : data[0] % 7 + 1;
    for (std::size_t at = 0; at < size; at += piece) {
        pieces.Feed(text.substr(at, piece));
    }
    Require(Outcome(pieces) == read);

    try {
        const TStagedMaze maze = ReadMazeText(text);
        Require(maze.fieldSize >= LeastFieldSize && maze.fieldSize <= GreatestFieldSize);
        Require(maze.maxRow >= 0 && maze.maxRow <= GreatestIndex);
        Require(maze.maxCol >= 0 && maze.maxCol <= GreatestIndex);
        Require(maze.rows.size() <= static_cast<std::size_t>(maze.maxRow) + 1);
        for (const std::string& row : maze.rows) {
            Require(row.size() <= static_cast<std::size_t>(maze.maxCol) + 1);
        }
        Require(maze.costRows.size() <= static_cast<std::size_t>(maze.maxRow) + 1);
        for (const std::string& row : maze.costRows) {
            Require(row.size() <= static_cast<std::size_t>(maze.maxCol) + 1);
        }
        testing::TNullHost host;
        ApplyMaze(host, maze);
        const std::string saved = MazeText();
        ParseMazeText(host, saved);
        Require(MazeText() == saved);
    } catch (const EGangflurError&) {
        // A bad text is refused with its message; that is all.
    }
    return 0;
}
