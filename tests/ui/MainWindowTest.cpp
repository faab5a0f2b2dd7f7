// The main window: menu tree, menu enabling and shortcuts, layout, painting, errors and closing.
#include <memory>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "core/Errors.h"
#include "core/Layout.h"
#include "platform/BoardPalette.h"
#include "platform/FileDialogs.h"
#include "platform/Guard.h"
#include "platform/MessageBox.h"
#include "platform/Pump.h"
#include "platform/Screen.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

using namespace gangflur;

namespace {

// One line per menu entry: "Top" for a top-level item, "- Item" for its items, "- --" for a
// separator, with " [F3]" for a shortcut.
QStringList MenuTree(const QMenuBar* bar) {
    // Only the first level under each top-level item is walked: an item that opened a submenu of
    // its own would appear as one plain line.
    QStringList lines;
    for (const QAction* top : bar->actions()) {
        lines << top->text();
        // A top-level item without a menu acts by itself, so it gives its text and no "- " lines,
        // as "St&op" does in the expected tree.
        if (top->menu() == nullptr) {
            continue;
        }
        for (const QAction* item : top->menu()->actions()) {
            QString line = item->isSeparator() ? QStringLiteral("--") : item->text();
            if (!item->shortcut().isEmpty()) {
                // QKeySequence::toString() gives portable text by default, so the line reads
                // "Ctrl+O" whatever the platform or language calls the key.
                line += QStringLiteral(" [%1]").arg(item->shortcut().toString());
            }
            lines << QStringLiteral("- ") + line;
        }
    }
    return lines;
}

// Renders the whole widget, children included, on each call; `at` counts from the widget's own top
// left corner. To read many pixels, grab once and keep the image, as the longer tests do.
QColor PixelOf(QWidget* widget, QPoint at) {
    return widget->grab().toImage().pixelColor(at);
}

} // namespace

