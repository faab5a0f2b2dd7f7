// Maze files on disk: reading one into a staged maze, writing the board's text safely.
#pragma once

#include <cstdint>
#include <string>

#include "files/MazeText.h"
#include "platform/FileName.h"

namespace gangflur {

// How much of a file is read at most before the maze in it must be complete: far more than a
// 501 x 501 maze takes, far less than memory.
inline constexpr std::int64_t MazeFileReadLimit = std::int64_t{16} << 20;

// How long a file that has no data yet (as /proc/kmsg) is waited on before it is given up, in
// milliseconds.
inline constexpr int MazeFileWaitLimit = 2000;

// Reads the file only as far as the maze needs and checks it whole. Only a regular file is
// read: a pipe, a device, a socket or a folder is refused at once, without waiting on it, and a
// file that keeps its data back is given up after MazeFileWaitLimit. Raises "Datei ... kann
// nicht geöffnet werden" when it cannot be opened or read, the maze text's own errors, or a
// too-large error when the maze is not complete within MazeFileReadLimit bytes. Told in full
// (EGangflurError::Detailed), every error names the file and, for a bad or missing header
// line, the line: "m.txt, Zeile 2: ...".
TStagedMaze ReadMazeFile(const TFileName& name);

// Writes the text to the file through the safe writer (platform/SafeWriter): a save that fails
// leaves the old file as it was, and raises "Datei ... kann nicht erstellt werden".
void WriteMazeFile(const TFileName& name, const std::string& text);

} // namespace gangflur
