// Closing the window with the close button ends the program at once, whatever runs.
#include <cstdio>

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include "XSession.h"
#include "support/MenuKeys.h"

namespace gangflur::e2e {
namespace {

using testing::MenuKeys;
using testing::MnemonicKey;

class ClosingJourney : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.ServerRunning()) << "Xvfb did not start";
        window = session.StartProgram();
        ASSERT_FALSE(window.isEmpty());
    }
    // Sends the close request and expects the program gone, with exit code 0, long before what
    // runs would have ended or stopped at a message; the time it took is reported, not judged,
    // as it depends on the machine and on the sanitizers.
    void CloseAndExpectTheEnd() {
        QElapsedTimer clock;
        clock.start();
        ASSERT_TRUE(session.RequestClose(window));
        ASSERT_TRUE(session.WaitForProgramEnd(5000)) << "still running after 5 s";
        std::printf("%s: the program ended %lld ms after the close request\n",
                    ::testing::UnitTest::GetInstance()->current_test_info()->name(),
                    clock.elapsed());
        EXPECT_EQ(session.Program().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(session.Program().exitCode(), 0);
    }

    TXSession session;
    QString window;
};

TEST_F(ClosingJourney, WhileIdle) {
    CloseAndExpectTheEnd();
}

TEST_F(ClosingJourney, DuringASearchAt100Milliseconds) {
    // "Einstellungen" > "Verzögerung: 100 Millisekunten", then "Start" > "Suche 1".
    session.Keys(window, MenuKeys({"E&instellungen", "Verzögerung: &100 Millisekunten"}));
    session.Keys(window, MenuKeys({"&Start", "Suche &1"}));
    QThread::msleep(500);
    ASSERT_TRUE(session.WindowName(window).startsWith(QStringLiteral("Reihenfolge der Suche")));
    CloseAndExpectTheEnd();
}

TEST_F(ClosingJourney, DuringARandomLabyrinthFromStartField80On501x501) {
    // "Einstellungen" > "Weitere Einstellungen ...": 501 x 501 cells of 3 pixels, start field 80.
    session.Keys(window, MenuKeys({"E&instellungen", "&Weitere Einstellungen ..."}));
    const QString dialog = session.WaitForWindow(QStringLiteral("Einstellungen"));
    ASSERT_FALSE(dialog.isEmpty());
    session.Xdo({"windowfocus", "--sync", dialog});
    for (const char* value : {"3", "500", "500"}) {
        session.Xdo({"key", "ctrl+a"});
        session.Xdo({"type", value});
        session.Xdo({"key", "Tab"});
    }
    session.Xdo({"key", "Tab", "Tab"});
    session.Xdo({"key", "ctrl+a"});
    session.Xdo({"type", "80"});
    session.Xdo({"key", "shift+Tab"});
    session.Xdo({"key", "space"}); // "Ok"
    QThread::msleep(500);
    // "Erzeuge Labyrinth" > "Zufaelliges Labyrinth", and at once the close.
    session.Keys(window, MenuKeys({"&Erzeuge Labyrinth"}));
    session.Xdo({"key", MnemonicKey("&Zufaelliges Labyrinth")});
    CloseAndExpectTheEnd();
}

} // namespace
} // namespace gangflur::e2e
