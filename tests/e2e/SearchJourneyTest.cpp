// A class watches the computer search the example maze: menus by keyboard, result on screen.
#include <algorithm>
#include <cstdio>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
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

namespace gangflur::e2e {
namespace {

// The aqua pixels of the screen: the cells a search has entered, at cell size 1.
int AquaPixels(const QImage& screenshot) {
    const QImage shot = screenshot.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < shot.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        for (int x = 0; x < shot.width(); ++x) {
            count += (line[x] & 0xffffff) == 0x00ffff ? 1 : 0;
        }
    }
    return count;
}

// "Suche 2" snakes through every cell of an empty 501 x 501 board at cell size 1. With "Keine
// Verzögerung" the screen shows it growing, and it ends on the board "Zeigt sofort Endzustand"
// leaves; the time from the menu to "Ziel erreicht" is reported.
TEST(SearchJourney, Suche2WithoutDelayOnTheLargestBoardGrowsOnTheScreen) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString maze = folder.filePath(QStringLiteral("leer.txt"));
    {
        QFile file(maze);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray text = "1\r\n500\r\n500\r\n";
        for (int row = 0; row <= 500; ++row) {
            text += QByteArray(501, '0') + "\r\n";
        }
        file.write(text);
    }
    QImage finals[2];
    QString steps[2];
    for (const int delayItem : {3, 4}) { // "Keine Verzögerung", "Zeigt sofort Endzustand"
        TXSession session;
        ASSERT_TRUE(session.ServerRunning()) << "Xvfb did not start";
        const QString window = session.StartProgram(QStringLiteral("Gangflur"), {maze});
        ASSERT_FALSE(window.isEmpty());
        QStringList delay{"alt", "Left", "Left"};
        for (int i = 0; i < delayItem; ++i) {
            delay << "Down";
        }
        session.Keys(window, delay << "Return");
        // "Start" > "Suche 2", the Return alone timed.
        session.Keys(window, {"alt", "Right", "Right", "Down", "Down", "Down"});
        QElapsedTimer clock;
        clock.start();
        session.Xdo({"key", "Return"});
        std::vector<int> growing;
        QString box;
        while (box.isEmpty() && clock.elapsed() < 60000) {
            box = session.Xdo({"search", "--onlyvisible", "--name", "^Gangflur$"});
            if (box.isEmpty() && delayItem == 3) {
                growing.push_back(AquaPixels(session.Screenshot()));
            }
        }
        const qint64 elapsed = clock.elapsed();
        ASSERT_FALSE(box.isEmpty()) << "no message box";
        std::printf("501 x 501, Suche 2, %s: %lld ms from the menu to \"Ziel erreicht\"\n",
                    delayItem == 3 ? "Keine Verzögerung" : "Zeigt sofort Endzustand", elapsed);
        if (delayItem == 3) {
            // At least one picture of it half done, and none shrinking.
            ASSERT_FALSE(growing.empty());
            EXPECT_TRUE(std::is_sorted(growing.begin(), growing.end()));
            EXPECT_TRUE(std::any_of(growing.begin(), growing.end(), [](int aqua) {
                return aqua > 1000 && aqua < 240000;
            })) << "no picture of the search under way";
        }
        session.Keys(box.split('\n').first(), {"Return"});
        QThread::msleep(300);
        steps[delayItem - 3] = session.WindowName(window);
        finals[delayItem - 3] = session.Screenshot();
    }
    EXPECT_TRUE(steps[0].startsWith(QStringLiteral("Schritte = "))) << steps[0].toStdString();
    EXPECT_EQ(steps[0], steps[1]);
    EXPECT_GT(AquaPixels(finals[0]), 250000);
    EXPECT_EQ(finals[0], finals[1]) << "the two searches end on different boards";
}

} // namespace
} // namespace gangflur::e2e
