// Manual play: the arrow keys walk the ball through the maze, and the commands that start a walk.
#include "core/ManualPlay.h"

#include "core/Checked.h"
#include "core/Generation.h"
#include "core/Paint.h"

namespace gangflur {

// Turns the ball's pixel position into a cell, moves that cell by one for an arrow key and turns
// it back into pixels, marking the cell visited. The offsets, the board's limits and the grid are
// shared state; the two commands only prepare such a walk.
TBallPosition FormKeyDown(THost& host, TKey key, TBallPosition ball) {
    const std::int32_t cellSize = CurrentCellSize(host);
    // Stored in the grid too, so the start cell is no wall when the ball steps back onto it.
    PaintCell(host, 0, 0, cellSize, cellVisited);

    std::int32_t col = CheckedDiv(CheckedSub(ball.left, BallLeftOffset), cellSize);
    std::int32_t row = CheckedDiv(CheckedSub(ball.top, BallTopOffset), cellSize);
    switch (key) {
    case TKey::Left:
        col = CheckedSub(col, 1);
        break;
    case TKey::Up:
        row = CheckedSub(row, 1);
        break;
    case TKey::Right:
        col = CheckedAdd(col, 1);
        break;
    case TKey::Down:
        row = CheckedAdd(row, 1);
        break;
    case TKey::Other:
        break;
    }
    if (row < 0 || col < 0 || row > MaxRow || col > MaxCol) {
        return ball;
    }
    if (Grid(row, col) == cellWall) {
        return ball;
    }
    // TKey::Other gets here as well, so a key without a move still aligns a ball that stands off
    // its cell: with cells of 20, a distance of 47 from the offset is column 2 and becomes 40.
    const TBallPosition moved{CheckedAdd(CheckedMul(col, cellSize), BallLeftOffset),
                              CheckedAdd(CheckedMul(row, cellSize), BallTopOffset)};
    PaintCell(host, row, col, cellSize, cellVisited);
    return moved;
}

void ManualPlayCommand(THost& host) {
    host.ShowBall();
    host.ShowMessage("Bewege die Kugel mit den Cursor-Tasten.\n"
                     "\n"
                     "Hinweis: Es ist auch möglich die Kugel mit der Maus\n"
                     "irgend wohin zu platzieren.");
}

void NewManualCommand(THost& host) {
    RandomLabyrinthCommand(host);
    if (ShowManualNotice) {
        host.ShowMessage("Es wurde automatisch aufgerufen:\n"
                         "Menü \"Ezeuge Labyrinth (zufällig)\"\n"
                         "\n"
                         "Suche nun mit den Cursortasten den Weg zum Ausgang nach rechts unten!");
    }
    ShowManualNotice = false;
}

} // namespace gangflur
