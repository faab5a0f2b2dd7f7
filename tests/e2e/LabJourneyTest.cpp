// A class opens the search lab on the example maze: plays, pauses, steps back, compares all
// searches, and the main window's own search afterwards finds the board and the count untouched.
#include <QThread>

#include <gtest/gtest.h>

#include "XSession.h"
#include "XWindowManager.h"

namespace gangflur::e2e {
namespace {

constexpr unsigned long Aqua = 0x00FFFF;
constexpr unsigned long Red = 0xFF0000;

TEST(LabJourney, PlayPauseStepBackAndCompareOnACopyOfTheBoard) {
    TXSession session;
    ASSERT_TRUE(session.ServerRunning()) << "Xvfb did not start";
    const QString window = session.StartProgram();
    ASSERT_FALSE(window.isEmpty());
    const QByteArray display = session.Display().toLocal8Bit();

    // Items chosen by their underlined letters: "Erzeuge Labyrinth" > "Beispiel 40*60", then
    // "Start" > "Suchlabor ...".
    session.Keys(window, {"alt+e", "4"});
    session.Keys(window, {"alt+s", "l"});
    const QString lab = session.WaitForWindow(QStringLiteral("Suchlabor"));
    ASSERT_FALSE(lab.isEmpty()) << "the lab did not open";
    QThread::msleep(300);
    const auto pixels = [&](unsigned long rgb) {
        return PixelsOfColour(display.constData(), lab.toULong(), rgb);
    };
    // At step 0 only the legend shows aqua and red.
    const long legendAqua = pixels(Aqua);
    const long legendRed = pixels(Red);
    ASSERT_GT(legendAqua, 0) << "the lab window cannot be read";

    // Play for a while at 10 steps a second, then pause: the board grows, then stands.
    session.Keys(lab, {"space"});
    QThread::msleep(1500);
    session.Keys(lab, {"space"});
    const long played = pixels(Aqua);
    EXPECT_GT(played, legendAqua);
    QThread::msleep(400);
    EXPECT_EQ(pixels(Aqua), played) << "still playing after the pause";

    // A step forward that enters a cell, and one back: the picture of before.
    long before = pixels(Aqua);
    long after = before;
    for (int i = 0; i < 12; ++i) {
        session.Keys(lab, {"Right"});
        after = pixels(Aqua);
        if (after > before) {
            break;
        }
        before = after;
    }
    ASSERT_GT(after, before) << "no step entered a cell";
    session.Keys(lab, {"Left"});
    EXPECT_EQ(pixels(Aqua), before);

    // To the end: the way and what was given up; back to the start: the empty board.
    session.Keys(lab, {"End"});
    EXPECT_GT(pixels(Red), legendRed);
    session.Keys(lab, {"Home"});
    EXPECT_EQ(pixels(Aqua), legendAqua);
    EXPECT_EQ(pixels(Red), legendRed);

    // "Vergleich ...": all runs in a window of their own.
    session.Keys(lab, {"alt+v"});
    const QString comparison = session.WaitForWindow(QStringLiteral("Vergleich"));
    ASSERT_FALSE(comparison.isEmpty()) << "no comparison";
    session.Keys(comparison, {"Escape"});
    QThread::msleep(300);
    EXPECT_TRUE(session.FindWindow(QStringLiteral("Vergleich")).isEmpty());
    ASSERT_TRUE(session.RequestClose(lab));
    QThread::msleep(300);

    // The main window's "Suche 1" without pauses: the board and the step count as if the lab
    // had never been opened.
    session.Keys(window, {"alt+i", "z"});
    session.Keys(window, {"alt+s", "1"});
    const QString box = session.WaitForWindow(QStringLiteral("Gangflur"), 10000, window);
    ASSERT_FALSE(box.isEmpty()) << "no message box";
    session.Keys(box, {"Return"});
    QThread::msleep(300);
    EXPECT_EQ(session.WindowName(window), QStringLiteral("Schritte = 4487"));
}

} // namespace
} // namespace gangflur::e2e
