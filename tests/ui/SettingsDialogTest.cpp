// The settings dialog and its spin fields, the delay commands and the maze commands' menu items.
#include <functional>
#include <memory>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "platform/Guard.h"
#include "platform/MessageBox.h"
#include "support/MainWindowSession.h"
#include "ui/Unit1.h"
#include "ui/Unit3.h"

using namespace gangflur;

// Drives the settings dialog through its menu item and compares three places a setting can live:
// the field's text, the global the program works with, and the painted board. Most tests pass
// their steps to WhileDialogOpen, because the menu command doesn't return until the dialog is
// closed; what Ok or closing has changed is checked after that. The remaining tests trigger the
// delay and maze commands directly and look at the same fields and globals.
class SettingsDialogTest : public QObject {
    Q_OBJECT

    // Runs the action while the dialog, opened from its menu item, is on screen.
    void WhileDialogOpen(const std::function<void()>& action) {
        // Tells a dialog that never ran its event loop from one whose steps passed; without it,
        // steps that were skipped would count as a success.
        bool ran = false;
        // Queued before the dialog opens, since nothing after the trigger below runs until it has
        // closed. The zero timer then fires in the dialog's own event loop.
        QTimer::singleShot(0, fForm->Form3, [&] {
            ran = true;
            QVERIFY(fForm->Form3->isVisible());
            action();
            // A failed check inside the action returns only from the action, so this still closes
            // the dialog and the test can't hang. Steps that close it themselves, by Ok for
            // instance, skip it.
            if (fForm->Form3->isVisible()) {
                fForm->Form3->close();
            }
        });
        fForm->WeitereEinstellungen1->trigger();
        QVERIFY(ran);
    }

    static void Type(TSpinEdit* field, const QString& text) {
        // With the whole text selected, the first accepted key replaces the old value instead of
        // adding to it.
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }

private slots:
    void init() {
        fForm = testing::OpenMainWindow();
        QVERIFY(fForm != nullptr);
    }
    void cleanup() { testing::CloseMainWindow(fForm); }

    void layoutOfTheDialog() {
        TForm3* form3 = fForm->Form3;
        QCOMPARE(form3->windowTitle(), QStringLiteral("Einstellungen"));
        // The three arrays and the ranges below are matched by index, not by the number in the
        // name: the fifth row pairs SpinEdit6 with Label5.
        const TSpinEdit* fields[] = {form3->SpinEdit1, form3->SpinEdit2, form3->SpinEdit3,
                                     form3->SpinEdit4, form3->SpinEdit6};
        const QLabel* labels[] = {form3->Label1, form3->Label2, form3->Label3, form3->Label4,
                                  form3->Label5};
        const char* texts[] = {"Breite und Höhe der Felder", "Anzahl der Reihen",
                               "Anzahl der Spalten", "Verzögerung", "Suche beginnen mit Prozent"};
        // Lowest value, highest value and the value shown at the start, for each field.
        const int ranges[][3] = {
            {1, 30, 16}, {1, 500, 40}, {1, 500, 60}, {-1, 500, 10}, {10, 80, 50}};
        for (int i = 0; i < 5; ++i) {
            // Rows are 40 pixels apart, starting at 20, so the fifth field sits at y = 180.
            QCOMPARE(fields[i]->geometry(), QRect(216, 20 + 40 * i, 121, 22));
            QCOMPARE(labels[i]->text(), QString::fromUtf8(texts[i]));
            QCOMPARE(labels[i]->pos(), QPoint(10, 20 + 40 * i));
            QVERIFY(labels[i]->geometry().right() < 216); // no label runs under its field
            QCOMPARE(fields[i]->MinValue(), ranges[i][0]);
            QCOMPARE(fields[i]->MaxValue(), ranges[i][1]);
            QCOMPARE(fields[i]->Value(), ranges[i][2]);
        }
        QCOMPARE(form3->Button1->text(), QStringLiteral("Ok"));
        QCOMPARE(form3->Button1->geometry(), QRect(136, 224, 75, 25));
        // A default button would be pressed by Enter from any field;
        // enterPressesOkOnlyWhenItHasTheFocus depends on this.
        QVERIFY(!form3->Button1->isDefault());
    }

