// Fitting windows to a screen, frame and title bar included: the geometry on its own, and the
// windows placed with it.
#include <QtTest>

#include "platform/Screen.h"

using namespace gangflur;

class ScreenTest : public QObject {
    Q_OBJECT

private slots:
    void centredClientRect_data() {
        QTest::addColumn<QRect>("free");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QSize>("wanted");
        QTest::addColumn<QSize>("least");
        QTest::addColumn<QRect>("client");
        const QMargins openbox(1, 20, 1, 5);
        // Framed, 369 x 305 becomes 371 x 330. Half the spare width is 454 after rounding down,
        // plus the left margin 1 gives 455; half the spare height is 347, plus the top margin 20
        // gives 367.
        QTest::newRow("fits: the frame is centred")
            << QRect(0, 0, 1280, 1024) << openbox << QSize(369, 305) << QSize()
            << QRect(455, 367, 369, 305);
        QTest::newRow("the text window on 800 x 600: capped, frame at the corner")
            << QRect(0, 0, 800, 600) << openbox << QSize(817, 619) << QSize()
            << QRect(1, 20, 798, 575);
        QTest::newRow("a panel at the top") << QRect(0, 30, 800, 570) << openbox << QSize(100, 100)
                                            << QSize() << QRect(350, 272, 100, 100);
        // The room is only 298 x 175, so the size rises to the least one and overflows. The frame
        // then starts at the corner of the free area instead of being centred at a negative
        // position, which keeps the title bar in reach.
        QTest::newRow("least wins over the room")
            << QRect(0, 0, 300, 200) << openbox << QSize(500, 500) << QSize(400, 250)
            << QRect(1, 20, 400, 250);
        QTest::newRow("no frame") << QRect(0, 0, 800, 600) << QMargins() << QSize(817, 619)
                                  << QSize() << QRect(0, 0, 800, 600);
    }
    void centredClientRect() {
        QFETCH(QRect, free);
        QFETCH(QMargins, frame);
        QFETCH(QSize, wanted);
        QFETCH(QSize, least);
        QFETCH(QRect, client);
        QCOMPARE(CentredClientRect(free, frame, wanted, least), client);
    }

    void clientRectFrom_data() {
        QTest::addColumn<QRect>("free");
        QTest::addColumn<QPoint>("corner");
        QTest::addColumn<QSize>("wanted");
        QTest::addColumn<QSize>("least");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<QRect>("client");
        const QRect projector(0, 0, 1280, 720);
        QTest::newRow("fits: keeps its corner")
            << projector << QPoint(100, 10) << QSize(1016, 600) << QSize(300, 60)
            << QSize(1178, 685) << QRect(101, 30, 1016, 600);
        QTest::newRow("too high: capped to the room below the corner")
            << projector << QPoint(132, 0) << QSize(1030, 715) << QSize(300, 60) << QSize(1146, 695)
            << QRect(133, 20, 1030, 695);
        // The room is measured after the corner is moved in: from y = 0 it is 720 - 25 = 695,
        // where -18 would have given 713.
        QTest::newRow("title bar above the screen: moved down")
            << projector << QPoint(132, -18) << QSize(1030, 715) << QSize(300, 60)
            << QSize(1146, 695) << QRect(133, 20, 1030, 695);
        // The corner is first held at x = 1279, which leaves 1280 - 1279 - 2 = -1. The width falls
        // back to the least 300, and the 302 wide frame moves left to 978.
        QTest::newRow("corner right of the screen: moved in, with the least width")
            << projector << QPoint(1400, 10) << QSize(400, 300) << QSize(300, 60) << QSize(-1, 685)
            << QRect(979, 30, 300, 300);
        QTest::newRow("least has no room from the corner: moves as far as it must")
            << projector << QPoint(1100, 700) << QSize(400, 300) << QSize(300, 60) << QSize(178, -5)
            << QRect(979, 655, 300, 60);
    }
    void clientRectFrom() {
        QFETCH(QRect, free);
        QFETCH(QPoint, corner);
        QFETCH(QSize, wanted);
        QFETCH(QSize, least);
        QFETCH(QSize, room);
        QFETCH(QRect, client);
        const QMargins openbox(1, 20, 1, 5);
        QCOMPARE(RoomFrom(free, openbox, corner), room);
        const QRect placed = ClientRectFrom(free, openbox, corner, wanted, least);
        QCOMPARE(placed, client);
        // The frame around it lies inside the free area.
        QVERIFY(free.contains(placed.marginsAdded(openbox)));
    }

    // Under the offscreen platform the toolkit knows the frame (none); a window larger than the
    // screen is capped and centred at its first showing.
    void aWindowIsCappedAndCentredAtItsFirstShowing() {
        QWidget window;
        window.resize(2000, 300);
        PlaceWhenFirstShown(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(FrameIsKnown(&window));
        QCOMPARE(WindowFrame(&window), QMargins());
        QCOMPARE(window.geometry(), QRect(0, 362, 1280, 300));
        // Only the first showing places it.
        window.hide();
        // Placing it again would bring the window back to (0, 362), so a position kept at (10, 10)
        // proves that the second showing left it alone.
        window.move(10, 10);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.pos(), QPoint(10, 10));
    }

    // A window that belongs to another (the lab to the main window), fitted before it shows,
    // leaves the other's children as they are: made windows of their own, a browser page would
    // draw each as an empty frame.
    void fittingAnOwnedWindowMakesNoWindowOfItsOwnersChildren() {
        QWidget owner;
        auto* child = new QWidget(&owner);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        auto* owned = new QWidget(&owner, Qt::Window);
        FitWindow(owned, QSize(400, 300), QSize(100, 100));
        (void)WindowFrame(owned);
        QVERIFY(owned->windowHandle() != nullptr);
        QVERIFY(!child->testAttribute(Qt::WA_NativeWindow));
        QVERIFY(child->windowHandle() == nullptr);
    }
};

QTEST_MAIN(ScreenTest)
#include "ScreenTest.moc"
