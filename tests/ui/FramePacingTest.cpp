// Pumps of a search without pauses: every pump delivers what the program has queued, but the
// board reaches the screen at most once a display frame, and whole at the end and under a
// message, and the window system is asked for input once an input look interval. The clock is
// the test's own, in microseconds.
#include <algorithm>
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
        SetMessageBoxResponder([this](const TMessageBoxRequest& request) { CheckBoard(request); });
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

    void aFrameADisplayFrameWhileTheClockRuns_data() {
        QTest::addColumn<int>("stepMicroseconds");
        // Every pump a whole processing of messages, or most pumps delivering posted events only.
        QTest::newRow("1 ms a step") << 1000;
        QTest::newRow("50 µs a step") << 50;
    }
    void aFrameADisplayFrameWhileTheClockRuns() {
        // A frame once a 60 Hz display frame, 16,666 µs: one every 17 or 334 steps, and the
        // final one under the message.
        QFETCH(int, stepMicroseconds);
        SetSleepFunction([this, stepMicroseconds](std::int32_t) { fNow += stepMicroseconds; });
        fForm->KeineVerzgerung1->trigger();
        fCounter->paints = 0;
        fForm->Suche[1]->trigger(); // "Suche 2" runs through every cell
        const int steps = StepCount;
        QVERIFY(steps > 2000);
        const int stepsPerFrame = (16666 + stepMicroseconds - 1) / stepMicroseconds;
        const int expected = steps / stepsPerFrame;
        QVERIFY2(
            fCounter->paints >= expected - 1 && fCounter->paints <= expected + 3,
            qPrintable(QStringLiteral("%1 repaints in %2 steps").arg(fCounter->paints).arg(steps)));
    }

    void aQueuedStopRunsAtTheStepItWasQueued_data() {
        QTest::addColumn<int>("queuedAt");
        // Before the first step, whose pump is a whole processing of messages; and in the middle,
        // where the clock standing still leaves no look for input due, and the pump only delivers
        // what was posted.
        QTest::newRow("before the search") << 0;
        QTest::newRow("at step 500") << 500;
    }
    void aQueuedStopRunsAtTheStepItWasQueued() {
        QFETCH(int, queuedAt);
        fForm->KeineVerzgerung1->trigger();
        std::vector<std::int32_t> stoppedAt;
        connect(fForm->Stop1, &QAction::triggered, this, [&] { stoppedAt.push_back(StepCount); });
        const auto queueStop = [this] {
            QMetaObject::invokeMethod(fForm->Stop1, &QAction::trigger, Qt::QueuedConnection);
        };
        int sleeps = 0;
        SetSleepFunction([&](std::int32_t) {
            ++sleeps;
            if (StepCount == queuedAt) {
                queueStop();
            }
        });
        if (queuedAt == 0) {
            queueStop();
        }
        fForm->Suche[1]->trigger();
        const int step = std::max(queuedAt, 1);
        QCOMPARE(stoppedAt, std::vector<std::int32_t>{step});
        QCOMPARE(sleeps, step); // Delay is -1 from then on
        QCOMPARE(Delay, -1);
        QCOMPARE(fPendingAtMessage, QList<bool>{false});
    }

    void theWindowSystemIsAskedOnceAnInputLookInterval_data() {
        QTest::addColumn<int>("lookMicroseconds");
        // A look that itself takes longer than the interval does not make every later step look.
        QTest::newRow("looks taking no time") << 0;
        QTest::newRow("looks taking 150 µs") << 150;
    }
    void theWindowSystemIsAskedOnceAnInputLookInterval() {
        // Ten microseconds a step: one whole processing of messages every ten steps.
        QFETCH(int, lookMicroseconds);
        SetSleepFunction([this](std::int32_t) { fNow += 10; });
        const QMetaObject::Connection lookCost =
            connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, this,
                    [&] { fNow += lookMicroseconds; });
        fForm->KeineVerzgerung1->trigger();
        const int looks = LooksDuring([this] { fForm->Suche[1]->trigger(); });
        disconnect(lookCost);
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
    // What every message box of these tests finds: under it the board is whole, nothing
    // painted waits for a later frame, and the repaint it asked for comes now.
    void CheckBoard(const TMessageBoxRequest& request) {
        fMessages << request.text;
        fPendingAtMessage << fForm->Image1->HasPendingCells();
        const int before = fCounter->paints;
        QCoreApplication::processEvents();
        fPaintedAtMessage << (fCounter->paints > before);
    }

    // The whole processings of messages a command makes until its message box.
    int LooksDuring(const std::function<void()>& command) {
        int looks = 0;
        bool counting = true;
        const QMetaObject::Connection counter =
            connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, this,
                    [&] { looks += counting ? 1 : 0; });
        SetMessageBoxResponder([this, &counting](const TMessageBoxRequest& request) {
            counting = false;
            CheckBoard(request);
        });
        command();
        disconnect(counter);
        SetMessageBoxResponder([this](const TMessageBoxRequest& request) { CheckBoard(request); });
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
