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

    QColor Of(TCellState state) const;
};

// White, black, aqua, red and a fuchsia ball; yellow for what waits.
const TBoardPalette& StandardPalette();

// Aqua, red and fuchsia are pale on a projector's washed-out white, and red and aqua are hard
// to tell apart for many who see red and green alike. Here each of them stands out against
// white by at least 3:1 and they stay apart under red-green colour blindness: the blue and the
// vermillion of Okabe and Ito for the way and what was given up, their bluish green for the ball,
// and a violet for what waits, which keeps apart from all of them.
const TBoardPalette& ProjectorPalette();

} // namespace gangflur
