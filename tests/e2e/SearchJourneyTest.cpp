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

} // namespace
} // namespace gangflur::e2e
