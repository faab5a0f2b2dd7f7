// Terrain: cells that cost more to enter, laid in patches from a seed, the same on every system.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/Board.h"

namespace gangflur {

inline constexpr std::int32_t LeastCost = 1;
inline constexpr std::int32_t GreatestCost = 9;

// What a cost stands for on the lab's brush: "Weg" (1), "Sand", "Wiese", "Gebüsch", "Wald",
// "Hügel", "Geröll", "Moor", "Sumpf" (9).
std::string_view TerrainName(std::int32_t cost);

// Lays terrain anew on the board's open cells: every cost is 1 again, then round patches of one
// cost each (2 to 9, the middling ones more often) cover about two fifths of the board, later
// ones over earlier ones; walls stay walls and cost nothing. The board's size and the seed alone
// decide where, through the perfect mazes' own random source.
void LayTerrain(TBoard& board, std::uint32_t seed);

} // namespace gangflur