// Qt Test calls init() and cleanup() around each test function, and around each row of a
// data-driven one. Every test thus starts with a new form, while the board, Delay and the
// responders are globals that would carry over if they were not put back.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The form is made last, so that whatever it reads or reports while it is being built already
    // meets the reset globals and the message recorder.
    void init() {
        ResetState();
        ResetTermination();
        SetScreenWidthOverride(std::nullopt);
        fMessages.clear();
        // Boxes are recorded instead of shown, since nobody is there to close them; tests read
        // them back from fMessages.
        SetMessageBoxResponder([this](const TMessageBoxRequest& r) { fMessages.push_back(r); });
        fForm = std::make_unique<TForm1>();
    }
    // Runs after a failed test too. The form goes first, while the recorder is still in place for
    // anything reported during its destruction.
    void cleanup() {
        fForm.reset();
        SetMessageBoxResponder({});
        SetScreenWidthOverride(std::nullopt);
    }

    void menuTreeInDisplayOrder() {
        const QStringList expected = {
            "&Datei",
            "- Neu von &Hand [F3]",
            "- Neu &automatisch [F4]",
            "- &Lade Gangflur [Ctrl+O]",
            "- &Speichere Gangflur [Ctrl+S]",
            "- &Drucken ... [Ctrl+P]",
            "- A&rbeitsblatt speichern ...",
            "- --",
            "- &Beenden [Ctrl+Q]",
            "&Erzeuge Labyrinth",
            "- &Zufaelliges Labyrinth",
            "- Beispiel &20*30",
            "- Beispiel &40*60",
            "- Beispiel &80*120",
            "- Beispiel &120*180",
            "- --",
            "- &Irrgarten",
            "&Start",
            "- &Von Hand",
            "- Suche &1",
            "- Suche &2",
            "- Suche &3",
            "- Suche &4",
            "- Suche &5",
            "- Suche &6",
            "- Suche &7",
            "- Suche &8",
            "- --",
            "- &Welches Ziel ist erreichbar?",
            "- --",
            "- Such&labor ...",
            "St&op",
            "E&instellungen",
            "- Verzögerung: &100 Millisekunten",
            "- Verzögerung: 1&0 Millisekunten",
            "- &Keine Verzögerung",
            "- &Zeigt sofort Endzustand",
            "- --",
            "- &Weitere Einstellungen ...",
            "- --",
            "- &Farben für Beamer",
            "&Hilfe",
            "- &Hinweis [F1]",
            "- ü&ber",
            "- &Suchlabor, Irrgärten und Arbeitsblätter ...",
        };
        // For two lists QCOMPARE names the first index that differs, which points straight to the
        // changed menu entry.
        QCOMPARE(MenuTree(fForm->menuBar()), expected);
        QCOMPARE(fForm->windowTitle(), QStringLiteral("Labyrinth"));
    }

    // Alt and the underlined letter choose an item: no two in one menu share their letter.
    void everyMenuItemHasAMnemonicOfItsOwn() {
        // The set of letters is new on each call, so a letter need only be unique within one menu:
        // "&Start" in the bar and "&Speichere Gangflur" in a menu may both use S. A failed
        // QVERIFY2 leaves only this lambda; the test is marked as failed and the remaining menus
        // are still checked.
        auto check = [](const QList<QAction*>& items, const QString& where) {
            QSet<QChar> letters;
            for (const QAction* item : items) {
                if (item->isSeparator()) {
                    continue;
                }
                const QString text = item->text();
                const qsizetype at = text.indexOf(QLatin1Char('&'));
                // Exactly one "&" with a character after it. This check also keeps text.at(at + 1)
                // below within the text.
                QVERIFY2(at >= 0 && at + 1 < text.size() && text.count(QLatin1Char('&')) == 1,
                         qPrintable(where + ": " + text));
                // Compared in lower case, as Alt and a letter makes no difference between the two.
                // "Verzögerung: &100 Millisekunten" gives "1" and "Verzögerung: 1&0 Millisekunten"
                // gives "0", so these two do not clash.
                const QChar letter = text.at(at + 1).toLower();
                QVERIFY2(!letters.contains(letter), qPrintable(where + ": " + text));
                letters.insert(letter);
            }
        };
        check(fForm->menuBar()->actions(), QStringLiteral("menu bar"));
        for (const QAction* top : fForm->menuBar()->actions()) {
            if (top->menu() != nullptr) {
                check(top->menu()->actions(), top->text());
            }
        }
    }

    void theMenusKeysRunTheirItems() {
        fForm->show();
        // Shortcuts are matched against the active window, so keys sent before the window is
        // active could go unnoticed.
        QVERIFY(QTest::qWaitForWindowActive(fForm.get()));
        std::vector<TFileDialogKind> dialogs;
        // Notes which dialog was asked for and answers with no file name, so the test sees the
        // request without choosing a file.
        SetFileDialogResponder([&](TFileDialogKind kind) -> std::optional<QString> {
            dialogs.push_back(kind);
            return std::nullopt;
        });
        QTest::keyClick(fForm.get(), Qt::Key_O, Qt::ControlModifier);
        QTest::keyClick(fForm.get(), Qt::Key_S, Qt::ControlModifier);
        // The parentheses keep the comma inside the braces from splitting the macro's arguments.
        QCOMPARE(dialogs, (std::vector{TFileDialogKind::Open, TFileDialogKind::Save}));
        // The responder refers to the local `dialogs` and must not outlive this function.
        SetFileDialogResponder({});

        QTest::keyClick(fForm.get(), Qt::Key_F1);
        QVERIFY(fForm->Form2->isVisible());
        QVERIFY(fForm->Form2->RichEdit1->toPlainText().startsWith(QStringLiteral("Hinweis")));
        // Also from the text window, as F3 and F4.
        fForm->Form2->activateWindow();
        // From here the text window has the keyboard, so Ctrl+Q has to reach the main window's
        // action from another window.
        QVERIFY(QTest::qWaitForWindowActive(fForm->Form2));
        QSignalSpy quit(fForm->Beenden1, &QAction::triggered);
        QTest::keyClick(fForm->Form2->RichEdit1, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(quit.count(), 1);
        QVERIFY(!fForm->isVisible());
    }

    void f10OpensTheFirstMenuThatIsEnabled() {
        fForm->show();
        QVERIFY(QTest::qWaitForWindowActive(fForm.get()));
        QTest::keyClick(fForm.get(), Qt::Key_F10);
        // The menu may open only after further events, so the check is repeated until it holds or
        // times out.
        QTRY_VERIFY(fForm->Datei1->isVisible());
        QCOMPARE(fForm->menuBar()->activeAction(), fForm->Datei1->menuAction());
        // An open popup takes the keyboard. It has to be gone, and the main window active again,
        // before the second F10 can count.
        fForm->Datei1->close();
        QTRY_VERIFY(!fForm->Datei1->isVisible());
        fForm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fForm.get()));

        // During a search: "Einstellungen", the first menu that opens.
        fForm->SetMainMenusEnabled(false);
        // "Datei", "Erzeuge Labyrinth" and "Start" are disabled now; "Stop" is enabled but has no
        // menu to open, so F10 has to pass over it as well.
        QTest::keyClick(fForm.get(), Qt::Key_F10);
        QTRY_VERIFY(fForm->Einstellungen1->isVisible());
        fForm->Einstellungen1->close();
    }

    void aDelayItemIsCheckedWhenDelayHasItsValue() {
        // Returns all the checked items, not just the first, so that two checks at once would show
        // up as a longer list.
        const auto checked = [this] {
            QStringList items;
            // Emitted by hand to run what the menu does just before it opens, without opening it.
            // The checks are read only after that, which is how a Delay changed elsewhere gets
            // noticed.
            Q_EMIT fForm->Einstellungen1->aboutToShow();
            for (const QAction* item : fForm->Einstellungen1->actions()) {
                if (item->isChecked()) {
                    items << item->text();
                }
            }
            return items;
        };
        QCOMPARE(Delay, 10); // the start value
        QCOMPARE(checked(), QStringList{"Verzögerung: 1&0 Millisekunten"});
        fForm->Verzoegerung100ms->trigger();
        QCOMPARE(checked(), QStringList{"Verzögerung: &100 Millisekunten"});
        // Choosing the checked item again keeps its check.
        fForm->Verzoegerung100ms->trigger();
        QCOMPARE(checked(), QStringList{"Verzögerung: &100 Millisekunten"});
        fForm->KeineVerzgerung1->trigger();
        QCOMPARE(checked(), QStringList{"&Keine Verzögerung"});
        Delay = 37; // as the settings dialog sets it
        // 37 belongs to none of the items, so no check may remain from the choice before.
        QCOMPARE(checked(), QStringList{});
        // Stop sets Delay to -1, the value that belongs to "&Zeigt sofort Endzustand", so that
        // item shows the check although it was not chosen itself.
        fForm->Stop1->trigger();
        QCOMPARE(checked(), QStringList{"&Zeigt sofort Endzustand"});
    }

    void projectorColoursRepaintTheBoardAndTheBall() {
        fForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(fForm.get()));
        // Columns 1 to 3 get one state each and column 4 stays free, so one row shows each colour
        // that is compared.
        Grid(0, 1) = cellWall;
        Grid(0, 2) = cellVisited;
        Grid(0, 3) = cellDeadEnd;
        fForm->LayoutAndDraw();
        const auto colours = [this] {
            const QImage client = fForm->ClientArea()->grab().toImage();
            QList<QColor> seen;
            for (int col = 1; col <= 4; ++col) {
                // The picture starts 20 pixels into the client area and a cell is 16 pixels wide:
                // column 1 is read at x = 20 + 16 + 8 = 44 and y = 28, its centre.
                seen << client.pixelColor(20 + col * 16 + 8, 20 + 8);
            }
            seen << client.pixelColor(20 + 8, 21 + 7); // the ball on the start cell
            return seen;
        };
        // In the order read above: wall, visited, dead end, free cell, ball.
        const QList<QColor> own{
            {0, 0, 0}, {0, 255, 255}, {255, 0, 0}, {255, 255, 255}, {255, 0, 255}};
        QVERIFY(!fForm->FarbenFuerBeamer1->isChecked());
        QCOMPARE(colours(), own);
        // No LayoutAndDraw() follows: switching the palette has to repaint the board and the ball
        // by itself.
        fForm->FarbenFuerBeamer1->trigger();
        QCOMPARE(colours(),
                 (QList<QColor>{
                     {0, 0, 0}, {0, 114, 178}, {180, 60, 0}, {255, 255, 255}, {0, 158, 115}}));
        // A cell painted afterwards, as a search paints it, takes the palette too.
        fForm->DrawCell(0, 4, 16, cellVisited);
        // Brings the cell just drawn onto the picture before it is grabbed.
        fForm->Image1->ShowPendingCells();
        QCOMPARE(colours()[3], QColor(0, 114, 178));
        // Switching back has to recolour what has been painted. The test only painted the fourth
        // cell as visited and wrote nothing to Grid(0, 4) itself, yet the cell is expected in the
        // visited colour and not in white.
        fForm->FarbenFuerBeamer1->trigger();
        QCOMPARE(
            colours(),
            (QList<QColor>{{0, 0, 0}, {0, 255, 255}, {255, 0, 0}, {0, 255, 255}, {255, 0, 255}}));
    }

    void eachSearchNamesItsDirectionsInATooltip() {
        // A QMenu shows no tooltips of its items unless this property is set, so the texts alone
        // would not be enough.
        QVERIFY(fForm->Start1->toolTipsVisible());
        QCOMPARE(fForm->Suche[0]->toolTip(), QStringLiteral("rechts, unten, links, oben"));
        QCOMPARE(fForm->Suche[7]->toolTip(), QStringLiteral("oben, links, unten, rechts"));
    }

    void disabledMenusSilenceF3AndF4UntilStop() {
        fForm->show();
        QVERIFY(QTest::qWaitForWindowActive(fForm.get()));
        QSignalSpy manual(fForm->NeuvonHand1, &QAction::triggered);
        QSignalSpy automatic(fForm->Neu1, &QAction::triggered);

        // Shows first that both keys work; without this, counts that stay at 1 further down would
        // prove nothing.
        QTest::keyClick(fForm.get(), Qt::Key_F3);
        QTest::keyClick(fForm.get(), Qt::Key_F4);
        QCOMPARE(manual.count(), 1);
        QCOMPARE(automatic.count(), 1);

        fForm->SetMainMenusEnabled(false);
        for (QMenu* menu : {fForm->Datei1, fForm->ErzeugeLabyrinth1, fForm->Start1}) {
            QVERIFY(!menu->menuAction()->isEnabled());
        }
        // What a user needs during a search stays usable: stopping it, changing the delay and
        // reading the help.
        QVERIFY(fForm->Stop1->isEnabled());
        QVERIFY(fForm->Einstellungen1->menuAction()->isEnabled());
        QVERIFY(fForm->Hilfe1->menuAction()->isEnabled());
        QTest::keyClick(fForm.get(), Qt::Key_F3);
        QTest::keyClick(fForm.get(), Qt::Key_F4);
        QCOMPARE(manual.count(), 1);
        QCOMPARE(automatic.count(), 1);
        // A QSignalSpy cannot be copied; each one is built in place in the array, and the loop
        // below takes them by reference.
        QSignalSpy others[] = {QSignalSpy(fForm->LadeGangflur1, &QAction::triggered),
                               QSignalSpy(fForm->SpeichereGangflur1, &QAction::triggered),
                               QSignalSpy(fForm->Beenden1, &QAction::triggered)};
        for (const Qt::Key key : {Qt::Key_O, Qt::Key_S, Qt::Key_Q}) {
            QTest::keyClick(fForm.get(), key, Qt::ControlModifier);
        }
        for (const QSignalSpy& spy : others) {
            QCOMPARE(spy.count(), 0);
        }

        // Set to another value first, so that the -1 below is certain to come from Stop.
        Delay = 10;
        fForm->Stop1->trigger();
        QCOMPARE(Delay, -1);
        // One trigger of Stop does both: it changes Delay and enables the menus again.
        for (QMenu* menu : {fForm->Datei1, fForm->ErzeugeLabyrinth1, fForm->Start1}) {
            QVERIFY(menu->menuAction()->isEnabled());
        }
        QTest::keyClick(fForm.get(), Qt::Key_F3);
        QCOMPARE(manual.count(), 2);
    }

    void layoutFollowsTheScreenWidth_data() {
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QRect>("picture");
        QTest::addColumn<QRect>("ballBox");
        // The board has 61 columns and 41 rows with 20 pixels of frame on each side. At 16 pixels
        // a cell the picture is 976 by 656 and the client area 1016 by 696; the rows below use
        // cells of 12 and 10 pixels. The ball is 2 pixels lower than a cell.
        QTest::newRow("1280") << 1280 << QSize(1016, 696) << QRect(20, 20, 976, 656)
                              << QRect(-4, 21, 65, 14);
        QTest::newRow("800") << 800 << QSize(772, 532) << QRect(20, 20, 732, 492)
                             << QRect(-6, 21, 65, 10);
        QTest::newRow("640") << 640 << QSize(650, 450) << QRect(20, 20, 610, 410)
                             << QRect(-6, 21, 65, 8);
    }
    void layoutFollowsTheScreenWidth() {
        QFETCH(int, screenWidth);
        QFETCH(QSize, client);
        QFETCH(QRect, picture);
        QFETCH(QRect, ballBox);
        // The form was built before the override was set, so the new width takes effect with the
        // LayoutAndDraw() that follows.
        SetScreenWidthOverride(screenWidth);
        fForm->LayoutAndDraw();
        QCOMPARE(fForm->ClientArea()->size(), client);
        QCOMPARE(fForm->Image1->geometry(), picture);
        QVERIFY(Ball != nullptr);
        QCOMPARE(Ball->geometry(), ballBox);
        QCOMPARE(BallLeftOffset, ballBox.left());
        QCOMPARE(BallTopOffset, 21);
        // 976 / 61 = 16, 732 / 61 = 12 and 610 / 61 = 10, without a remainder.
        const int cellSize = picture.width() / 61;
        // MaxRow and MaxCol are the highest indexes, not counts, so both loops include them.
        for (int row = 0; row <= MaxRow; ++row) {
            for (int col = 0; col <= MaxCol; ++col) {
                QVERIFY(fForm->Image1->IsPainted(row, col));
                // The size is checked for each cell, because one left over from an earlier layout
                // would count as painted too.
                QCOMPARE(fForm->Image1->PaintedSize(row, col), cellSize);
            }
        }
    }

    void startsWithAnEmptyBoardInABlueFrameAndTheBallOnTheStartCell() {
        fForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(fForm.get()));
        // The viewport is exactly as large as the client area, which is why neither scroll bar is
        // needed.
        QCOMPARE(fForm->ScrollBox->viewport()->size(), QSize(1016, 696));
        QVERIFY(!fForm->ScrollBox->horizontalScrollBar()->isVisible());
        QVERIFY(!fForm->ScrollBox->verticalScrollBar()->isVisible());

        const QImage client = fForm->ClientArea()->grab().toImage();
        // Both points lie in the frame: the picture covers x from 20 to 995 and y from 20 to 675.
        QCOMPARE(client.pixelColor(10, 10), QColor(0, 0, 255));
        QCOMPARE(client.pixelColor(1005, 685), QColor(0, 0, 255));
        // Cell centres white, cell borders black; the ball covers the start cell's centre.
        QCOMPARE(client.pixelColor(20 + 60 * 16 + 8, 20 + 40 * 16 + 8), QColor(255, 255, 255));
        // x = 100 is the left edge of column 5, and y = 108 is halfway down row 5, clear of the
        // horizontal borders.
        QCOMPARE(client.pixelColor(20 + 5 * 16, 20 + 5 * 16 + 8), QColor(0, 0, 0));
        QCOMPARE(client.pixelColor(20 + 8, 21 + 7), QColor(255, 0, 255));
    }

    void theBoardPictureGrowsWithTheBoard() {
        fForm->show();
        FieldSize = 5;
        MaxRow = 150;
        MaxCol = 200;
        Grid(150, 200) = cellWall;
        fForm->LayoutAndDraw();
        // Indexes run from 0, so MaxCol = 200 makes 201 columns: 1005 by 755 pixels.
        QCOMPARE(fForm->Image1->size(), QSize(201 * 5, 151 * 5));
        // The last cell, read at its centre (1002, 752), is the wall; its left neighbour is still
        // free. A picture that had kept its old size would not reach this far.
        QCOMPARE(PixelOf(fForm->Image1, {200 * 5 + 2, 150 * 5 + 2}), QColor(0, 0, 0));
        QCOMPARE(PixelOf(fForm->Image1, {199 * 5 + 2, 150 * 5 + 2}), QColor(255, 255, 255));
        QVERIFY(!fForm->ScrollBox->horizontalScrollBar()->isVisible());

        // Larger than the screen: the window stays on it and scroll bars appear.
        FieldSize = 16;
        // 500 is the highest index used for the board here; the error test below relies on Grid
        // refusing 501.
        MaxRow = 500;
        MaxCol = 500;
        fForm->LayoutAndDraw();
        // 501 cells of 16 pixels are 8016, and the frame adds 40. The content has its full size
        // even though the window shows only a part of it.
        QCOMPARE(fForm->ClientArea()->size(), QSize(8056, 8056));
        QVERIFY(fForm->width() <= 1280);
        QTRY_VERIFY(fForm->ScrollBox->horizontalScrollBar()->isVisible());
        QVERIFY(fForm->ScrollBox->verticalScrollBar()->isVisible());
        // The far corner is painted although it lies outside the visible part.
        QVERIFY(fForm->Image1->IsPainted(500, 500));
    }

    // Cells that cost more show their cost's tint and, at 14 pixels and more, its digit; marked
    // by a search, their state's colour with a corner of the tint's shade. A cell at cost 1 looks
    // as it always did, and a wall keeps no cost.
    void cellsThatCostShowTheirTerrain() {
        fForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(fForm.get()));
        // One size for each way of drawing: 16 has room for the digit, 10 for the tint and the
        // corner but no digit, 2 for the colour alone.
        for (const std::int32_t size : {16, 10, 2}) {
            FieldSize = size;
            GridCosts(0, 1) = 5;
            GridCosts(0, 2) = 9;
            Grid(0, 2) = cellVisited;
            Grid(0, 3) = cellWall;
            fForm->LayoutAndDraw();
            // Grabbed from the picture and not from the client area, so there is no offset of 20
            // and the ball does not cover column 0, which can be read as white.
            const QImage picture = fForm->Image1->grab().toImage();
            const auto at = [&](int col, int x, int y) {
                return picture.pixelColor(col * size + x, y);
            };
            const int middle = size / 2;
            QCOMPARE(at(0, middle, middle), QColor(255, 255, 255));
            QCOMPARE(at(3, middle, middle), QColor(0, 0, 0));
            // The cost the picture keeps for a wall is 1, the same as for an ordinary cell.
            QCOMPARE(fForm->Image1->PaintedCost(0, 3), 1);
            if (size == 2) {
                // No room for more than the colour.
                QCOMPARE(at(1, 0, 0), CostTint(5));
                QCOMPARE(at(2, 0, 0), QColor(0, 255, 255));
                continue;
            }
            // Beside the digit, the tint; in its corner, the shade of the swamp.
            QCOMPARE(at(1, 1, size - 2), CostTint(5));
            // QColor's own comparison also looks at the colour model and at channels of 16 bits;
            // rgb() brings both sides down to the 8 bits a pixel holds.
            QCOMPARE(at(2, 1, 1).rgb(), CostMark(9).rgb());
            // The opposite corner shows the plain colour of the state, so the mark does not fill
            // the cell.
            QCOMPARE(at(2, size - 2, size - 2), QColor(0, 255, 255));
            // Counts dark pixels in the cell with cost 5, leaving out its outermost pixels, where
            // the black outline would be counted as well. What is dark inside can only be the
            // digit.
            int dark = 0;
            for (int x = 1; x < size - 1; ++x) {
                for (int y = 1; y < size - 1; ++y) {
                    dark += at(1, x, y).lightness() < 128 ? 1 : 0;
                }
            }
            // Checks both directions: at 16 there must be dark pixels, at 10 there must be none.
            QVERIFY2((dark > 0) == (size >= 14), qPrintable(QString::number(size)));
        }
    }

    void cellsTooSmallForAnOutlineShowTheirColourWhole() {
        fForm->show();
        FieldSize = 2;
        Grid(0, 1) = cellWall;
        Grid(0, 2) = cellVisited;
        Grid(0, 3) = cellDeadEnd;
        fForm->LayoutAndDraw();
        const QImage picture = fForm->Image1->grab().toImage();
        const QColor expected[] = {{255, 255, 255}, {0, 0, 0}, {0, 255, 255}, {255, 0, 0}};
        for (int col = 0; col < 4; ++col) {
            // A cell is 2 by 2 pixels here. Its first and last pixel must have the same colour,
            // which an outline along any edge would prevent.
            for (const QPoint corner : {QPoint(0, 0), QPoint(1, 1)}) {
                QCOMPARE(picture.pixelColor(col * 2 + corner.x(), corner.y()), expected[col]);
            }
        }
    }

    void anErrorInAHandlerIsReportedAndTheProgramGoesOn() {
        fForm->show();
        bool laterEventRan = false;
        // Row 501 is out of range, so the access itself raises the error. Guarded() has to catch
        // it inside the handler, as exceptions must not pass through Qt's event loop.
        QTimer::singleShot(0, fForm.get(), Guarded([] { Grid(501, 0) = cellWall; }));
        QTimer::singleShot(0, fForm.get(), Guarded([] { throw EListError(2); }));
        // Due after the other two timers: it runs only if the event loop has survived both errors.
        QTimer::singleShot(5, fForm.get(), [&] { laterEventRan = true; });
        QTRY_VERIFY(laterEventRan);
        QCOMPARE(fMessages.size(), std::size_t{2});
        QCOMPARE(fMessages[0].text, QStringLiteral("Fehler bei Bereichsprüfung."));
        QCOMPARE(fMessages[0].kind, TMessageKind::Error);
        QCOMPARE(fMessages[1].text,
                 QStringLiteral("Der Index der Liste überschreitet das Maximum (2)"));
        QVERIFY(fForm->isVisible());
        // The count of running handlers has to go back down when a handler is left by an exception
        // too.
        QCOMPARE(RunningHandlers(), 0);
    }

    void beendenClosesTheWindowAndEndsTheProgram() {
        fForm->show();
        // Only queued here; it runs once exec() below has started the event loop, which it then
        // has to end.
        QTimer::singleShot(0, fForm->Beenden1, &QAction::trigger);
        QTimer watchdog;
        watchdog.setSingleShot(true);
        bool timedOut = false;
        // If the program does not end, this leaves the loop after 5 seconds with exit code 1, so
        // the test fails instead of hanging.
        connect(&watchdog, &QTimer::timeout, [&] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        watchdog.start(5000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!timedOut);
        QVERIFY(!fForm->isVisible());
    }

    void closingDuringAHandlerEndsTheProgramWhenTheHandlerEnds() {
        fForm->show();
        SetMessageBoxResponder({}); // real boxes: after the close they must not wait
        bool handlerFinished = false;
        bool quitBeforeHandlerEnded = false;
        // aboutToQuit comes as the event loop is being left. Should that happen while the handler
        // is still at work, the flag records it.
        connect(qApp, &QCoreApplication::aboutToQuit,
                [&] { quitBeforeHandlerEnded = !handlerFinished; });
        int sleeps = 0;
        // Replaces the real pause with a counter, so the test can tell which calls of Sleep()
        // actually paused.
        SetSleepFunction([&](std::int32_t) { ++sleeps; });
        // Closes the window from inside a running handler and lets the events be processed there.
        // A QVERIFY that fails in here leaves only the lambda; handlerFinished then stays false,
        // and the check after exec() reports it.
        QTimer::singleShot(0, fForm.get(), Guarded([&] {
                               fForm->Sleep(10);
                               fForm->close();
                               QCoreApplication::processEvents();
                               QVERIFY(ApplicationTerminated());
                               fForm->ShowMessage("Ziel erreicht"); // returns at once
                               fForm->Sleep(10);                    // no more pauses to watch
                               handlerFinished = true;
                           }));
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        watchdog.start(5000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(handlerFinished);
        QVERIFY(!quitBeforeHandlerEnded);
        // Of the two calls of Sleep(), only the one before the close has paused.
        QCOMPARE(sleeps, 1);
        // The function refers to the local `sleeps` and has to be removed before that goes out of
        // scope.
        SetSleepFunction({});
    }

private:
    std::unique_ptr<TForm1> fForm;
    // In the order the boxes were asked for; init() empties it for each test.
    std::vector<TMessageBoxRequest> fMessages;
};

// Makes the QApplication that widgets need and runs the slots in the order of their declaration.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
