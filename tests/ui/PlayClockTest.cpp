// The lab's clock: two players keep step, each stopping at its own end, at a speed in its range.
#include <QtTest>

#include "core/LabSearch.h"
#include "support/Examples.h"
#include "ui/PlayClock.h"

using namespace gangflur;

namespace {

std::shared_ptr<const TTrace> TraceOf(const TBoard& board, TLabAlgorithm algorithm, int order) {
    return std::make_shared<const TTrace>(RunLabSearch(board, algorithm, order));
}

using testing::Example40x60;

} // namespace

class PlayClockTest : public QObject {
    Q_OBJECT

private slots:
    // Two players on one clock: the same steps, each stopping at its own end; play ends when
    // the longer one ends, and starts again from the beginning.
    void twoPlayersKeepStep() {
        const TBoard board = Example40x60();
        TPlayer depth;
        TPlayer breadth;
        depth.SetTrace(TraceOf(board, TLabAlgorithm::Dfs, 1));
        breadth.SetTrace(TraceOf(board, TLabAlgorithm::Bfs, 1));
        QVERIFY(depth.StepCount() > breadth.StepCount());
        TPlayClock clock;
        QSignalSpy moved(&clock, &TPlayClock::Moved);
        clock.SetPlayers({&depth, &breadth});
        clock.SetSpeed(100);
        clock.Play();
        QVERIFY(clock.IsPlaying());
        clock.Tick(250);
        QCOMPARE(clock.Step(), 25);
        QCOMPARE(depth.Step(), 25);
        QCOMPARE(breadth.Step(), 25);
        // Fractions of a step are kept for the next tick.
        clock.Tick(5);
        clock.Tick(5);
        QCOMPARE(clock.Step(), 26);
        clock.SetSpeed(TPlayClock::FastestSpeed);
        while (clock.IsPlaying()) {
            clock.Tick(16);
        }
        QCOMPARE(depth.Step(), depth.StepCount());
        QCOMPARE(breadth.Step(), breadth.StepCount());
        QCOMPARE(clock.Step(), depth.StepCount());
        QVERIFY(moved.count() >= 4);
        clock.Play();
        QCOMPARE(clock.Step(), 0);
        QCOMPARE(breadth.Step(), 0);
        clock.SeekTo(4000);
        QCOMPARE(breadth.Step(), breadth.StepCount());
        QCOMPARE(depth.Step(), 4000);
    }

    void theSpeedStaysInItsRange() {
        TPlayClock clock;
        for (const auto& [asked, kept] :
             {std::pair{0, 0}, {1, 1}, {-3, 1}, {1000, 1000}, {5000, 1000}, {250, 250}}) {
            clock.SetSpeed(asked);
            QCOMPARE(clock.Speed(), kept);
        }
    }
};

QTEST_GUILESS_MAIN(PlayClockTest)
#include "PlayClockTest.moc"
