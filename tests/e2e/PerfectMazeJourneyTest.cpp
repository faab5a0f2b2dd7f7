// A teacher makes perfect mazes: from the menu with a seed the caption names, and from the
// command line into files or into the window; the computer's search then starts counting anew.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include "XSession.h"
#include "core/LabSearch.h"
#include "core/PerfectMaze.h"
#include "support/MenuKeys.h"

namespace gangflur::e2e {
namespace {

using testing::MenuKeys;

// The steps "Suche 1" takes on this maze, counted from 0.
std::int32_t Suche1Steps(TMazeGenerator generator, std::uint32_t seed) {
    return RunLabSearch(GeneratePerfectMaze(generator, 40, 60, seed), TLabAlgorithm::Dfs, 1)
        .stats.steps;
}

TEST(PerfectMazeJourney, FromTheMenuWithTheSeedInTheCaptionThenSuche1CountsAnew) {
    TXSession session;
    ASSERT_TRUE(session.ServerRunning()) << "Xvfb did not start";
    const QString window = session.StartProgram();
    ASSERT_FALSE(window.isEmpty());

    // Steps are counted first on the start board, so that a count not started anew would show.
    session.Keys(window, MenuKeys({"E&instellungen", "&Zeigt sofort Endzustand"}));
    session.Keys(window, MenuKeys({"&Start", "Suche &1"}));
    QString box = session.WaitForWindow(QStringLiteral("Gangflur"), 10000, window);
    ASSERT_FALSE(box.isEmpty());
    session.Keys(box, {"Return"});
    QThread::msleep(300);

    // "Erzeuge Labyrinth" > "Irrgarten" > "Prim".
    session.Keys(window, MenuKeys({"&Erzeuge Labyrinth", "&Irrgarten", "&Prim"}));
    QThread::msleep(300);
    const QString caption = session.WindowName(window);
    ASSERT_TRUE(caption.startsWith(QStringLiteral("Irrgarten Prim, Startwert ")))
        << caption.toStdString();
    bool ok = false;
    const std::uint32_t seed = caption.section(QStringLiteral("Startwert "), 1).toUInt(&ok);
    ASSERT_TRUE(ok);

    // The ball on the start cell; the maze's walls where the seed puts them.
    const QImage shot = session.Screenshot();
    const QPoint client = ClientOrigin(session.WindowGeometry(window), 696);
    EXPECT_EQ(shot.pixelColor(client + QPoint(28, 28)), QColor(255, 0, 255));
    const TBoard maze = GeneratePerfectMaze(TMazeGenerator::Prim, 40, 60, seed);
    int walls = 0;
    for (const TCellState cell : maze.Cells()) {
        walls += cell == cellWall ? 1 : 0;
    }
    EXPECT_EQ(CountCells(shot, client, 16, 41, 61, QColor(0, 0, 0)), walls);

    session.Keys(window, MenuKeys({"&Start", "Suche &1"}));
    box = session.WaitForWindow(QStringLiteral("Gangflur"), 10000, window);
    ASSERT_FALSE(box.isEmpty());
    session.Keys(box, {"Return"});
    QThread::msleep(300);
    EXPECT_EQ(session.WindowName(window),
              QStringLiteral("Schritte = %1").arg(Suche1Steps(TMazeGenerator::Prim, seed)));
}

// Without --output the window opens with the maze.
TEST(PerfectMazeJourney, TheCommandLineOpensTheWindowWithTheMaze) {
    TXSession session;
    ASSERT_TRUE(session.ServerRunning()) << "Xvfb did not start";
    const QString window =
        session.StartProgram(QStringLiteral("Irrgarten Binärbaum, Startwert 5"),
                             {QStringLiteral("--generate"), QStringLiteral("binary-tree"),
                              QStringLiteral("--seed"), QStringLiteral("5")});
    ASSERT_FALSE(window.isEmpty()) << "no window named after the maze";
}

} // namespace
} // namespace gangflur::e2e