    void theDialogIsCentredWhenFirstShownOnly() {
        WhileDialogOpen([this] {
            // The screen's middle is (640, 512) for 1280 x 1024; one pixel either way allows for
            // rounding when sizes are halved.
            const QPoint centre = fForm->Form3->frameGeometry().center();
            QVERIFY(qAbs(centre.x() - 640) <= 1);
            QVERIFY(qAbs(centre.y() - 512) <= 1);
            fForm->Form3->move(10, 10);
        });
        WhileDialogOpen([this] { QCOMPARE(fForm->Form3->pos(), QPoint(10, 10)); });
    }

    void tabOrderAndTheKeysTheFieldsTake() {
        WhileDialogOpen([this] {
            TForm3* form3 = fForm->Form3;
            // Focus may arrive only after the window has been activated, so this waits for it
            // instead of testing once.
            QTRY_VERIFY(form3->SpinEdit1->hasFocus());
            // Ok comes before SpinEdit6 in the order, and the last step returns to the first
            // field, which closes the circle.
            const QWidget* expected[] = {form3->SpinEdit2, form3->SpinEdit3, form3->SpinEdit4,
                                         form3->Button1,   form3->SpinEdit6, form3->SpinEdit1};
            for (const QWidget* next : expected) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                // The focus may sit on a child inside the spin field, so an ancestor of the
                // focused widget counts as well.
                QVERIFY(next->hasFocus() || next->isAncestorOf(QApplication::focusWidget()));
            }

            TSpinEdit* field = form3->SpinEdit4;
            QSignalSpy refused(field, &TSpinEdit::KeyRefused);
            // The three letters a, b and x are refused. Digits, signs and the point pass one by
            // one, even where the text they build is no number.
            Type(field, QStringLiteral("a1b-+2.x"));
            QCOMPARE(field->Text(), QStringLiteral("1-+2."));
            QCOMPARE(refused.count(), 3);
            QTest::keyClick(field, Qt::Key_Return);
            QTest::keyClick(field, Qt::Key_Escape);
            QCOMPARE(refused.count(), 4); // Enter is refused, Esc is a control key it takes
            QVERIFY(form3->isVisible());  // neither closed the dialog
            QCOMPARE(field->Value(), -1); // not an integer: the minimum

            // Up and down arrows step by one, clamped.
            field->SetValue(499);
            QTest::keyClick(field, Qt::Key_Up);
            QTest::keyClick(field, Qt::Key_Up);
            QCOMPARE(field->Value(), 500);
            QTest::keyClick(field, Qt::Key_Down);
            QCOMPARE(field->Value(), 499);
        });
    }

    void aTypedValueIsClampedWhenTheFieldLosesTheFocus() {
        WhileDialogOpen([this] {
            TForm3* form3 = fForm->Form3;
            Type(form3->SpinEdit2, QStringLiteral("600"));
            // Value() reads the text as it stands, beyond the maximum of 500; the limit is applied
            // only when the focus leaves.
            QCOMPARE(form3->SpinEdit2->Value(), 600); // still typed
            QTest::keyClick(form3->SpinEdit2, Qt::Key_Tab);
            QCOMPARE(form3->SpinEdit2->Text(), QStringLiteral("500"));

            // "-" alone stays: it reads as the minimum, which is in range.
            Type(form3->SpinEdit4, QStringLiteral("-"));
            QTest::keyClick(form3->SpinEdit4, Qt::Key_Tab);
            QCOMPARE(form3->SpinEdit4->Text(), QStringLiteral("-"));
            QCOMPARE(fForm->DelayField(), -1);
        });
    }

    void reopeningAlwaysShowsFiftyAndTheCurrentSettings() {
        WhileDialogOpen([this] {
            fForm->Form3->SpinEdit6->SetValue(70);
            QTest::mouseClick(fForm->Form3->Button1, Qt::LeftButton);
        });
        // Ok has carried the 70 into the global, yet the next opening shows 50: this field starts
        // afresh, while the others are filled from the globals.
        QCOMPARE(WallPercent, 70);
        Delay = -1; // as after "Stop"
        FieldSize = 8;
        WhileDialogOpen([this] {
            QCOMPARE(fForm->Form3->SpinEdit6->Value(), 50);
            QCOMPARE(fForm->Form3->SpinEdit4->Value(), -1);
            QCOMPARE(fForm->Form3->SpinEdit1->Value(), 8);
            QTest::mouseClick(fForm->Form3->Button1, Qt::LeftButton);
        });
        // Ok writes the delay field back, so the -1 must have been loaded into the field at
        // opening; an old 10 there would have undone the stop.
        QCOMPARE(Delay, -1);
    }

    void theCloseButtonAppliesNothingButTheFieldsKeepWhatWasTyped() {
        WhileDialogOpen([this] {
            Type(fForm->Form3->SpinEdit1, QStringLiteral("5"));
            Type(fForm->Form3->SpinEdit4, QStringLiteral("250"));
            Type(fForm->Form3->SpinEdit6, QStringLiteral("30"));
            fForm->Form3->close();
        });
        // The globals keep their starting values, while DelayField and StartPercentField read the
        // fields and so see the typed numbers although Ok was never pressed.
        QCOMPARE(FieldSize, 16);
        QCOMPARE(Delay, 10);
        QCOMPARE(fForm->DelayField(), 250);
        QCOMPARE(fForm->StartPercentField(), 30);

        // Closing the dialog leaves the field being edited: its value comes into range, so no
        // command reads a percentage or delay out of range.
        WhileDialogOpen([this] {
            Type(fForm->Form3->SpinEdit6, QStringLiteral("99999"));
            fForm->Form3->close();
        });
        // 99999 is cut to the field's maximum of 80; the 30 above lay within 10 to 80 and stayed.
        QCOMPARE(fForm->StartPercentField(), 80);
    }

    void enterPressesOkOnlyWhenItHasTheFocus() {
        WhileDialogOpen([this] {
            TForm3* form3 = fForm->Form3;
            Type(form3->SpinEdit2, QStringLiteral("20"));
            QTest::keyClick(form3->SpinEdit2, Qt::Key_Return);
            QVERIFY(form3->isVisible());
            form3->Button1->setFocus();
            QTest::keyClick(form3->Button1, Qt::Key_Return);
            QVERIFY(!form3->isVisible());
        });
        QCOMPARE(MaxRow, 20);
    }

    void okRepaintsWithoutClearingCells() {
        // Written straight into the grid, without painting. The board ends at row 40 and column 60
        // here, so the next two cells come into view only when it grows.
        Grid(5, 5) = cellWall;
        Grid(45, 70) = cellWall; // outside the board
        Grid(44, 64) = cellDeadEnd;
        WhileDialogOpen([this] {
            fForm->Form3->SpinEdit2->SetValue(50);
            fForm->Form3->SpinEdit3->SetValue(80);
            QTest::mouseClick(fForm->Form3->Button1, Qt::LeftButton);
        });
        QCOMPARE(MaxRow, 50);
        QCOMPARE(MaxCol, 80);
        // Rows and columns count from 0, so 80 and 50 mean 81 and 51 cells of 16 pixels, plus 40:
        // 1336 x 856.
        QCOMPARE(fForm->ClientArea()->size(), QSize(81 * 16 + 40, 51 * 16 + 40));
        TBoardPicture* picture = fForm->Image1;
        QCOMPARE(picture->PaintedState(5, 5), cellWall);
        QCOMPARE(picture->PaintedState(45, 70), cellWall);
        QCOMPARE(picture->PaintedState(44, 64), cellDeadEnd);
        QCOMPARE(picture->PaintedState(50, 80), cellOpen);
        QVERIFY(picture->IsPainted(50, 80));
    }

    void shortcutsAreSilentWhileTheDialogIsOpen() {
        // Watches the action itself, so a shortcut that gets past the open dialog is counted
        // whatever the command would then do.
        QSignalSpy manual(fForm->NeuvonHand1, &QAction::triggered);
        WhileDialogOpen([this] {
            QTest::keyClick(fForm->Form3->SpinEdit1, Qt::Key_F3);
            QTest::keyClick(fForm->Form3->SpinEdit1, Qt::Key_F4);
        });
        QCOMPARE(manual.count(), 0);
    }

    void delayCommandsSetDelayAndTheField_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("delay");
        QTest::newRow("100") << QStringLiteral("Verzögerung: 100 Millisekunten") << 100;
        QTest::newRow("10") << QStringLiteral("Verzögerung: 10 Millisekunten") << 10;
        QTest::newRow("0") << QStringLiteral("Keine Verzögerung") << 0;
        QTest::newRow("-1") << QStringLiteral("Zeigt sofort Endzustand") << -1;
    }
    void delayCommandsSetDelayAndTheField() {
        QFETCH(QString, item);
        QFETCH(int, delay);
        // 55 is none of the four expected delays, so both the global and the field must change for
        // a row to pass. An item text that matches no action leaves 55 and fails too.
        Delay = 55;
        fForm->Form3->SpinEdit4->SetValue(55);
        for (QAction* action : fForm->Einstellungen1->actions()) {
            // The text as the menu shows it, without the mnemonic's marker.
            if (action->text().remove(QLatin1Char('&')) == item) {
                action->trigger();
            }
        }
        QCOMPARE(Delay, delay);
        QCOMPARE(fForm->Form3->SpinEdit4->Value(), delay);
    }

    void narrowingAndWideningTheBoardShowsTheOldCellsAgain() {
        fForm->Beispiel41->trigger();
        QCOMPARE(MaxCol, 180);
        // A copy of the columns about to be hidden, 121 rows of 120 cells, taken before the board
        // narrows. Comparing with the grid afterwards would miss cells lost from both grid and
        // picture.
        std::vector<TCellState> columns;
        for (int row = 0; row <= 120; ++row) {
            for (int col = 61; col <= 180; ++col) {
                columns.push_back(Grid(row, col));
            }
        }
        // Two separate rounds through the dialog: the first hides columns 61 to 180, the second
        // brings them back.
        for (const int cols : {60, 180}) {
            WhileDialogOpen([&] {
                fForm->Form3->SpinEdit3->SetValue(cols);
                QTest::mouseClick(fForm->Form3->Button1, Qt::LeftButton);
            });
        }
        std::size_t i = 0;
        for (int row = 0; row <= 120; ++row) {
            // Walks rows and columns in the order in which they were stored, so i must advance
            // with each column.
            for (int col = 61; col <= 180; ++col, ++i) {
                QCOMPARE(fForm->Image1->PaintedState(row, col), columns[i]);
            }
        }
    }

    void randomLabyrinthFromTheMenuIsPaintedAndRecorded() {
        SeedValue = 123456789;
        fForm->ZuflligeVerteilung1->trigger();
        QCOMPARE(fForm->windowTitle(), QStringLiteral("37%"));
        QCOMPARE(QString::fromStdString(LastMazeInfo), QStringLiteral("2079828893 17"));
        QCOMPARE(Delay, 10);
        int walls = 0;
        for (int row = 0; row <= MaxRow; ++row) {
            for (int col = 0; col <= MaxCol; ++col) {
                // Comparing cell by cell ties the picture to the grid; the wall total below then
                // ties the grid to the seed, 954 of 41 x 61 = 2501 cells.
                QCOMPARE(fForm->Image1->PaintedState(row, col), Grid(row, col));
                walls += Grid(row, col) == cellWall ? 1 : 0;
            }
        }
        QCOMPARE(walls, 954);
    }

private:
    std::unique_ptr<TForm1> fForm;
};

QTEST_MAIN(SettingsDialogTest)
#include "SettingsDialogTest.moc"
