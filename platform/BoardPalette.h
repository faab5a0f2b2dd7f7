// The colours the board and the ball are painted in: the program's own, and a palette for
// projectors and for readers who tell red from green badly.
#pragma once

#include <QColor>

#include "core/State.h"

namespace gangflur {

struct TBoardPalette {
    QColor open;
    QColor wall;
    QColor visited; // the way: entered by a search or by the ball
    QColor deadEnd; // given up by a search
    QColor ball;
    QColor waiting; // found by a search of the lab and waiting in its list
    QColor ring;    // the ring around the cell where a search of the lab stands

    QColor Of(TCellState state) const;
};

// Cells that cost more than 1 to enter: an open one in a light tint of its cost, from the sand
// of 2 to the swamp of 9, any other in its state's colour with a corner in the tint's darker
// shade. The same in either palette, and none of them near a colour of a state.
QColor CostTint(std::int32_t cost);
QColor CostMark(std::int32_t cost);
// The dark grey a cost's digit is written in, on its tint as on a search's colours.
QColor CostDigitColour();

// White, black, aqua, red and a fuchsia ball; yellow for what waits, a black ring.
const TBoardPalette& StandardPalette();

// Aqua, red and fuchsia are pale on a projector's washed-out white, and red and aqua are hard
// to tell apart for many who see red and green alike. Here each mark stands out against white
// by at least 3:1, and every two states of a cell in the lab (and its ring) stay far apart
// under red-green colour blindness too: the blue of Okabe and Ito for the way, a dark vermillion
// for what was given up, a pure blue far darker than the way for what waits, their bluish green
// for the ball, and a yellow ring, the one light colour besides white.
const TBoardPalette& ProjectorPalette();

} // namespace gangflur
