// Editing and manual play on the real main window: clicks, drags, keys, and the window's frame.
#include <memory>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "core/Layout.h"
#include "platform/Guard.h"
#include "platform/MessageBox.h"
#include "platform/Pump.h"
#include "support/MainWindowSession.h"
#include "ui/Unit1.h"
#include "ui/Unit3.h"

using namespace gangflur;

class PlayWindowTest : public QObject {
    Q_OBJECT

    // Main-window client coordinates to the top-level window's, where the pointer acts.
    QPoint InWindow(QPoint client) const { return fForm->ClientArea()->mapTo(fForm.get(), client); }
    // The event goes to the window handle and not to a chosen widget, so whichever of ball and
    // board lies on top at that point receives it, which the tests of the ball's box rely on.
    void Click(QPoint client, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(fForm->windowHandle(), button, {}, InWindow(client));
    }
    // The move is sent in two steps, through the midpoint, so a ball that added up its offsets
    // wrongly from one move to the next would end in the wrong place.
    void Drag(QPoint fromClient, QPoint toClient) {
        QWindow* window = fForm->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, InWindow(fromClient));
        QTest::mouseMove(window, InWindow((fromClient + toClient) / 2));
        QTest::mouseMove(window, InWindow(toClient));
        QTest::mouseRelease(window, Qt::LeftButton, {}, InWindow(toClient));
    }
    // The cell the ball stands on, if it is aligned on one.
    QPoint BallCell() const {
        // The division drops any remainder: 15 pixels to the right of cell 0 still gives 0, and so
        // do 15 to the left. The 16 is the cell size, so this holds only in tests that leave
        // FieldSize at 16.
        return {(Ball->x() - BallLeftOffset) / 16, (Ball->y() - BallTopOffset) / 16};
    }
    // The margin is 20 pixels and half a cell is 8. Row 5, column 7 gives x = 20 + 112 + 8 = 140
    // and y = 20 + 80 + 8 = 108; the column makes x, the row makes y.
    QPoint CellCentre(int row, int col) const { return {20 + col * 16 + 8, 20 + row * 16 + 8}; }

