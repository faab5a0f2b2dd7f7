// The four directions of the board and the eight neighbour orders a search can try them in.
#pragma once

#include <array>
#include <cstdint>

namespace gangflur {

struct TDirection {
    std::int32_t rowStep;
    std::int32_t colStep;
    const char* name; // German, as the search's tooltips and the lab name it
};

// Clockwise on the screen, so that a right turn is the next index and a left turn the previous.
enum TDirectionIndex : std::uint8_t { dirRight = 0, dirDown = 1, dirLeft = 2, dirUp = 3 };

inline constexpr std::array<TDirection, 4> Compass{{
    {0, 1, "rechts"},
    {1, 0, "unten"},
    {0, -1, "links"},
    {-1, 0, "oben"},
}};

// The directions tried, in order, for search order 1..8.
inline constexpr std::array<std::array<std::uint8_t, 4>, 8> OrderDirections{{
    {dirRight, dirDown, dirLeft, dirUp},
    {dirRight, dirUp, dirLeft, dirDown},
    {dirLeft, dirDown, dirRight, dirUp},
    {dirLeft, dirUp, dirRight, dirDown},
    {dirDown, dirRight, dirUp, dirLeft},
    {dirDown, dirLeft, dirUp, dirRight},
    {dirUp, dirRight, dirDown, dirLeft},
    {dirUp, dirLeft, dirDown, dirRight},
}};

// The index-th direction (0..3) order tries; an order outside 2..8 counts as 1.
inline std::uint8_t OrderDirection(std::int32_t order, std::int32_t index) {
    const std::int32_t row = order >= 2 && order <= 8 ? order - 1 : 0;
    return OrderDirections[static_cast<std::size_t>(row)][static_cast<std::size_t>(index)];
}

} // namespace gangflur
