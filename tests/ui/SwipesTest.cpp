// Fingers on a board: a tap is one click where the finger came down (and no mouse press besides),
// a swipe walks a step for each step length travelled, in the direction it moved most.
#include <QMouseEvent>
#include <QPointingDevice>
#include <QtTest>

#include "platform/Swipes.h"

using namespace gangflur;

namespace {

class TCountingWidget : public QWidget {
public:
    int mousePresses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        ++mousePresses;
        event->accept();
    }
};

QString Named(TKey key) {
    switch (key) {
    case TKey::Left:
        return QStringLiteral("L");
    case TKey::Up:
        return QStringLiteral("U");
    case TKey::Right:
        return QStringLiteral("R");
    case TKey::Down:
        return QStringLiteral("D");
    default:
        return QStringLiteral("?");
    }
}

} // namespace

class SwipesTest : public QObject {
    Q_OBJECT

private slots:
    void fingers_data() {
        QTest::addColumn<int>("stepLength");
        QTest::addColumn<QList<QPoint>>("path"); // down, moves, up
        QTest::addColumn<QString>("taps");
        QTest::addColumn<QString>("steps");
        QTest::newRow("a tap, a little off, is a click where it came down")
            << 10 << QList<QPoint>{{50, 50}, {52, 51}, {52, 51}} << "50,50"
            << "";
        QTest::newRow("three cells to the right, step by step")
            << 10 << QList<QPoint>{{50, 50}, {60, 50}, {70, 50}, {85, 52}, {85, 52}} << ""
            << "RRR";
        QTest::newRow("less than a cell, yet past a tap: one step")
            << 30 << QList<QPoint>{{50, 50}, {50, 62}, {50, 62}} << ""
            << "D";
        QTest::newRow("a turn: left, then up")
            << 10 << QList<QPoint>{{50, 50}, {30, 50}, {30, 29}, {30, 29}} << ""
            << "LLUU";
        QTest::newRow("slanting: the larger part counts")
            << 10 << QList<QPoint>{{50, 50}, {75, 60}, {75, 60}} << ""
            << "RR";
    }

    void fingers() {
        QFETCH(int, stepLength);
        QFETCH(QList<QPoint>, path);
        QFETCH(QString, taps);
        QFETCH(QString, steps);

        TCountingWidget board;
        board.resize(200, 200);
        QStringList tapped;
        QString stepped;
        new TSwipes(
            board, [&] { return stepLength; },
            [&](QPoint at) { tapped << QStringLiteral("%1,%2").arg(at.x()).arg(at.y()); },
            [&](TKey direction) { stepped += Named(direction); });
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));

        static QPointingDevice* finger = QTest::createTouchDevice();
        QTest::touchEvent(&board, finger).press(0, path.front(), &board);
        for (qsizetype i = 1; i + 1 < path.size(); ++i) {
            QTest::touchEvent(&board, finger).move(0, path[i], &board);
        }
        QTest::touchEvent(&board, finger).release(0, path.back(), &board);
        QCoreApplication::processEvents();

        QCOMPARE(tapped.join(u';'), taps);
        QCOMPARE(stepped, steps);
        // The finger's tap is not also a mouse press: a cell would toggle twice.
        QCOMPARE(board.mousePresses, 0);
        QTest::mouseClick(&board, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QCOMPARE(board.mousePresses, 1);
        QCOMPARE(tapped.join(u';'), taps);
    }
};

QTEST_MAIN(SwipesTest)
#include "SwipesTest.moc"
