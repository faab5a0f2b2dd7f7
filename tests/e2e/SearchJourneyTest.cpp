// A class watches the computer search the example maze: menus by keyboard, result on screen.
#include <QThread>

#include <gtest/gtest.h>

#include "XSession.h"

namespace gangflur::e2e {
namespace {

TEST(SearchJourney, Suche1OnTheExample40x60) {
    TXSession session;
    ASSERT_TRUE(session.ServerRunning()) << "Xvfb did not start";
    const QString window = session.StartProgram();
    ASSERT_FALSE(window.isEmpty());

    // "Erzeuge Labyrinth" > "Beispiel 40*60"; "Einstellungen" > "Zeigt sofort Endzustand";
    // "Start" > "Suche 1".
    session.Keys(window, {"alt", "Right", "Down", "Down", "Down", "Return"});
    session.Keys(window, {"alt", "Right", "Right", "Right", "Right", "Down", "Down", "Down", "Down",
                          "Return"});
    session.Keys(window, {"alt", "Right", "Right", "Down", "Down", "Return"});

    QString box;
    for (int attempt = 0; attempt < 100 && box.isEmpty(); ++attempt) {
        box = session.Xdo({"search", "--onlyvisible", "--name", "^Gangflur$"});
        QThread::msleep(50);
    }
    ASSERT_FALSE(box.isEmpty()) << "no message box";
    EXPECT_EQ(session.WindowName(window),
              QStringLiteral("Reihenfolge der Suche: 1. rechts unten links oben"));
    session.Keys(box.split('\n').first(), {"Return"});
    QThread::msleep(300);

    EXPECT_EQ(session.WindowName(window), QStringLiteral("Schritte = 4487"));
    const QImage shot = session.Screenshot();
    const QPoint client = ClientOrigin(session.WindowGeometry(window), 696);
    EXPECT_EQ(CountCells(shot, client, 16, 41, 61, QColor(0, 255, 255)), 139);
    EXPECT_EQ(CountCells(shot, client, 16, 41, 61, QColor(255, 0, 0)), 1064);
    EXPECT_EQ(CountCells(shot, client, 16, 41, 61, QColor(0, 0, 0)), 946);
}

// The picture of the README: a search under way on the example. It is written to the file that
// GANGFLUR_SCREENSHOT names, or into the build folder; tools/refresh-screenshot copies it over.
TEST(SearchJourney, PictureOfASearchUnderWay) {
    TXSession session;
    ASSERT_TRUE(session.ServerRunning()) << "Xvfb did not start";
    const QString window = session.StartProgram();
    ASSERT_FALSE(window.isEmpty());
    // "Beispiel 40*60", then "Start" > "Suche 3" at the start delay of 10 ms.
    session.Keys(window, {"alt", "Right", "Down", "Down", "Down", "Return"});
    session.Keys(window, {"alt", "Right", "Right", "Down", "Down", "Down", "Down", "Return"});
    QThread::msleep(4000);
    const QRect frame = session.WindowGeometry(window);
    const QImage shot = session.Screenshot();
    EXPECT_EQ(session.WindowName(window),
              QStringLiteral("Reihenfolge der Suche: 3. links unten rechts oben"));
    const QPoint client = ClientOrigin(frame, 696);
    EXPECT_GT(CountCells(shot, client, 16, 41, 61, QColor(0, 255, 255)), 20);
    EXPECT_GT(CountCells(shot, client, 16, 41, 61, QColor(255, 0, 0)), 20);
    const QByteArray target = qgetenv("GANGFLUR_SCREENSHOT");
    const QString path = target.isEmpty() ? QStringLiteral(GANGFLUR_BUILD_DIR "/screenshot.png")
                                          : QString::fromLocal8Bit(target);
    EXPECT_TRUE(shot.copy(frame).save(path, "PNG")) << path.toStdString();
}

} // namespace
} // namespace gangflur::e2e
