// The colours the board and the ball are painted in: the program's own, and a palette for
// projectors and for readers who tell red from green badly.
#include "platform/BoardPalette.h"

namespace gangflur {

QColor TBoardPalette::Of(TCellState state) const {
    switch (state) {
    case cellOpen:
        return open;
    case cellWall:
        return wall;
    case cellVisited:
        return visited;
    case cellDeadEnd:
        return deadEnd;
    case cellWaiting:
        return waiting;
    }
    return open;
}

const TBoardPalette& StandardPalette() {
    static const TBoardPalette palette{{255, 255, 255}, {0, 0, 0},     {0, 255, 255}, {255, 0, 0},
                                       {255, 0, 255},   {255, 255, 0}, {0, 0, 0}};
    return palette;
}

const TBoardPalette& ProjectorPalette() {
    static const TBoardPalette palette{{255, 255, 255}, {0, 0, 0},   {0, 114, 178}, {180, 60, 0},
                                       {0, 158, 115},   {0, 0, 255}, {255, 230, 0}};
    return palette;
}

} // namespace gangflur
