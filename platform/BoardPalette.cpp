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

namespace {

// Sand, meadow, shrubs, wood, hills, scree, moor, swamp: light enough for black walls and digits
// to stand out, and none of them the aqua, red, yellow or fuchsia of a state.
constexpr QRgb Tints[] = {qRgb(250, 240, 200), qRgb(215, 240, 190), qRgb(190, 225, 170),
                          qRgb(165, 205, 150), qRgb(225, 205, 170), qRgb(205, 195, 185),
                          qRgb(200, 180, 200), qRgb(175, 160, 130)};

} // namespace

QColor CostTint(std::int32_t cost) {
    return cost <= 1 || cost > 9 ? QColor(Qt::white) : QColor(Tints[cost - 2]);
}

QColor CostMark(std::int32_t cost) {
    return CostTint(cost).darker(190);
}

QColor CostDigitColour() {
    return {60, 60, 60};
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
