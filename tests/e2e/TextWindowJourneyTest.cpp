// A pupil opens the help page, reads it to its end, opens the about page, and plays on with F3
// and F4 while the text window is in front.
#include <QThread>

#include <gtest/gtest.h>

#include "XSession.h"
#include "support/MenuKeys.h"

namespace gangflur::e2e {
namespace {

using testing::MenuKeys;

bool IsRed(QColor colour) {
    return colour.red() > 200 && colour.green() < 90 && colour.blue() < 90;
}

bool IsDark(QColor colour) {
    return colour.red() < 100 && colour.green() < 100 && colour.blue() < 100;
}

// The red pixels within the rectangle, as their bounding box.
QRect RedBox(const QImage& shot, const QRect& area) {
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (IsRed(shot.pixelColor(x, y))) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

class TextWindowJourney : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.ServerRunning()) << "Xvfb did not start";
        main = session.StartProgram();
        ASSERT_FALSE(main.isEmpty());
    }
    // "Hilfe" > the item.
    QString OpenHelpItem(const char* item) {
        session.Keys(main, MenuKeys({"&Hilfe", item}));
        const QString text = session.WaitForWindow(QStringLiteral("Gangflur .+ Hinweise"));
        QThread::msleep(400);
        return text;
    }
    // The text window scrolled to its end: whether any text stands below the last red line.
    bool TextBelowTheLastRedLine(const QString& text) {
        session.Keys(text, {"ctrl+End"});
        QThread::msleep(300);
        const QImage shot = session.Screenshot();
        const QRect frame = session.WindowGeometry(text);
        const QRect page(frame.x() + 4, frame.y() + 4, frame.width() - 30, frame.height() - 8);
        const QRect red = RedBox(shot, page);
        EXPECT_FALSE(red.isNull()) << "no red line";
        for (int y = red.bottom() + 4; y <= page.bottom(); ++y) {
            for (int x = page.left(); x <= page.right(); ++x) {
                if (IsDark(shot.pixelColor(x, y))) {
                    return true;
                }
            }
        }
        return false;
    }

    TXSession session;
    QString main;
};

TEST_F(TextWindowJourney, TheHelpPageHasItsRedHeadingCentredAndEndsWithTheLastLabyrinth) {
    const QString text = OpenHelpItem("&Hinweis");
    ASSERT_FALSE(text.isEmpty()) << "no text window";
    const QRect frame = session.WindowGeometry(text);
    EXPECT_EQ(frame.size(), QSize(817, 619));
    const QRect heading =
        RedBox(session.Screenshot(), QRect(frame.x(), frame.y(), frame.width(), 60));
    ASSERT_FALSE(heading.isNull()) << "no red heading at the top";
    // Centred in the page, which the vertical scroll bar narrows a little.
    EXPECT_NEAR(heading.center().x() - frame.x(), (frame.width() - 16) / 2, 12);
    EXPECT_FALSE(TextBelowTheLastRedLine(text));

    // "Erzeuge Labyrinth" > "Zufaelliges Labyrinth", then the help page again.
    session.Keys(main, MenuKeys({"&Erzeuge Labyrinth", "&Zufaelliges Labyrinth"}));
    QThread::msleep(500);
    EXPECT_EQ(OpenHelpItem("&Hinweis"), text);
    EXPECT_TRUE(TextBelowTheLastRedLine(text));

    // "über" replaces the page in the same window: another heading.
    EXPECT_EQ(OpenHelpItem("ü&ber"), text);
    const QRect about =
        RedBox(session.Screenshot(), QRect(frame.x(), frame.y(), frame.width(), 60));
    ASSERT_FALSE(about.isNull());
    EXPECT_NE(about.width(), heading.width());
    EXPECT_EQ(session.Xdo({"search", "--onlyvisible", "--name", "Hinweise"}).count('\n'), 0);
}

TEST_F(TextWindowJourney, F3AndF4WorkWhileTheTextWindowIsInFront) {
    // "Einstellungen" > "Zeigt sofort Endzustand", so that the search of F4 ends at once.
    session.Keys(main, MenuKeys({"E&instellungen", "&Zeigt sofort Endzustand"}));
    const QString text = OpenHelpItem("&Hinweis");
    ASSERT_FALSE(text.isEmpty());
    for (const char* key : {"F3", "F4"}) {
        session.Keys(text, {key});
        const QString box = session.WaitForWindow(QStringLiteral("Gangflur"), 5000);
        ASSERT_FALSE(box.isEmpty()) << "no notice after " << key;
        session.Keys(box, {"Return"});
        QThread::msleep(300);
    }
    // The search of F4 has run on the new labyrinth and reports its result.
    const QString result = session.WaitForWindow(QStringLiteral("Gangflur"), 5000);
    ASSERT_FALSE(result.isEmpty()) << "no search result";
    session.Keys(result, {"Return"});
    QThread::msleep(300);
    EXPECT_TRUE(session.WindowName(main).startsWith(QStringLiteral("Schritte = ")));
}

} // namespace
} // namespace gangflur::e2e
