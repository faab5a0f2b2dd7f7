// The search commands on the real main window: painting, captions, menus and "Stop".
#include <memory>

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QtTest>

#include "platform/Guard.h"
#include "platform/MessageBox.h"
#include "platform/Pump.h"
#include "support/MainWindowSession.h"
#include "ui/Unit1.h"
#include "ui/Unit3.h"

using namespace gangflur;

// Triggers the main window's own actions and judges each search by what it leaves behind:
// messages, caption, painted cells and menu state. A message handler installed in init records
// each text together with whether the menu was enabled at that moment, since this can differ from
// the state once the command has returned.
class SearchWindowTest : public QObject {
    Q_OBJECT

    int CountPainted(TCellState state) const {
        int count = 0;
        // Both bounds are included, so a board with MaxRow 40 and MaxCol 60 has 41 x 61 = 2501
        // cells.
        for (int row = 0; row <= MaxRow; ++row) {
            for (int col = 0; col <= MaxCol; ++col) {
                count += fForm->Image1->PaintedState(row, col) == state ? 1 : 0;
            }
        }
        return count;
    }

private slots:
    void init() {
        fMessages.clear();
        fMenusEnabledAtMessage.clear();
        // The handler reads fForm, which is assigned only after OpenMainWindow returns, so it
        // relies on messages coming later than the opening.
        fForm = testing::OpenMainWindow([this](const TMessageBoxRequest& request) {
            fMessages << request.text;
            fMenusEnabledAtMessage << fForm->Datei1->menuAction()->isEnabled();
        });
        QVERIFY(fForm != nullptr);
    }
    void cleanup() { testing::CloseMainWindow(fForm); }

    void suche1OnTheExample40x60() {
        fForm->Beispiel21->trigger();
        fForm->VielZuSchnell1->trigger();
        fForm->Suche[0]->trigger();
        QCOMPARE(fMessages, QStringList{QStringLiteral("Ziel erreicht")});
        QCOMPARE(fMenusEnabledAtMessage, QList<bool>{false}); // disabled while it ran
        QCOMPARE(fForm->windowTitle(), QStringLiteral("Schritte = 4487"));
        QVERIFY(fForm->Datei1->menuAction()->isEnabled());
        QVERIFY(fForm->Start1->menuAction()->isEnabled());
        QVERIFY(!Ball->isVisible());
        QCOMPARE(CountPainted(cellVisited), 139);
        QCOMPARE(CountPainted(cellDeadEnd), 1064);
    }

    void stopDuringASearchEnablesTheMenusAndEndsThePauses() {
        fForm->Beispiel21->trigger();
        int sleeps = 0;
        // Starts at -1 so that a timer that never fired can't pass for a stop before the first
        // pause.
        int sleepsWhenStopped = -1;
        SetSleepFunction([&](std::int32_t) { ++sleeps; });
        // Must be queued before the search is triggered: the call below returns only when the
        // search is over, and the timer fires when the search first pumps events.
        QTimer::singleShot(0, fForm->Stop1, [&] {
            fForm->Stop1->trigger();
            sleepsWhenStopped = sleeps;
        });
        fForm->Suche[0]->trigger(); // Delay 10 from the settings field: pumps at every step
        QCOMPARE(sleepsWhenStopped, 1);
        // Still 1, so no pause followed the stop. The search itself isn't cancelled: it runs on
        // without pauses and reaches the same 4487 steps as the undisturbed run.
        QCOMPARE(sleeps, 1);
        QCOMPARE(Delay, -1);
        QCOMPARE(fMenusEnabledAtMessage, QList<bool>{true});
        QCOMPARE(fForm->windowTitle(), QStringLiteral("Schritte = 4487"));
    }

    void welchesZielIstErreichbarMarksTheReachableCells() {
        fForm->Beispiel21->trigger();
        Delay = -1;
        const QString title = fForm->windowTitle();
        fForm->WelchesZielisterreichbar1->trigger();
        QCOMPARE(fMessages,
                 QStringList{QString::fromUtf8(
                     "Blau: Ziel erreicht.\nWeiss: Felder die nicht erreicht werden können")});
        QCOMPARE(fMenusEnabledAtMessage, QList<bool>{true});
        QCOMPARE(fForm->windowTitle(), title);
        QVERIFY(Ball->isVisible());
        QCOMPARE(CountPainted(cellDeadEnd), 1496);
        QCOMPARE(fForm->Image1->PaintedState(40, 60), cellVisited);
    }

    void f4MakesALabyrinthAndSearchesIt() {
        fForm->Form3->SpinEdit4->SetValue(-1);
        // A fixed seed makes the maze repeatable. The random distribution command in the settings
        // tests starts from the same seed and records the same text, "2079828893 17".
        SeedValue = 123456789;
        QTest::keyClick(fForm.get(), Qt::Key_F4);
        // Checked before the texts are indexed, because a failed QCOMPARE leaves the test
        // function.
        QCOMPARE(fMessages.size(), 2);
        QVERIFY(fMessages[0].startsWith(QStringLiteral("Es wird automatisch aufgerufen:")));
        QCOMPARE(fMessages[1], QStringLiteral("Ziel erreicht"));
        QVERIFY(fForm->windowTitle().startsWith(QStringLiteral("Schritte = ")));
        QCOMPARE(QString::fromStdString(LastMazeInfo), QStringLiteral("2079828893 17"));
    }

private:
    std::unique_ptr<TForm1> fForm;
    QStringList fMessages;
    // Runs parallel to fMessages: entry i is the menu state when message i was raised.
    QList<bool> fMenusEnabledAtMessage;
};

QTEST_MAIN(SearchWindowTest)
#include "SearchWindowTest.moc"
