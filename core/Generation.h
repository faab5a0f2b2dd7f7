// Maze generation: scattered walls, the silent reachability test and the random labyrinth.
#pragma once

#include <cstdint>
#include <functional>

#include "core/Host.h"

namespace gangflur {

// Replaces the board: broken wall runs in every odd column, then single walls anywhere, from
// this seed and wall percentage; start and target stay open. With showCaption the caption shows
// percent + 20 and "%"; without it the board is laid out and repainted.
void GenerateMaze(THost& host, std::int32_t seed, std::int32_t percent, bool showCaption);

// Whether the target can be reached from (row, col) through open cells. Marks every cell it
// enters as visited, without painting or counting; depth first, right, down, left, up.
bool TargetReachable(std::int32_t row, std::int32_t col);

// 10 to the power k, k >= 0, overflow-checked.
std::int32_t PowerOfTen(std::int32_t k);

// Told the seed and wall percentage of every attempt of a random labyrinth, in order; for tests.
using TAttemptObserver = std::function<void(std::int32_t seed, std::int32_t percent)>;

// "Zufaelliges Labyrinth": generates with a falling wall percentage until the target can be
// reached, then shows that labyrinth. Every attempt is made as if generated whole and tested,
// and is generated whole wherever it can be seen: before each message pump and at the end.
void RandomLabyrinthCommand(THost& host, const TAttemptObserver& observer = {});

enum class TSeededExample { Example40x60, Example80x120, Example120x180 };

// "Beispiel 40*60", "Beispiel 80*120", "Beispiel 120*180": one generation from a fixed seed.
void SeededExampleCommand(THost& host, TSeededExample example);

} // namespace gangflur
