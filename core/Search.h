// The computer's depth-first search, which paints what it enters and what it gives up.
#pragma once

#include <cstdint>
#include <string>

#include "core/Host.h"

namespace gangflur {

// One step per call of the recursive description: counts the step, pauses, tests target and
// bounds, paints the cell aqua on entry and red when every neighbour failed. True when the
// target was reached with stopAtTarget; always false without it. Runs on an explicit stack of
// its own, so its depth is not bounded by the call stack and a search started at one of its
// message pumps has its own.
bool SearchFrom(THost& host, std::int32_t row, std::int32_t col, bool stopAtTarget);

// "Reihenfolge der Suche: " and the order's directions; only the prefix outside 1..8.
std::string SearchOrderCaption(std::int32_t order);

// The four directions order 1..8 tries, in German and in order: "rechts, unten, links, oben"
// for order 1; "" outside 1..8.
std::string SearchOrderDirections(std::int32_t order);

// "Suche n": hides the ball, disables the three main menus, searches with order n and the
// dialog's delay, reports the result and the step count, and enables the menus again.
void SearchCommand(THost& host, std::int32_t order);

// "Welches Ziel ist erreichbar?": marks everything reachable from the start.
void ReachableCommand(THost& host);

// "Neu automatisch": a random labyrinth, a one-time notice, then "Suche 1".
void NewAutomaticCommand(THost& host);

} // namespace gangflur
