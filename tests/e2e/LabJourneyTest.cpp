// A class opens the search lab on the example maze: plays, pauses, steps back, compares all
// searches, and the main window's own search afterwards finds the board and the count untouched;
// on a projector's screen the lab with two boards stands whole inside it.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QThread>

#include <gtest/gtest.h>

#include "XSession.h"
#include "XWindowManager.h"
#include "support/MenuKeys.h"

namespace gangflur::e2e {
namespace {

using testing::MenuKeys;

constexpr unsigned long Aqua = 0x00FFFF;
constexpr unsigned long Red = 0xFF0000;

// "Erzeuge Labyrinth" > "Beispiel 40*60", then "Start" > "Suchlabor ..."; the lab's window, or
// "" when it did not open.
QString OpenLabOnTheExample(TXSession& session, const QString& window) {
    session.Keys(window, MenuKeys({"&Erzeuge Labyrinth", "Beispiel &40*60"}));
    session.Keys(window, MenuKeys({"&Start", "Such&labor ..."}));
    return session.WaitForWindow(QStringLiteral("Suchlabor"));
}

TEST(LabJourney, PlayPauseStepBackAndCompareOnACopyOfTheBoard) {
    TXSession session;
    ASSERT_TRUE(session.ServerRunning()) << "Xvfb did not start";
    const QString window = session.StartProgram();
    ASSERT_FALSE(window.isEmpty());
    const QByteArray display = session.Display().toLocal8Bit();

    const QString lab = OpenLabOnTheExample(session, window);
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
    session.Keys(window, MenuKeys({"E&instellungen", "&Zeigt sofort Endzustand"}));
    session.Keys(window, MenuKeys({"&Start", "Suche &1"}));
    const QString box = session.WaitForWindow(QStringLiteral("Gangflur"), 10000, window);
    ASSERT_FALSE(box.isEmpty()) << "no message box";
    session.Keys(box, {"Return"});
    QThread::msleep(300);
    EXPECT_EQ(session.WindowName(window), QStringLiteral("Schritte = 4487"));
}

struct TScreen {
    int width;
    int height;
};

class LabOnAProjector : public ::testing::TestWithParam<TScreen> {};

// How many pixels of this colour the screenshot shows in the rectangle.
long Pixels(const QImage& shot, const QRect& area, QRgb rgb) {
    long count = 0;
    const QRect inside = area.intersected(shot.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            count += (shot.pixel(x, y) & 0xFFFFFF) == rgb ? 1 : 0;
        }
    }
    return count;
}

// Under openbox on a projector's screen: the lab with two boards and the prediction, its frame
// and title bar on the screen, both boards playing. GANGFLUR_SCREENSHOTS names a folder for the
// pictures, to be looked at.
TEST_P(LabOnAProjector, TwoBoardsStandWholeOnTheScreenAndPlay) {
    const TScreen screen = GetParam();
    TXSession session(screen.width, screen.height);
    ASSERT_TRUE(session.ServerRunning()) << "Xvfb did not start";
    ASSERT_TRUE(session.StartWindowManager()) << "openbox did not start";
    const QString window = session.StartProgram();
    ASSERT_FALSE(window.isEmpty());
    const QByteArray display = session.Display().toLocal8Bit();
    const QString lab = OpenLabOnTheExample(session, window);
    ASSERT_FALSE(lab.isEmpty()) << "the lab did not open";
    // "Zwei Bretter" and "Vorhersage" by their underlined letters.
    session.Keys(lab, {"alt+z", "alt+h"});
    QThread::msleep(500);

    TFrontWindow frame;
    for (int waited = 0; waited < 3000; waited += 100) {
        frame = FramedGeometry(display.constData(), lab.toULong());
        if (frame.width > 0 && frame.x >= 0 && frame.y >= 0 &&
            frame.x + frame.width <= screen.width && frame.y + frame.height <= screen.height) {
            break;
        }
        QThread::msleep(100);
    }
    const QRect framed(frame.x, frame.y, frame.width, frame.height);
    EXPECT_TRUE(QRect(0, 0, screen.width, screen.height).contains(framed))
        << "frame " << frame.width << "x" << frame.height << "+" << frame.x << "+" << frame.y;
    const QRect client = session.WindowGeometry(lab);
    EXPECT_GT(frame.height, client.height()) << "the lab has no title bar";

    const QImage before = session.Screenshot();
    ASSERT_FALSE(before.isNull()) << "no screenshot";
    // "Abspielen" by its letter, and paused again a second and a half later.
    session.Keys(lab, {"alt+a"});
    QThread::msleep(1500);
    session.Keys(lab, {"alt+a"});
    QThread::msleep(300);
    const QImage after = session.Screenshot();
    ASSERT_FALSE(after.isNull()) << "no screenshot";
    if (const QByteArray folder = qgetenv("GANGFLUR_SCREENSHOTS"); !folder.isEmpty()) {
        after.save(
            QDir(QString::fromLocal8Bit(folder))
                .filePath(QStringLiteral("lab-%1x%2.png").arg(screen.width).arg(screen.height)));
    }
    // Each half of the lab, a board each, gained cells on the way or done with.
    const QRect left(client.left(), client.top(), client.width() / 2, client.height());
    const QRect right(client.left() + client.width() / 2, client.top(), client.width() / 2,
                      client.height());
    for (const auto& [half, name] : {std::pair{left, "left"}, std::pair{right, "right"}}) {
        EXPECT_GT(Pixels(after, half, Aqua) + Pixels(after, half, Red),
                  Pixels(before, half, Aqua) + Pixels(before, half, Red) + 50)
            << "the " << name << " board did not play";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LabOnAProjector,
                         ::testing::Values(TScreen{1024, 768}, TScreen{1280, 720}),
                         [](const ::testing::TestParamInfo<TScreen>& shown) {
                             return std::to_string(shown.param.width) + "x" +
                                    std::to_string(shown.param.height);
                         });

} // namespace
} // namespace gangflur::e2e
