// A child plays by hand: drags the ball, draws a wall, walks the example maze with the arrows.
#include <queue>

#include <QThread>

#include <gtest/gtest.h>

#include "XSession.h"
#include "support/MenuKeys.h"

namespace gangflur::e2e {
namespace {

using testing::MenuKeys;

const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);
const QColor Aqua(0, 255, 255);
const QColor Fuchsia(255, 0, 255);

constexpr int CellSize = 16;
constexpr int Rows = 41;
constexpr int Cols = 61;
constexpr int ClientHeight = 696;

QPoint CellCentre(QPoint client, int row, int col) {
    return client + QPoint(20 + col * CellSize + CellSize / 2, 20 + row * CellSize + CellSize / 2);
}

// The xdotool key names that walk a shortest way from the start to the target through the
// cells that are not black on the screen, or nothing when there is none.
QStringList WayThrough(const QImage& shot, QPoint client) {
    std::vector<int> from(Rows * Cols, -1);
    std::queue<int> todo;
    from[0] = 0;
    todo.push(0);
    const int steps[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    while (!todo.empty()) {
        const int cell = todo.front();
        todo.pop();
        for (const auto& step : steps) {
            const int row = cell / Cols + step[0];
            const int col = cell % Cols + step[1];
            if (row < 0 || col < 0 || row >= Rows || col >= Cols || from[row * Cols + col] >= 0 ||
                shot.pixelColor(CellCentre(client, row, col)) == Black) {
                continue;
            }
            from[row * Cols + col] = cell;
            todo.push(row * Cols + col);
        }
    }
    QStringList keys;
    int cell = Rows * Cols - 1;
    if (from[cell] < 0) {
        return keys;
    }
    while (cell != 0) {
        const int back = from[cell];
        keys.prepend(back + 1 == cell      ? "Right"
                     : back - 1 == cell    ? "Left"
                     : back + Cols == cell ? "Down"
                                           : "Up");
        cell = back;
    }
    return keys;
}

class ManualPlayJourney : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.ServerRunning()) << "Xvfb did not start";
        window = session.StartProgram();
        ASSERT_FALSE(window.isEmpty());
        client = ClientOrigin(session.WindowGeometry(window), ClientHeight);
    }
    void Pointer(const QStringList& actions) {
        session.Xdo(actions);
        QThread::msleep(150);
    }
    void MoveTo(QPoint at) {
        Pointer({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
    }
    QColor At(QPoint at) { return session.Screenshot().pixelColor(at); }

    TXSession session;
    QString window;
    QPoint client;
};

TEST_F(ManualPlayJourney, DragTheBallThenStepOnWithAnArrow) {
    // Grab the ball in the start cell, drop it 10 pixels right and 3 down: it stands off the grid.
    MoveTo(CellCentre(client, 0, 0));
    Pointer({"mousedown", "1"});
    MoveTo(CellCentre(client, 0, 0) + QPoint(5, 1));
    MoveTo(CellCentre(client, 0, 0) + QPoint(10, 3));
    Pointer({"mouseup", "1"});
    QImage shot = session.Screenshot();
    EXPECT_EQ(shot.pixelColor(CellCentre(client, 0, 0) + QPoint(10, 3)), Fuchsia);
    EXPECT_EQ(shot.pixelColor(CellCentre(client, 0, 0) - QPoint(6, 0)), White);

    // Less than a cell right and down: the arrow acts from the start cell and aligns the ball.
    session.Keys(window, {"Down"});
    shot = session.Screenshot();
    EXPECT_EQ(shot.pixelColor(CellCentre(client, 1, 0)), Fuchsia);
    EXPECT_EQ(shot.pixelColor(CellCentre(client, 0, 0)), Aqua);
    // The corner of the ball's cell, outside the circle.
    EXPECT_EQ(shot.pixelColor(CellCentre(client, 1, 0) - QPoint(6, 6)), Aqua);
}

TEST_F(ManualPlayJourney, AClickDrawsAWallAndASecondClickTakesItAway) {
    const QPoint cell = CellCentre(client, 5, 7);
    MoveTo(cell);
    Pointer({"click", "1"});
    EXPECT_EQ(At(cell), Black);
    Pointer({"click", "3"});
    EXPECT_EQ(At(cell), White);
}

TEST_F(ManualPlayJourney, TheArrowsWalkTheExampleToTheTargetPaintingTheWayAqua) {
    // "Erzeuge Labyrinth" > "Beispiel 40*60".
    session.Keys(window, MenuKeys({"&Erzeuge Labyrinth", "Beispiel &40*60"}));
    QThread::msleep(300);
    const QImage maze = session.Screenshot();
    const QStringList way = WayThrough(maze, client);
    ASSERT_GT(way.size(), 100) << "no way found through the example";

    // Opening "Start" clears the start cell's mark that Alt left, and the menu goes again.
    session.Keys(window, MenuKeys({"&Start"}) << "Escape"
                                              << "Escape");
    QStringList walk{"key", "--delay", "25"};
    walk << way;
    session.Xdo({"windowfocus", "--sync", window});
    session.Xdo(walk, 60000);
    QThread::msleep(500);

    const QImage shot = session.Screenshot();
    EXPECT_EQ(shot.pixelColor(CellCentre(client, Rows - 1, Cols - 1)), Fuchsia);
    int row = 0;
    int col = 0;
    int aquaOnTheWay = 0;
    for (const QString& key : way) {
        aquaOnTheWay += shot.pixelColor(CellCentre(client, row, col)) == Aqua ? 1 : 0;
        col += key == "Right" ? 1 : key == "Left" ? -1 : 0;
        row += key == "Down" ? 1 : key == "Up" ? -1 : 0;
    }
    EXPECT_EQ(aquaOnTheWay, way.size());
    EXPECT_EQ(CountCells(shot, client, CellSize, Rows, Cols, Aqua), way.size());
    EXPECT_EQ(CountCells(shot, client, CellSize, Rows, Cols, Black), 946);
}

TEST_F(ManualPlayJourney, F3MakesALabyrinthAndShowsItsNoticeOnce) {
    session.Keys(window, {"F3"});
    const QString box = session.WaitForWindow(QStringLiteral("Gangflur"), 10000, window);
    ASSERT_FALSE(box.isEmpty()) << "no notice";
    EXPECT_TRUE(session.WindowName(window).endsWith('%'));
    session.Keys(box, {"Return"});
    QThread::msleep(300);

    session.Keys(window, {"F3"});
    QThread::msleep(1500);
    EXPECT_TRUE(session.FindWindow(QStringLiteral("Gangflur"), window).isEmpty());
    const QImage shot = session.Screenshot();
    EXPECT_GT(CountCells(shot, client, CellSize, Rows, Cols, Black), 300);
    EXPECT_EQ(shot.pixelColor(CellCentre(client, 0, 0)), Fuchsia);
}

} // namespace
} // namespace gangflur::e2e
