// The first start as a user sees it: the empty board, the ball, the menu, and the program's end.
#include <QProcess>

#include <gtest/gtest.h>

#include "XSession.h"
#include "support/MenuKeys.h"

namespace gangflur::e2e {
namespace {

using testing::MenuKeys;

// Pixels are compared with these for exact equality, with no tolerance for blending or scaling.
const QColor White(255, 255, 255);
const QColor Blue(0, 0, 255);
const QColor Fuchsia(255, 0, 255);

TEST(FirstStart, ShowsAnEmptyBoardInABlueFrameAndBeendenEndsTheProgram) {
    TXSession session;
    ASSERT_TRUE(session.ServerRunning()) << "Xvfb did not start";
    const QString window = session.StartProgram();
    ASSERT_FALSE(window.isEmpty()) << "no window named Labyrinth";
    EXPECT_EQ(session.WindowName(window), QStringLiteral("Labyrinth"));

    // The window is the client area and the menu bar above it.
    const QRect frame = session.WindowGeometry(window);
    EXPECT_EQ(frame.width(), 1016);
    // The client area takes 696 of the height, so only a taller frame leaves room for a menu bar.
    // The test stops here otherwise, because the pixel positions below count from the client
    // area's corner.
    ASSERT_GT(frame.height(), 696);
    const QPoint client = ClientOrigin(frame, 696);

    const QImage shot = session.Screenshot();
    ASSERT_FALSE(shot.isNull());
    auto at = [&](int x, int y) { return shot.pixelColor(client + QPoint(x, y)); };
    // One point near each corner, 10 pixels in from the edges: 1016 - 1 - 10 = 1005 across and 696
    // - 1 - 10 = 685 down.
    for (const QPoint margin :
         {QPoint(10, 10), QPoint(1005, 10), QPoint(10, 685), QPoint(1005, 685)}) {
        EXPECT_EQ(at(margin.x(), margin.y()), Blue) << margin.x() << "," << margin.y();
    }
    // Every cell but the start cell, which the ball covers.
    EXPECT_EQ(CountCells(shot, client, 16, 41, 61, White), 41 * 61 - 1);
    // 61 cells of 16 pixels fill 976 of 1016, and 41 fill 656 of 696, which leaves a margin of 20
    // on each side. Pixel (28, 28) is thus the middle of the top left cell.
    EXPECT_EQ(at(20 + 8, 21 + 7), Fuchsia);

    // "Datei" > "Beenden".
    session.Keys(window, MenuKeys({"&Datei", "&Beenden"}));
    // The exit status and code below mean something only once the process has ended.
    ASSERT_TRUE(session.WaitForProgramEnd(10000)) << "the program is still running";
    EXPECT_EQ(session.Program().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(session.Program().exitCode(), 0);
}

TEST(FirstStart, Beispiel40x60ShowsItsMaze) {
    TXSession session;
    ASSERT_TRUE(session.ServerRunning()) << "Xvfb did not start";
    const QString window = session.StartProgram();
    ASSERT_FALSE(window.isEmpty());
    // "Erzeuge Labyrinth" > "Beispiel 40*60".
    session.Keys(window, MenuKeys({"&Erzeuge Labyrinth", "Beispiel &40*60"}));
    const QImage shot = session.Screenshot();
    const QPoint client = ClientOrigin(session.WindowGeometry(window), 696);
    EXPECT_EQ(CountCells(shot, client, 16, 41, 61, QColor(0, 0, 0)), 946);
    // 2501 cells less 946 black ones and the ball's leave 1554, so no cell may have another
    // colour.
    EXPECT_EQ(CountCells(shot, client, 16, 41, 61, White), 41 * 61 - 946 - 1);
    EXPECT_EQ(shot.pixelColor(client + QPoint(20 + 8, 21 + 7)), Fuchsia);
    EXPECT_EQ(session.WindowName(window), QStringLiteral("Labyrinth"));
}

TEST(FirstStart, WithoutADisplayItSaysHowToGetOne) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A platform such as offscreen in QT_QPA_PLATFORM, or a Wayland display, would let the program
    // start and run past the wait.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(GANGFLUR_PROGRAM), {});
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitCode(), 2);
    EXPECT_TRUE(program.readAllStandardError().contains("xvfb-run"));
}

} // namespace
} // namespace gangflur::e2e
