// Manual play: the arrow keys walk the ball through the maze, and the commands that start a walk.
#pragma once

#include <cstdint>

#include "core/Host.h"

namespace gangflur {

// The keys manual play tells apart; every other key is TKey::Other.
enum class TKey { Left, Up, Right, Down, Other };

// The ball box's top-left corner in main-window client coordinates.
struct TBallPosition {
    std::int32_t left = 0;
    std::int32_t top = 0;

    bool operator==(const TBallPosition&) const = default;
};

// A key press on the main window with the ball at `ball`: paints the start cell aqua whatever the
// key, works out the cell under the ball (divisions truncating toward zero), and steps to its
// neighbour for an arrow; when that cell is on the board and no wall, the ball is aligned on it
// and the cell is painted aqua. Returns where the ball stands afterwards.
TBallPosition FormKeyDown(THost& host, TKey key, TBallPosition ball);

// "Von Hand": shows the ball and tells how to move it.
void ManualPlayCommand(THost& host);

// "Neu von Hand": a random labyrinth, then a notice shown on the first use only.
void NewManualCommand(THost& host);

} // namespace gangflur
