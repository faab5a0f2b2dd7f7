// Pumps of a search without pauses: every pump delivers what the program has queued, but the
// board reaches the screen at most once a display frame, and whole at the end and under a
// message, and the window system is asked for input once an input look interval. The clock is
// the test's own, in microseconds.
#include <functional>
#include <memory>

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QMenu>
#include <QPaintEvent>
#include <QTimer>
#include <QtTest>

#include "platform/Guard.h"
#include "platform/MessageBox.h"
#include "platform/Pump.h"
#include "ui/Unit1.h"

using namespace gangflur;

namespace {

// Counts the repaints a widget gets.
class TPaintCounter : public QObject {
public:
    explicit TPaintCounter(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

} // namespace

class FramePacingTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        ResetState();
        ResetTermination();
        fNow = 1000000;
        SetClockFunction([this] { return fNow; });
        SetMessageBoxResponder([this](const TMessageBoxRequest& request) {
            fMessages << request.text;
            // Under the box the board is whole: nothing painted waits for a later frame, and
            // the repaint it asked for comes now.
            fPendingAtMessage << fForm->Image1->HasPendingCells();
            const int before = fCounter->paints;
            QCoreApplication::processEvents();
            fPaintedAtMessage << (fCounter->paints > before);
        });
        fForm = std::make_unique<TForm1>();
        fForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(fForm.get()));
        fCounter = new TPaintCounter(fForm->Image1);
        QCoreApplication::processEvents();
    }
    void cleanup() {
        fForm.reset();
        SetMessageBoxResponder({});
        SetClockFunction({});
        SetSleepFunction({});
        fMessages.clear();
        fPendingAtMessage.clear();
        fPaintedAtMessage.clear();
    }

    void manyStepsWithinOneFrameMakeOneRepaint() {
        // "Suche 1" on the empty default board with "Keine Verzögerung", the clock standing
        // still: thousands of pumps, one frame, and the final board under the message.
        fForm->KeineVerzgerung1->trigger();
        fCounter->paints = 0;
        fForm->Suche[0]->trigger();
        QVERIFY(StepCount > 100);
        QCOMPARE(fMessages, QStringList{QStringLiteral("Ziel erreicht")});
        QCOMPARE(fPendingAtMessage, QList<bool>{false});
        QCOMPARE(fPaintedAtMessage, QList<bool>{true});
        // The first pump's frame, and the final one under the message.
        QCOMPARE(fCounter->paints, 2);
    }

    void aFrameADisplayFrameWhileTheClockRuns() {
        // One millisecond a step: a frame every 16 or 17 steps, as a 60 Hz screen shows them.
        SetSleepFunction([this](std::int32_t) { fNow += 1000; });
        fForm->KeineVerzgerung1->trigger();
        fCounter->paints = 0;
        fForm->Suche[1]->trigger(); // "Suche 2" runs through every cell
        const int steps = StepCount;
        QVERIFY(steps > 2000);
        QVERIFY2(
            fCounter->paints >= steps / 17 && fCounter->paints <= steps / 16 + 3,
            qPrintable(QStringLiteral("%1 repaints in %2 steps").arg(fCounter->paints).arg(steps)));
    }

    void aPumpWithoutAFrameStillRunsWhatIsPending() {
        // "Stop" clicked before the search's first step: it runs at that step's pump, although
        // no frame is due, and the search goes on without pumps.
        fForm->KeineVerzgerung1->trigger();
        std::vector<std::int32_t> stoppedAt;
        connect(fForm->Stop1, &QAction::triggered, this, [&] { stoppedAt.push_back(StepCount); });
        int pumps = 0;
        SetSleepFunction([&](std::int32_t) { ++pumps; });
        QMetaObject::invokeMethod(fForm->Stop1, &QAction::trigger, Qt::QueuedConnection);
        fForm->Suche[0]->trigger();
        QCOMPARE(stoppedAt, std::vector<std::int32_t>{1});
        QCOMPARE(pumps, 1); // Delay is -1 from then on
        QCOMPARE(Delay, -1);
        QCOMPARE(fPendingAtMessage, QList<bool>{false});
    }

    void aCommandQueuedInTheMiddleRunsAtItsStep() {
        // The clock stands still, so no frame and no look for input is due after the first
        // step; "Stop" queued at step 500 still runs at that step's pump.
        fForm->KeineVerzgerung1->trigger();
        std::vector<std::int32_t> stoppedAt;
        connect(fForm->Stop1, &QAction::triggered, this, [&] { stoppedAt.push_back(StepCount); });
        SetSleepFunction([&](std::int32_t) {
            if (StepCount == 500) {
                QMetaObject::invokeMethod(fForm->Stop1, &QAction::trigger, Qt::QueuedConnection);
            }
        });
        fForm->Suche[1]->trigger();
        QCOMPARE(stoppedAt, std::vector<std::int32_t>{500});
        QCOMPARE(Delay, -1);
    }

    void theWindowSystemIsAskedOnceAnInputLookInterval() {
        // Ten microseconds a step: one whole processing of messages every ten steps.
        SetSleepFunction([this](std::int32_t) { fNow += 10; });
        fForm->KeineVerzgerung1->trigger();
        const int looks = LooksDuring([this] { fForm->Suche[1]->trigger(); });
        const int steps = StepCount;
        QVERIFY(steps > 2000);
        const int expected = steps * 10 / InputLookInterval;
        QVERIFY2(looks >= expected - 2 && looks <= expected + 2,
                 qPrintable(QStringLiteral("%1 looks in %2 steps").arg(looks).arg(steps)));
    }

    void withPausesEveryStepIsShown() {
        // "Verzögerung: 10 Millisekunten": each step's pump shows the board and looks for input,
        // the clock standing still or not.
        SetSleepFunction([](std::int32_t) {});
        fForm->Beispiel21->trigger();
        fForm->Verzoegerung10ms->trigger();
        QCoreApplication::processEvents();
        fCounter->paints = 0;
        const int looks = LooksDuring([this] { fForm->Suche[0]->trigger(); });
        QCOMPARE(fForm->windowTitle(), QStringLiteral("Schritte = 4487"));
        QCOMPARE(looks, 4487);
        // One repaint a step but for the steps that paint nothing new.
        QVERIFY2(fCounter->paints > 1000, qPrintable(QString::number(fCounter->paints)));
    }

    void theEndOfACommandShowsTheWholeBoard() {
        // "Welches Ziel ist erreichbar?" and then idle: once the program waits for input,
        // nothing painted is left waiting.
        fForm->KeineVerzgerung1->trigger();
        fForm->WelchesZielisterreichbar1->trigger();
        QCOMPARE(fPendingAtMessage, QList<bool>{false});
        fForm->Image1->PaintCell(3, 3, 16, cellWall);
        QVERIFY(fForm->Image1->HasPendingCells());
        QEventLoop idle;
        QTimer::singleShot(50, &idle, &QEventLoop::quit);
        idle.exec();
        QVERIFY(!fForm->Image1->HasPendingCells());
    }

private:
    // The whole processings of messages a command makes until its message box.
    int LooksDuring(const std::function<void()>& command) {
        int looks = 0;
        bool counting = true;
        const QMetaObject::Connection counter =
            connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, this,
                    [&] { looks += counting ? 1 : 0; });
        auto responder = [this, &counting](const TMessageBoxRequest& request) {
            counting = false;
            fMessages << request.text;
        };
        SetMessageBoxResponder(responder);
        command();
        disconnect(counter);
        return looks;
    }

    std::unique_ptr<TForm1> fForm;
    TPaintCounter* fCounter = nullptr;
    std::int64_t fNow = 0;
    QStringList fMessages;
    QList<bool> fPendingAtMessage;
    QList<bool> fPaintedAtMessage;
};

QTEST_MAIN(FramePacingTest)
#include "FramePacingTest.moc"
