// A class watches the computer search the example maze: menus by keyboard, result on screen.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include "XSession.h"
#include "XWindowManager.h"
#include "support/MenuKeys.h"

namespace gangflur::e2e {
namespace {

using testing::MenuKeys;

TEST(SearchJourney, Suche1OnTheExample40x60) {
    TXSession session;
    ASSERT_TRUE(session.ServerRunning()) << "Xvfb did not start";
    const QString window = session.StartProgram();
    ASSERT_FALSE(window.isEmpty());

    // "Erzeuge Labyrinth" > "Beispiel 40*60"; "Einstellungen" > "Zeigt sofort Endzustand";
    // "Start" > "Suche 1".
    session.Keys(window, MenuKeys({"&Erzeuge Labyrinth", "Beispiel &40*60"}));
    session.Keys(window, MenuKeys({"E&instellungen", "&Zeigt sofort Endzustand"}));
    session.Keys(window, MenuKeys({"&Start", "Suche &1"}));

    const QString box = session.WaitForWindow(QStringLiteral("Gangflur"), 10000, window);
    ASSERT_FALSE(box.isEmpty()) << "no message box";
    EXPECT_EQ(session.WindowName(window),
              QStringLiteral("Reihenfolge der Suche: 1. rechts unten links oben"));
    session.Keys(box, {"Return"});
    QThread::msleep(300);

    EXPECT_EQ(session.WindowName(window), QStringLiteral("Schritte = 4487"));
    const QImage shot = session.Screenshot();
    const QPoint client = ClientOrigin(session.WindowGeometry(window), 696);
    EXPECT_EQ(CountCells(shot, client, 16, 41, 61, QColor(0, 255, 255)), 139);
    EXPECT_EQ(CountCells(shot, client, 16, 41, 61, QColor(255, 0, 0)), 1064);
    EXPECT_EQ(CountCells(shot, client, 16, 41, 61, QColor(0, 0, 0)), 946);
}

// Looks for the message box without pausing, for up to a minute, doing `eachLook` before every
// look; the box's id or "". The main window itself is named "Gangflur" while a loaded maze is
// shown, so it is left out.
QString AwaitMessageBox(TXSession& session, const QString& window,
                        const std::function<void()>& eachLook = {}) {
    QElapsedTimer clock;
    clock.start();
    QString box;
    while (box.isEmpty() && clock.elapsed() < 60000) {
        if (eachLook) {
            eachLook();
        }
        box = session.FindWindow(QStringLiteral("Gangflur"), window);
    }
    return box;
}

// Where the menu bar shows its first item in black, the first enabled one: the left end of its
// text and the middle of the bar; (-1, -1) when there is none.
QPoint FirstEnabledMenuItem(const QImage& screenshot, const QRect& window, int clientHeight) {
    const QImage shot = screenshot.convertToFormat(QImage::Format_RGB32);
    const int barTop = window.y();
    const int barBottom = ClientOrigin(window, clientHeight).y();
    for (int x = window.x(); x <= window.right(); ++x) {
        for (int y = barTop; y < barBottom; ++y) {
            if (qGray(shot.pixel(x, y)) < 60) {
                return {x, (barTop + barBottom) / 2};
            }
        }
    }
    return {-1, -1};
}

// "Stop" clicked during a slow search, where "Datei", "Erzeuge Labyrinth" and "Start" are
// greyed and "Stop" is the first item in black. The search then runs to its end without
// pauses, minutes before its 4,487 steps of 100 ms would have ended it; the time from the click
// to the message is reported.
TEST(SearchJourney, StopClickedDuringASlowSearchEndsItsPauses) {
    TXSession session;
    ASSERT_TRUE(session.ServerRunning()) << "Xvfb did not start";
    const QString window = session.StartProgram();
    ASSERT_FALSE(window.isEmpty());
    // "Beispiel 40*60"; "Einstellungen" > "Verzögerung: 100 Millisekunten"; "Start" > "Suche 1".
    session.Keys(window, MenuKeys({"&Erzeuge Labyrinth", "Beispiel &40*60"}));
    session.Keys(window, MenuKeys({"E&instellungen", "Verzögerung: &100 Millisekunten"}));
    session.Keys(window, MenuKeys({"&Start", "Suche &1"}));
    // The caption names the order once the three menus are greyed.
    const QString searching = QStringLiteral("Reihenfolge der Suche: 1. rechts unten links oben");
    for (int waited = 0; waited < 10000 && session.WindowName(window) != searching; waited += 50) {
        QThread::msleep(50);
    }
    ASSERT_EQ(session.WindowName(window), searching);
    const QPoint stop =
        FirstEnabledMenuItem(session.Screenshot(), session.WindowGeometry(window), 696);
    ASSERT_GE(stop.x(), 0) << "no enabled menu item";
    ASSERT_TRUE(session.FindWindow(QStringLiteral("Gangflur"), window).isEmpty())
        << "the search ended before Stop";
    QElapsedTimer clock;
    clock.start();
    session.Xdo({"mousemove", "--sync", QString::number(stop.x() + 3), QString::number(stop.y()),
                 "click", "1"});
    const QString box = AwaitMessageBox(session, window);
    ASSERT_FALSE(box.isEmpty()) << "no message box";
    std::printf("Beispiel 40*60, Suche 1 at 100 ms a step: %lld ms from Stop to the message\n",
                clock.elapsed());
    session.Keys(box, {"Return"});
    QThread::msleep(300);
    EXPECT_EQ(session.WindowName(window), QStringLiteral("Schritte = 4487"));
}

// The picture of the README: a search under way on the example. It is written to the file that
// GANGFLUR_SCREENSHOT names, or into the build folder; tools/refresh-screenshot copies it over.
TEST(SearchJourney, PictureOfASearchUnderWay) {
    TXSession session;
    ASSERT_TRUE(session.ServerRunning()) << "Xvfb did not start";
    const QString window = session.StartProgram();
    ASSERT_FALSE(window.isEmpty());
    // "Beispiel 40*60", then "Start" > "Suche 3" at the start delay of 10 ms.
    session.Keys(window, MenuKeys({"&Erzeuge Labyrinth", "Beispiel &40*60"}));
    session.Keys(window, MenuKeys({"&Start", "Suche &3"}));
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

// "Suche 2" snakes through every cell of an empty 501 x 501 board at cell size 1. With "Keine
// Verzögerung" the screen shows it growing, and it ends on the board "Zeigt sofort Endzustand"
// leaves. The time from the menu to "Ziel erreicht" is reported from runs without pictures,
// as taking them takes the machine's time from the program.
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
    struct TRun {
        const char* delayItem; // "Keine Verzögerung" or "Zeigt sofort Endzustand"
        bool photographed;
    };
    std::vector<QImage> finals;
    std::vector<QString> steps;
    std::vector<long> aquaAtEnd;
    for (const TRun run : {TRun{"&Keine Verzögerung", true}, TRun{"&Keine Verzögerung", false},
                           TRun{"&Zeigt sofort Endzustand", false}}) {
        TXSession session;
        ASSERT_TRUE(session.ServerRunning()) << "Xvfb did not start";
        const QString window = session.StartProgram(QStringLiteral("Gangflur"), {maze});
        ASSERT_FALSE(window.isEmpty());
        const std::string display = session.Display().toStdString();
        session.Keys(window, MenuKeys({"E&instellungen", run.delayItem}));
        // "Start" > "Suche 2", the key that chooses it alone timed.
        session.Keys(window, MenuKeys({"&Start"}));
        QElapsedTimer clock;
        clock.start();
        session.Xdo({"key", testing::MnemonicKey("Suche &2")});
        std::vector<long> growing;
        // Pictures one after another for a tenth of a second between two looks for the box: a
        // search of well under a second leaves too little time for a look between two pictures.
        const QString box = AwaitMessageBox(session, window, [&] {
            QElapsedTimer photographing;
            photographing.start();
            while (run.photographed && photographing.elapsed() < 100) {
                growing.push_back(PixelsOfColour(display.c_str(), window.toULong(), 0x00ffff));
            }
        });
        const qint64 elapsed = clock.elapsed();
        ASSERT_FALSE(box.isEmpty()) << "no message box";
        if (run.photographed) {
            // From the picture where the box first stands over the board, they show less aqua:
            // only those before it count, and the last of those may show the box already. At
            // least one of them shows the search half done.
            const auto covered =
                std::adjacent_find(growing.begin(), growing.end(),
                                   [](long before, long after) { return after < before; });
            growing.erase(covered == growing.end() ? covered : covered + 1, growing.end());
            ASSERT_FALSE(growing.empty());
            growing.pop_back();
            EXPECT_TRUE(std::none_of(growing.begin(), growing.end(), [](long aqua) {
                return aqua < 0;
            })) << "a picture could not be taken";
            EXPECT_TRUE(std::any_of(growing.begin(), growing.end(),
                                    [](long aqua) { return aqua > 1000 && aqua < 240000; }))
                << "no picture of the search under way among " << growing.size();
        } else {
            std::printf("501 x 501, Suche 2, %s: %lld ms from the menu to \"Ziel erreicht\"\n",
                        QString::fromUtf8(run.delayItem).remove('&').toUtf8().constData(), elapsed);
        }
        session.Keys(box, {"Return"});
        QThread::msleep(300);
        steps.push_back(session.WindowName(window));
        finals.push_back(session.Screenshot());
        aquaAtEnd.push_back(PixelsOfColour(display.c_str(), window.toULong(), 0x00ffff));
    }
    EXPECT_TRUE(steps[0].startsWith(QStringLiteral("Schritte = "))) << steps[0].toStdString();
    EXPECT_GT(aquaAtEnd[0], 250000);
    for (std::size_t run = 0; run + 1 < finals.size(); ++run) {
        EXPECT_EQ(steps[run], steps.back());
        EXPECT_EQ(finals[run], finals.back()) << "run " << run << " ends on another board";
    }
}

} // namespace
} // namespace gangflur::e2e