private slots:
    void init() {
        fForm = testing::OpenMainWindow(fMessages);
        QVERIFY(fForm != nullptr);
        // Qt matches window shortcuts such as F3 only in the active window, so no key may be sent
        // before this.
        QVERIFY(QTest::qWaitForWindowActive(fForm.get()));
    }
    void cleanup() { testing::CloseMainWindow(fForm); }

    void clicksToggleCellsAndRepaint() {
        Click(CellCentre(5, 7));
        QCOMPARE(Grid(5, 7), cellWall);
        QCOMPARE(fForm->Image1->PaintedState(5, 7), cellWall);
        Click(CellCentre(5, 7), Qt::RightButton);
        QCOMPARE(Grid(5, 7), cellOpen);
        QCOMPARE(fForm->Image1->PaintedState(5, 7), cellOpen);
        // A mark is put in by hand to show that the middle button turns a marked cell into a wall
        // too, not just an open one.
        Grid(6, 7) = cellDeadEnd;
        Click(CellCentre(6, 7), Qt::MiddleButton);
        QCOMPARE(Grid(6, 7), cellWall);
    }

    void theVisibleBallTakesClicksOnItsBoxAHiddenOneDoesNot() {
        // With the defaults the ball's box spans x -4 to 60 and y 21 to 34.
        const QList<QPoint> onTheBox = {{5, 25}, {30, 21}, {50, 34}, {60, 30}};
        for (const QPoint at : onTheBox) {
            Click(at);
        }
        // The clicks at x 30, 50 and 60 lie over columns 0, 1 and 2 of row 0, as (60 - 20) / 16 is
        // 2; the one at x 5 lies in the margin.
        QCOMPARE(Grid(0, 0), cellOpen);
        QCOMPARE(Grid(0, 1), cellOpen);
        QCOMPARE(Grid(0, 2), cellOpen);
        QCOMPARE(Grid(0, 3), cellOpen);

        // With the ball hidden the same area belongs to the board again: x 45 is column (45 - 20)
        // / 16 = 1.
        fForm->HideBall();
        Click({30, 25});
        QCOMPARE(Grid(0, 0), cellWall);
        Click({45, 25});
        QCOMPARE(Grid(0, 1), cellWall);
        // Below the box the board gets clicks even under a visible ball.
        fForm->ShowBall();
        // Row 1 begins at y 20 + 16 = 36, two pixels below the last line of the box.
        Click({30, 36});
        QCOMPARE(Grid(1, 0), cellWall);
    }

    void draggingMovesTheBallPixelByPixelAndChangesNoCell() {
        const QPoint start = Ball->pos();
        // 37 pixels are two cells and 5 pixels, so a ball that snapped to cells would miss the
        // expected position.
        Drag({30, 28}, {30 + 37, 28 + 5});
        QCOMPARE(Ball->pos(), start + QPoint(37, 5));
        QVERIFY(!Ball->FDragging);
        // Off the board, into the blue margin and beyond.
        Drag({30 + 37, 28 + 5}, {2, 2});
        // The second drag grips the ball at the same spot as the first, so both add up to the way
        // from the first press to the last release: 37 - 65 = -28 across and 5 - 31 = -26 down.
        QCOMPARE(Ball->pos(), start + QPoint(2 - 30, 2 - 28));
        for (int row = 0; row <= MaxRow; ++row) {
            for (int col = 0; col <= MaxCol; ++col) {
                QCOMPARE(Grid(row, col), cellOpen);
            }
        }
    }

    void anArrowAfterADragActsFromTheCellUnderTheBall_data() {
        QTest::addColumn<QPoint>("drag");
        QTest::addColumn<int>("key");
        QTest::addColumn<QPoint>("cell"); // column, row
        // From cell (2, 3): right and down by less than a cell keep the cell, left and up by
        // less than a cell are the cell before.
        QTest::newRow("right") << QPoint(15, 0) << int(Qt::Key_Right) << QPoint(4, 2);
        // Row 2 begins 32 pixels down; 32 + 15 = 47 is still row 2, so Down leads to row 3.
        QTest::newRow("down") << QPoint(0, 15) << int(Qt::Key_Down) << QPoint(3, 3);
        // Column 3 begins at 48; one pixel less is 47, which is column 2, and Down then goes from
        // row 2 to row 3.
        QTest::newRow("left") << QPoint(-1, 0) << int(Qt::Key_Down) << QPoint(2, 3);
        // 32 - 1 = 31 is row 1, and Right then goes from column 3 to column 4.
        QTest::newRow("up") << QPoint(0, -1) << int(Qt::Key_Right) << QPoint(4, 1);
        // Far left of the board the column is negative: the left arrow does nothing.
        QTest::newRow("far left") << QPoint(-3 * 16 - 40, 0) << int(Qt::Key_Left) << QPoint();
    }
    // A null cell in the table means that the key must not move the ball. As QPoint(0, 0) is null
    // as well, a row cannot name the top left cell as its target.
    void anArrowAfterADragActsFromTheCellUnderTheBall() {
        QFETCH(QPoint, drag);
        QFETCH(int, key);
        QFETCH(QPoint, cell);
        QTest::keyClick(fForm.get(), Qt::Key_Down);
        QTest::keyClick(fForm.get(), Qt::Key_Down);
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(fForm.get(), Qt::Key_Right);
        }
        QCOMPARE(BallCell(), QPoint(3, 2));
        // The grip is a point in the ball's own coordinates, mapped to the client area because the
        // ball has already left its start.
        const QPoint from = Ball->mapTo(fForm->ClientArea(), QPoint(30, 5));
        Drag(from, from + drag);
        const QPoint dropped = Ball->pos();
        QTest::keyClick(fForm.get(), Qt::Key(key));
        if (cell.isNull()) {
            QCOMPARE(Ball->pos(), dropped);
        } else {
            QCOMPARE(BallCell(), cell);
            // BallCell rounds a leftover of the drag away, so the exact position is compared as
            // well: the key has to put the ball squarely on the cell.
            QCOMPARE(Ball->pos(),
                     QPoint(BallLeftOffset + cell.x() * 16, BallTopOffset + cell.y() * 16));
            QCOMPARE(fForm->Image1->PaintedState(cell.y(), cell.x()), cellVisited);
        }
    }

    void modifiersMakeNoDifference_data() {
        QTest::addColumn<int>("modifiers");
        QTest::newRow("none") << int(Qt::NoModifier);
        QTest::newRow("shift") << int(Qt::ShiftModifier);
        QTest::newRow("ctrl") << int(Qt::ControlModifier);
        QTest::newRow("alt") << int(Qt::AltModifier);
    }
    void modifiersMakeNoDifference() {
        QFETCH(int, modifiers);
        QTest::keyClick(fForm.get(), Qt::Key_Right, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(BallCell(), QPoint(1, 0));
        // The cell the ball leaves is marked as well as the one it reaches.
        QCOMPARE(Grid(0, 0), cellVisited);
        QCOMPARE(Grid(0, 1), cellVisited);
        QCOMPARE(fForm->Image1->PaintedState(0, 1), cellVisited);
    }

    void f3F4AndTabAreNotForTheBall() {
        fForm->SetMainMenusEnabled(false); // F3 and F4 then reach no item either
        for (const Qt::Key key : {Qt::Key_F3, Qt::Key_F4, Qt::Key_Tab, Qt::Key_Backtab}) {
            QTest::keyClick(fForm.get(), key);
        }
        QCOMPARE(Grid(0, 0), cellOpen);
        QVERIFY(fMessages.isEmpty());
        // An ordinary letter does mark the ball's cell. This shows that key presses arrive, so the
        // checks above do not pass merely because nothing was delivered.
        QTest::keyClick(fForm.get(), Qt::Key_A);
        QCOMPARE(Grid(0, 0), cellVisited);
    }

    void eachPressIsSeenOnceAlsoWhenAChildHasTheFocus() {
        // A focused child that ignores the press passes it to its parents; the ball moves once.
        fForm->ScrollBox->setFocus();
        QTest::keyClick(fForm->ScrollBox, Qt::Key_Right);
        // A press handled both by the child and by the window would put the ball in column 2.
        QCOMPARE(BallCell(), QPoint(1, 0));
    }

    void arrowKeysNeverScrollTheBoard() {
        MaxRow = 200;
        MaxCol = 200;
        fForm->LayoutAndDraw();
        // 201 cells of 16 pixels and two margins of 20 make 3256 pixels each way, so there is
        // something to scroll; without the bars the zero values below would prove nothing.
        QTRY_VERIFY(fForm->ScrollBox->horizontalScrollBar()->isVisible());
        fForm->ScrollBox->setFocus();
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down}) {
            QTest::keyClick(fForm->ScrollBox, key);
        }
        fForm->ScrollBox->clearFocus();
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down}) {
            QTest::keyClick(fForm.get(), key);
        }
        QCOMPARE(fForm->ScrollBox->horizontalScrollBar()->value(), 0);
        QCOMPARE(fForm->ScrollBox->verticalScrollBar()->value(), 0);
        // Two presses right and two down, once with the focus on the scroll area and once without
        // it, make (4, 4) only if all eight reached the ball.
        QCOMPARE(BallCell(), QPoint(4, 4));
    }

    void keysForTheSettingsDialogAreNotTheMainWindowsBusiness() {
        // The trigger below is to return only when the dialog closes, so the keys are queued
        // beforehand and run in the dialog's event loop; reject then lets the trigger return.
        QTimer::singleShot(0, fForm.get(), [this] {
            QTest::keyClick(fForm->Form3->SpinEdit1, Qt::Key_Up);
            QTest::keyClick(fForm->Form3, Qt::Key_Right);
            fForm->Form3->reject();
        });
        fForm->WeitereEinstellungen1->trigger();
        QCOMPARE(Grid(0, 0), cellOpen);
        QCOMPARE(BallCell(), QPoint(0, 0));
    }

    void keysPressedAtASearchsPumpsMoveTheHiddenBall() {
        fForm->KeineVerzgerung1->trigger();
        int sleeps = 0;
        // The replaced sleep counts the search's pauses and does not wait. At the third it queues
        // a single press, which is delivered when the search next lets events through.
        SetSleepFunction([&](std::int32_t) {
            if (++sleeps == 3) {
                // postEvent takes ownership of the event, so it must be allocated with new.
                QCoreApplication::postEvent(
                    fForm.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
            }
        });
        MaxRow = 3;
        MaxCol = 3;
        fForm->LayoutAndDraw();
        fForm->Suche[0]->trigger();
        QVERIFY(!Ball->isVisible());
        // A hidden widget keeps its position, so the move by one row can still be read.
        QCOMPARE(BallCell(), QPoint(0, 1));
    }

    void startClearsTheMarksOfASearchAndBringsTheBallHome() {
        fForm->Beispiel21->trigger();
        fForm->VielZuSchnell1->trigger();
        fForm->Suche[0]->trigger();
        // The key adds marks of manual play to those of the search, so both kinds have to go.
        QTest::keyClick(fForm.get(), Qt::Key_Down);
        // popup emits aboutToShow and returns at once, where exec would wait for a choice; opening
        // the menu is enough for the clean-up.
        fForm->Start1->popup(QPoint(0, 0));
        fForm->Start1->hide();
        for (int row = 0; row <= MaxRow; ++row) {
            for (int col = 0; col <= MaxCol; ++col) {
                QVERIFY(Grid(row, col) == cellOpen || Grid(row, col) == cellWall);
                QCOMPARE(fForm->Image1->PaintedState(row, col), Grid(row, col));
            }
        }
        QCOMPARE(Ball->pos(), QPoint(BallLeftOffset, BallTopOffset));
    }

    void vonHandShowsTheBallAndNeuVonHandItsNoticeOnce() {
        fForm->HideBall();
        fForm->VonHand1->trigger();
        QVERIFY(Ball->isVisible());
        QCOMPARE(fMessages.size(), 1);
        // Emptied so that the count below covers the two F3 presses alone.
        fMessages.clear();
        fForm->Form3->SpinEdit6->SetValue(30);
        QTest::keyClick(fForm.get(), Qt::Key_F3);
        QTest::keyClick(fForm.get(), Qt::Key_F3);
        QCOMPARE(fMessages.size(), 1);
        QVERIFY(fMessages[0].startsWith(QStringLiteral("Es wurde automatisch aufgerufen:")));
        QCOMPARE(Grid(0, 0), cellOpen); // F3 was no key for the ball
    }

    void aWindowEnlargedByHandIsBlueOutsideTheBoard() {
        fForm->resize(1200, 900);
        // The window system may apply a resize later, so the size is awaited before the picture is
        // taken.
        QTRY_COMPARE(fForm->size(), QSize(1200, 900));
        const QImage shot = fForm->grab().toImage();
        const QPoint beyond = fForm->ScrollBox->mapTo(fForm.get(), QPoint(1100, 800));
        // A board of 61 by 41 cells of 16 pixels has a client area of 1016 by 696. This point is
        // well outside it, the next one just past its right edge.
        QCOMPARE(shot.pixelColor(beyond), QColor(0, 0, 255));
        QCOMPARE(shot.pixelColor(fForm->ScrollBox->mapTo(fForm.get(), QPoint(1019, 10))),
                 QColor(0, 0, 255));
    }

    // A board changed while the window was maximised: back to its normal size, the window fits
    // the board it has now, not the one it had before, smaller or larger.
    void aWindowBackFromMaximisedFitsTheBoardItHasNow() {
        fForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(fForm.get()));
        // "Beispiel 40*60" then "Beispiel 20*30", and the other way round.
        for (const auto& [first, then] : {std::pair{fForm->Beispiel21, fForm->Beispiel11},
                                          std::pair{fForm->Beispiel11, fForm->Beispiel21}}) {
            first->trigger();
            QTRY_COMPARE(fForm->ScrollBox->viewport()->size(), fForm->ClientArea()->size());
            const QSize before = fForm->size();
            fForm->showMaximized();
            QTRY_VERIFY(fForm->isMaximized());
            then->trigger();
            fForm->showNormal();
            QTRY_VERIFY(!fForm->isMaximized());
            QTRY_COMPARE(fForm->ScrollBox->viewport()->size(), fForm->ClientArea()->size());
            QVERIFY(fForm->size() != before);
        }
    }

    void everyMenuOfATinyBoardStaysVisible() {
        FieldSize = 1;
        MaxRow = 1;
        MaxCol = 1;
        fForm->LayoutAndDraw();
        // Rows and columns run from 0 to 1, so the board is 2 by 2 pixels, and the margins add 40
        // each way.
        QCOMPARE(fForm->ClientArea()->size(), QSize(42, 42));
        QCOMPARE(fForm->Image1->geometry(), QRect(20, 20, 2, 2));
        QMenuBar* bar = fForm->menuBar();
        QTRY_VERIFY(bar->width() >= bar->sizeHint().width());
        // Qt's menu bar shows this button when its items do not fit; it is found by the object
        // name Qt gives it.
        const auto* extension =
            bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(extension == nullptr || !extension->isVisible());
        for (QAction* top : bar->actions()) {
            QVERIFY2(bar->rect().contains(bar->actionGeometry(top)), qPrintable(top->text()));
        }
        // The client area beyond the board is blue.
        const QImage shot = fForm->grab().toImage();
        QCOMPARE(shot.pixelColor(fForm->ScrollBox->mapTo(fForm.get(), QPoint(60, 30))),
                 QColor(0, 0, 255));
        // The user cannot make it narrower either.
        fForm->resize(100, 300);
        // The width asked for is raised to what the menu bar needs.
        QTRY_VERIFY(fForm->width() >= bar->sizeHint().width());
    }

    void aHugeBoardLeavesTheWindowOnTheScreen() {
        // Taken before the board grows, to show that the window is kept on the screen by its size
        // and not by being moved.
        const QPoint corner = fForm->frameGeometry().topLeft();
        // 501 cells of 30 pixels and the margins make 15070 pixels each way.
        FieldSize = 30;
        MaxRow = 500;
        MaxCol = 500;
        fForm->LayoutAndDraw();
        const QRect screen = fForm->screen()->availableGeometry();
        QTRY_VERIFY(fForm->ScrollBox->verticalScrollBar()->isVisible());
        QVERIFY(fForm->ScrollBox->horizontalScrollBar()->isVisible());
        QCOMPARE(fForm->frameGeometry().topLeft(), corner);
        QVERIFY2(screen.contains(fForm->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(fForm->frameGeometry().x())
                                .arg(fForm->frameGeometry().y())
                                .arg(fForm->frameGeometry().width())
                                .arg(fForm->frameGeometry().height())));
        // Back to a small board: the whole client area, no scroll bars.
        FieldSize = 16;
        MaxRow = 40;
        MaxCol = 60;
        fForm->LayoutAndDraw();
        QTRY_VERIFY(!fForm->ScrollBox->verticalScrollBar()->isVisible());
        // 61 * 16 + 40 = 1016 and 41 * 16 + 40 = 696: the viewport is the whole client area, with
        // no strip lost to scroll bars.
        QCOMPARE(fForm->ScrollBox->viewport()->size(), QSize(1016, 696));
    }

private:
    std::unique_ptr<TForm1> fForm;
    // Handed to OpenMainWindow in init; tests count the messages that have arrived here and clear
    // it between two steps.
    QStringList fMessages;
};

QTEST_MAIN(PlayWindowTest)
#include "PlayWindowTest.moc"
