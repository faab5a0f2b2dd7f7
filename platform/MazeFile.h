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

// Reads the file only as far as the maze needs and checks it whole. Only a regular file is
// read: a pipe, a device, a socket or a folder is refused at once, without waiting on it.
// Raises "Datei ... kann nicht geöffnet werden" when it cannot be opened or read, the maze
// text's own errors, or a too-large error when the maze is not complete within
// MazeFileReadLimit bytes.
TStagedMaze ReadMazeFile(const TFileName& name);

// Writes the text to the file, replacing it only once all of it is written: a save that fails
// leaves the old file as it was, and raises "Datei ... kann nicht erstellt werden". What is not
// a regular file (a pipe, a device, a socket) is never replaced. An existing file keeps its
// mode and, where the program may set them, its owner and group; one with several hard links is
// written in place, so that every name shows the new maze. A symbolic link stays and its
// target is written. The new file beside the old one is readable by the user alone until it is
// complete; what a save cut short left of it (the user's own) goes at the next save of the file.
void WriteMazeFile(const TFileName& name, const std::string& text);

} // namespace gangflur
