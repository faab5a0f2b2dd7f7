// The search lab on the real main window: opened from "Start" with a copy of the board, played
// with its keys forward and back, two boards in step, the prediction game, the comparison and
// its CSV, the projector colours, and the window inside the screen.
#include <algorithm>
#include <functional>
#include <memory>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSlider>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include "core/Comparison.h"
#include "core/PerfectMaze.h"
#include "core/State.h"
#include "core/Terrain.h"
#include "files/MazeText.h"
#include "platform/BoardPalette.h"
#include "platform/FileDialogs.h"
#include "platform/Guard.h"
#include "platform/MessageBox.h"
#include "support/MainWindowSession.h"
#include "support/Modal.h"
#include "ui/LabBoard.h"
#include "ui/LabComparison.h"
#include "ui/LabLane.h"
#include "ui/LabWindow.h"
#include "ui/TerrainDialog.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

using namespace gangflur;

class LabWindowTest : public QObject {
    Q_OBJECT

    // The lab opened from the menu on "Beispiel 40*60".
    TLabWindow* OpenLab() {
        fForm->Beispiel21->trigger();
        fForm->Suchlabor1->trigger();
        TLabWindow* lab = fForm->LabWindow;
        if (lab != nullptr) {
            lab->activateWindow();
            (void)QTest::qWaitForWindowActive(lab);
        }
        return lab;
    }

    // Where the lab's keys go: the first board, which has the focus when the lab opens.
    static QWidget* Board(TLabWindow* lab) {
        QWidget* board = lab->Lane(0)->View();
        [&] { QCOMPARE(lab->focusWidget(), board); }();
        return board;
    }

    static bool ViewShowsBoard(TLabLane* lane) {
        const TBoard& board = lane->Player().Board();
        for (std::int32_t row = 0; row <= board.MaxRow(); ++row) {
            for (std::int32_t col = 0; col <= board.MaxCol(); ++col) {
                if (lane->View()->PaintedState(row, col) != board(row, col)) {
                    return false;
                }
            }
        }
        return true;
    }

private slots:
    void init() {
        fForm = testing::OpenMainWindow(fMessages);
        QVERIFY(fForm != nullptr);
    }
    void cleanup() { testing::CloseMainWindow(fForm); }

    // The lab searches a copy: the main board, its caption and its step count stay.
    void opensFromStartWithACopyOfTheMainBoard() {
        fForm->Beispiel21->trigger();
        const TBoard before = TBoard::FromGrid();
        const QString caption = fForm->windowTitle();
        fForm->Suchlabor1->trigger();
        TLabWindow* lab = fForm->LabWindow;
        QVERIFY(lab != nullptr);
        QVERIFY(lab->isVisible());
        QCOMPARE(lab->windowTitle(), QStringLiteral("Suchlabor"));
        QVERIFY(lab->Board() == before);
        lab->Clock().SeekTo(lab->Clock().StepCount());
        QCOMPARE(lab->Lane(0)->Player().StatsAfter(4487).wayLength, 139);
        QVERIFY(TBoard::FromGrid() == before);
        QCOMPARE(fForm->windowTitle(), caption);
        QCOMPARE(StepCount, 0);
        QVERIFY(fMessages.isEmpty());
        // "Brett übernehmen" takes the board as it stands now.
        fForm->Beispiel11->trigger();
        lab->TakeBoardButton->click();
        QCOMPARE(lab->Board().MaxRow(), 20);
        QCOMPARE(lab->Clock().Step(), 0);
    }

    // A narration that wraps breaks between cells, never inside one: "(0," at a line's end and
    // "0)" at the next one's start was no cell a class could find.
    void theNarrationKeepsEachCellWhole() {
        TLabWindow* lab = OpenLab();
        QVERIFY(lab != nullptr);
        TLabLane* lane = lab->Lane(0);
        static const QRegularExpression broken(QStringLiteral("\\(\\d+,\\s*$|\\(\\d+, \\d+\\)"));
        for (const std::int32_t step : {0, 1, 40, 4487}) {
            lab->Clock().SeekTo(step);
            const QString text = lane->StepLine->text();
            QVERIFY2(text.contains(QStringLiteral(",\u00A0")), qPrintable(text));
            QVERIFY2(!broken.match(text).hasMatch(), qPrintable(text));
        }
        QCOMPARE(WithCellNamesWhole(QStringLiteral("Start (0, 0), Ziel (40, 60), (a, b)")),
                 QStringLiteral("Start (0,\u00A00), Ziel (40,\u00A060), (a, b)"));
    }

    // Right and Left walk the search; every board on the way is the trace's, on the screen too.
    void theKeysWalkForwardAndBack() {
        TLabWindow* lab = OpenLab();
        QVERIFY(lab != nullptr);
        TLabLane* lane = lab->Lane(0);
        const TBoard start = lane->Player().Board();
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(lane->View(), Qt::Key_Right);
        }
        QCOMPARE(lab->Clock().Step(), 40);
        QVERIFY(lane->Player().Board() == BoardAfterStep(lane->Player().Trace(), 40));
        QVERIFY(ViewShowsBoard(lane));
        QCOMPARE(lab->Timeline->value(), 40);
        QCOMPARE(lab->StepLabel->text(), QStringLiteral("Schritt 40 von 4487"));
        QVERIFY(lane->StepLine->text().startsWith(QStringLiteral("Schritt 40: ")));
        QCOMPARE(lane->View()->MarkedCell(), lane->Player().CurrentCell());
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(lane->View(), Qt::Key_Left);
        }
        QVERIFY(lane->Player().Board() == start);
        QVERIFY(ViewShowsBoard(lane));
        QTest::keyClick(lane->View(), Qt::Key_End);
        QCOMPARE(lab->Clock().Step(), 4487);
        QVERIFY(ViewShowsBoard(lane));
        QVERIFY(lane->Statistics->text().contains(QStringLiteral("Weglänge: 139")));
        QTest::keyClick(Board(lab), Qt::Key_Home);
        QCOMPARE(lab->Clock().Step(), 0);
        // The timeline seeks.
        lab->Timeline->setValue(1000);
        QCOMPARE(lane->Player().Step(), 1000);
        QVERIFY(ViewShowsBoard(lane));
    }

    // Esc closes the lab wherever the focus is, and stops its playing.
    void escapeClosesTheLab() {
        TLabWindow* lab = OpenLab();
        QVERIFY(lab != nullptr);
        lab->SpeedSlider->setFocus();
        lab->Clock().Play();
        QTest::keyClick(lab->SpeedSlider, Qt::Key_Escape);
        QVERIFY(!lab->isVisible());
        QVERIFY(!lab->Clock().IsPlaying());
        QVERIFY(fMessages.isEmpty());
    }

    // A control with the focus keeps its keys, as everywhere; a board gives them to the lab.
    void aFocusedControlKeepsItsKeys() {
        TLabWindow* lab = OpenLab();
        QVERIFY(lab != nullptr);
        lab->TwoBoards->setFocus();
        QTest::keyClick(lab->TwoBoards, Qt::Key_Space);
        QVERIFY(lab->TwoBoards->isChecked());
        QVERIFY(!lab->Clock().IsPlaying());
        lab->SpeedSlider->setFocus();
        const int speed = lab->SpeedSlider->value();
        QTest::keyClick(lab->SpeedSlider, Qt::Key_Right);
        QCOMPARE(lab->SpeedSlider->value(), speed + lab->SpeedSlider->singleStep());
        for (int i = 0; i < 10; ++i) {
            QTest::keyClick(lab->SpeedSlider, Qt::Key_Right);
        }
        QCOMPARE(lab->Clock().Speed(), 13); // 10 to the power of 1.11
        QCOMPARE(lab->Clock().Step(), 0);
        lab->Lane(1)->View()->setFocus();
        QTest::keyClick(lab->Lane(1)->View(), Qt::Key_Right);
        QCOMPARE(lab->Clock().Step(), 1);
        // Tab walks the top row, then the play and step buttons, then each lane.
        lab->TakeBoardButton->setFocus();
        QStringList stops;
        for (int i = 0; i < 19; ++i) {
            QWidget* focus = lab->focusWidget();
            stops << (focus == lab->Lane(0)->View()   ? QStringLiteral("board 1")
                      : focus == lab->Lane(1)->View() ? QStringLiteral("board 2")
                                                      : focus->metaObject()->className());
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        QCOMPARE(stops,
                 (QStringList{"QPushButton", "QCheckBox", "QCheckBox", "QCheckBox", "QToolButton",
                              "QToolButton", "QPushButton", "QToolButton", "QPushButton",
                              "QPushButton", "QPushButton", "QPushButton", "QPushButton", "QSlider",
                              "QCheckBox", "QSlider", "QComboBox", "QComboBox", "board 1"}));
        lab->TwoBoards->setChecked(false);
    }

    void spaceAndTheSpeedKeys() {
        TLabWindow* lab = OpenLab();
        QVERIFY(lab != nullptr);
        QTest::keyClick(Board(lab), Qt::Key_Space);
        QVERIFY(lab->Clock().IsPlaying());
        QVERIFY(lab->PlayButton->text().startsWith(QStringLiteral("❚❚ &Anhalten")));
        QTest::keyClick(Board(lab), Qt::Key_Space);
        QVERIFY(!lab->Clock().IsPlaying());
        QCOMPARE(lab->Clock().Speed(), 10);
        QTest::keyClick(Board(lab), Qt::Key_Plus);
        QCOMPARE(lab->Clock().Speed(), 20);
        QCOMPARE(lab->SpeedLabel->text(), QStringLiteral("20 Schritte/s"));
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(Board(lab), Qt::Key_Plus);
        }
        QCOMPARE(lab->Clock().Speed(), 1000);
        QTest::keyClick(Board(lab), Qt::Key_Plus);
        QCOMPARE(lab->Clock().Speed(), TPlayClock::FastestSpeed);
        QVERIFY(lab->Fastest->isChecked());
        QTest::keyClick(Board(lab), Qt::Key_Minus);
        QCOMPARE(lab->Clock().Speed(), 1000);
        QVERIFY(!lab->Fastest->isChecked());
        // Played as fast as possible, the search ends where it ends.
        lab->Fastest->setChecked(true);
        QTest::keyClick(Board(lab), Qt::Key_Space);
        QTRY_VERIFY(!lab->Clock().IsPlaying());
        QCOMPARE(lab->Clock().Step(), 4487);
    }

    // Depth first beside breadth first: one step each per key, each stopping at its own end.
    void twoBoardsInStep() {
        TLabWindow* lab = OpenLab();
        QVERIFY(lab != nullptr);
        lab->TwoBoards->setChecked(true);
        TLabLane* left = lab->Lane(0);
        TLabLane* right = lab->Lane(1);
        QVERIFY(right->isVisible());
        QCOMPARE(right->Algorithm(), TLabAlgorithm::Bfs);
        for (int i = 0; i < 25; ++i) {
            QTest::keyClick(Board(lab), Qt::Key_Right);
        }
        QCOMPARE(left->Player().Step(), 25);
        QCOMPARE(right->Player().Step(), 25);
        QVERIFY(ViewShowsBoard(right));
        QVERIFY(right->ListTitle->text().startsWith(QStringLiteral("Schlange\n")));
        QVERIFY(left->ListTitle->text().startsWith(QStringLiteral("Stapel\n")));
        QTest::keyClick(Board(lab), Qt::Key_End);
        QCOMPARE(left->Player().Step(), 4487);
        QCOMPARE(right->Player().Step(), right->Player().StepCount());
        QVERIFY(right->Statistics->text().contains(QStringLiteral("Weglänge: 103")));
        // Another order on the right runs anew, both back at the start.
        right->Choose(TLabAlgorithm::AStar, 4);
        emit right->SearchChosen();
        QCOMPARE(lab->Clock().Step(), 0);
        QVERIFY(right->Player().Board() == BoardAfterStep(right->Player().Trace(), 0));
        QVERIFY(ViewShowsBoard(right));
        QVERIFY(right->ListTitle->text().startsWith(QStringLiteral("Offene Liste\n")));
        QVERIFY(!right->OrderBox->isHidden());
        right->Choose(TLabAlgorithm::LeftHand, 1);
        QVERIFY(!right->OrderBox->isEnabled());
    }

    // The pupil clicks the cell the search takes next: counted, told, and the search goes on.
    void predictionCountsHits() {
        TLabWindow* lab = OpenLab();
        QVERIFY(lab != nullptr);
        lab->Prediction->setChecked(true);
        QVERIFY(lab->PredictionLine->isVisible());
        TPlayer& player = lab->Lane(0)->Player();
        const std::int32_t first = player.NextMoveStep().value();
        const TCell right = player.CellOf(first);
        lab->Predict(0, right.first, right.second);
        QCOMPARE(lab->Hits(), 1);
        QCOMPARE(player.Step(), first);
        QVERIFY(lab->PredictionLine->text().startsWith(QStringLiteral("Richtig!")));
        const TCell next = player.CellOf(player.NextMoveStep().value());
        lab->Predict(0, next.first + 1, next.second);
        QCOMPARE(lab->Hits(), 1);
        QCOMPARE(lab->Guesses(), 2);
        QCOMPARE(lab->PredictionLine->text(),
                 QStringLiteral("Leider nicht: die Suche nimmt (%1,\u00A0%2). Treffer: 1 von 2.")
                     .arg(next.first)
                     .arg(next.second));
        // A click on the board is a guess.
        const TCell third = player.CellOf(player.NextMoveStep().value());
        const std::int32_t size = lab->Lane(0)->View()->CellSize();
        QTest::mouseClick(lab->Lane(0)->View(), Qt::LeftButton, {},
                          QPoint(third.second * size + size / 2, third.first * size + size / 2));
        QCOMPARE(lab->Hits(), 2);
        QCOMPARE(lab->Guesses(), 3);
    }

    // All 50 runs as a table that sorts, a chart in the table's order, and the CSV.
    void theComparisonAndItsCsv() {
        fForm->Beispiel21->trigger();
        const std::vector<TComparisonRow> rows = CompareSearches(TBoard::FromGrid());
        TLabComparison comparison(rows, nullptr);
        QCOMPARE(comparison.Table->rowCount(), 50);
        QCOMPARE(comparison.Table->columnCount(), 8);
        QCOMPARE(comparison.Table->item(0, 0)->text(), QStringLiteral("Tiefensuche"));
        QCOMPARE(comparison.Table->item(8, 4)->data(Qt::DisplayRole).toInt(), 103);
        comparison.Table->sortByColumn(4, Qt::AscendingOrder);
        // The shortest ways first: breadth first and A* find the shortest.
        QCOMPARE(comparison.Table->item(0, 4)->data(Qt::DisplayRole).toInt(), 103);
        const QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("vergleich.csv"));
        SetFileDialogResponder([&](TFileDialogKind) { return std::optional<QString>(path); });
        comparison.SaveButton->click();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray csv = file.readAll();
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"
                               "Algorithmus;Reihenfolge;"));
        QCOMPARE(csv.count('\n'), 51);
        // In the table's order: the first run after the header has the shortest way.
        QVERIFY(csv.split('\n').at(1).contains(";103;"));
        file.close();

        // A name without an extension gets ".csv"; another extension is refused.
        SetFileDialogResponder([&](TFileDialogKind) {
            return std::optional(folder.filePath(QStringLiteral("tabelle")));
        });
        comparison.SaveButton->click();
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("tabelle.csv"))));
        // The chooser stays open with the refused name; then cancelled.
        QStringList shown;
        SetFileDialogResponderWithShownName([&](TFileDialogKind, const QString& name) {
            shown << name;
            return shown.size() == 1 ? std::optional(folder.filePath(QStringLiteral("bild.png")))
                                     : std::nullopt;
        });
        comparison.SaveButton->click();
        QCOMPARE(shown, (QStringList{QStringLiteral("vergleich.csv"),
                                     folder.filePath(QStringLiteral("bild.png"))}));
        QCOMPARE(fMessages,
                 QStringList{QStringLiteral("Der Vergleich wird als CSV-Datei "
                                            "gespeichert: „bild.png“ endet nicht auf .csv.")});
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("bild.png"))));

        // The real dialog proposes the name and shows CSV files.
        SetFileDialogResponder({});
        QString proposed;
        QStringList filters;
        testing::WhenModal([&](QWidget& front) {
            auto& dialog = dynamic_cast<QFileDialog&>(front);
            proposed = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            filters = dialog.nameFilters();
            dialog.reject();
        });
        comparison.SaveButton->click();
        QCOMPARE(proposed, QStringLiteral("vergleich.csv"));
        QCOMPARE(filters, QStringList{QStringLiteral("CSV-Dateien (*.csv)")});
    }

    // A cell named on the board can be found there: the one under the mouse is named, a list
    // entry under the mouse or chosen is ringed on the board, and the start and the target
    // have their arrows in the ball's colour, in either palette.
    void cellsAPupilCanFind() {
        TLabWindow* lab = OpenLab();
        QVERIFY(lab != nullptr);
        TLabLane* lane = lab->Lane(0);
        TBoardView* view = lane->View();
        const std::int32_t cell = view->CellSize();
        QVERIFY(cell >= 12);
        const QPointF over(30 * cell + cell / 2, 12 * cell + cell / 2);
        QMouseEvent move(QEvent::MouseMove, over, view->mapToGlobal(over), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
        QCOMPARE(lane->HoverLine->text(), QStringLiteral("Feld (12,\u00A030)"));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(view, &leave);
        QCOMPARE(lane->HoverLine->text(), QString());

        for (int i = 0; i < 30; ++i) {
            QTest::keyClick(view, Qt::Key_Right);
        }
        QVERIFY(lane->ListCells->count() >= 2);
        const QPoint second = lane->ListCells->item(1)->data(Qt::UserRole).toPoint();
        lane->ListCells->setCurrentRow(1);
        QCOMPARE(view->HighlightedCell(), std::optional<TCell>(TCell{second.y(), second.x()}));
        const QPoint first = lane->ListCells->item(0)->data(Qt::UserRole).toPoint();
        emit lane->ListCells->itemEntered(lane->ListCells->item(0));
        QCOMPARE(view->HighlightedCell(), std::optional<TCell>(TCell{first.y(), first.x()}));

        for (const bool projector : {false, true}) {
            lab->ProjectorColours->setChecked(projector);
            QCOMPARE(fForm->FarbenFuerBeamer1->isChecked(), projector);
            const QColor ball = projector ? ProjectorPalette().ball : StandardPalette().ball;
            const QImage area = lane->Area()->grab().toImage();
            const QRect board = view->geometry();
            // Left of the start's row, right of the target's.
            QCOMPARE(area.pixelColor(board.left() - 6, board.top() + cell / 2), ball);
            QCOMPARE(area.pixelColor(board.right() + 6, board.bottom() - cell / 2), ball);
        }
        lab->ProjectorColours->setChecked(false);
        // Every row and every column has its number from cells of 12 px on, at every text size
        // of the lab; below, as many as have room, never closer than their size.
        for (const double scale : {0.75, 1.0, 1.5, 2.5}) {
            const QFont ruler = ScaledFont(QApplication::font(), scale * 0.9);
            for (const std::int32_t size : {4, 5, 7, 11, 12, 13, 14, 20, 40}) {
                const TLabBoardArea::TRulers rulers = TLabBoardArea::RulersFor(size, 61, ruler);
                const QString what = QStringLiteral("%1 px at %2").arg(size).arg(scale);
                QVERIFY2(size < 12 || (rulers.rowStep == 1 && rulers.columnStep == 1),
                         qPrintable(what));
                const QFontMetrics rows(rulers.rowFont);
                const QFontMetrics columns(rulers.columnFont);
                QVERIFY2(rulers.rowStep * size >=
                             rows.tightBoundingRect(QStringLiteral("0123456789")).height() + 3,
                         qPrintable(what));
                QVERIFY2(rulers.columnStep * size >=
                             columns.horizontalAdvance(QStringLiteral("60")) + 3,
                         qPrintable(what));
            }
        }
    }

    // A click on the timeline jumps to the step under it.
    void theTimelineJumpsToAClick() {
        TLabWindow* lab = OpenLab();
        QVERIFY(lab != nullptr);
        TTimeline* timeline = lab->Timeline;
        QTest::mouseClick(timeline, Qt::LeftButton, {},
                          QPoint(timeline->width() * 3 / 4, timeline->height() / 2));
        const int step = lab->Clock().Step();
        QVERIFY2(std::abs(step - 4487 * 3 / 4) < 4487 / 20, qPrintable(QString::number(step)));
        QCOMPARE(lab->StepLabel->text(), QStringLiteral("Schritt %1 von 4487").arg(step));
    }

    // The lab names a perfect maze in its caption and in the comparison, which offers to
    // compare anew once the lab has taken another board.
    void theBoardIsNamedAndComparedAnew() {
        fForm->MakePerfectMaze(TMazeGenerator::Prim, 2026, std::pair{20, 30});
        fForm->Suchlabor1->trigger();
        TLabWindow* lab = fForm->LabWindow;
        QVERIFY(lab != nullptr);
        QCOMPARE(lab->windowTitle(), QStringLiteral("Suchlabor – Irrgarten Prim, Startwert 2026"));
        lab->CompareButton->click();
        TLabComparison* comparison = lab->Comparison();
        QVERIFY(comparison != nullptr && comparison->isVisible());
        QCOMPARE(
            comparison->BoardLine->text(),
            QStringLiteral("Alle Suchen auf: Irrgarten Prim, Startwert 2026 · 21 × 31 Felder"));
        QVERIFY(!comparison->RecomputeButton->isVisible());
        QCOMPARE(RunName(CompareSearches(lab->Board()).front()), QStringLiteral("Tiefensuche 1"));
        // Another board in the main window, taken over: the comparison offers to compare anew.
        fForm->Beispiel21->trigger();
        lab->TakeBoardButton->click();
        QCOMPARE(lab->windowTitle(), QStringLiteral("Suchlabor"));
        QVERIFY(comparison->RecomputeButton->isVisible());
        comparison->RecomputeButton->click();
        QVERIFY(!comparison->RecomputeButton->isVisible());
        QCOMPARE(comparison->BoardLine->text(), QStringLiteral("Alle Suchen auf: 41 × 61 Felder"));
        QCOMPARE(comparison->Table->item(8, 4)->data(Qt::DisplayRole).toInt(), 103);
        comparison->close();
    }

    // A generator instead of a search: the lane plays how its maze grows, forward and back.
    void aMazeGrowsStepByStep() {
        TLabWindow* lab = OpenLab();
        QVERIFY(lab != nullptr);
        TLabLane* lane = lab->Lane(0);
        lane->ChooseGenerator(TMazeGenerator::Kruskal, 31);
        emit lane->SearchChosen();
        QVERIFY(lane->Generator() == TMazeGenerator::Kruskal);
        QVERIFY(!lane->OrderBox->isEnabled());
        QVERIFY(lane->ListCells->isHidden());
        TPlayer& player = lane->Player();
        QVERIFY(player.StepCount() > 100);
        QTest::keyClick(Board(lab), Qt::Key_End);
        QVERIFY(player.Board() == GeneratePerfectMaze(TMazeGenerator::Kruskal, 40, 60, 31));
        QVERIFY(ViewShowsBoard(lane));
        QCOMPARE(lane->Statistics->text(),
                 QStringLiteral("Schritte: %1 von %1").arg(player.StepCount()));
        QTest::keyClick(Board(lab), Qt::Key_Left);
        QVERIFY(lane->StepLine->text().endsWith(QStringLiteral("an den Irrgarten angeschlossen.")));
        QTest::keyClick(Board(lab), Qt::Key_Home);
        QVERIFY(player.Board() == player.Trace().initial);
        QVERIFY(ViewShowsBoard(lane));
        // Back to a search: the lab's own board again.
        lane->Choose(TLabAlgorithm::Dfs, 1);
        emit lane->SearchChosen();
        QVERIFY(!lane->ListCells->isHidden());
        QVERIFY(player.Trace().initial == lab->Board());
    }

    // The start's and the target's letters leave their costs in sight: on a cell that costs
    // more, the ground is its cost's tint, and where the cell has room the digit stands in its
    // lower right corner; a cell at cost 1 keeps its white ground.
    void theLetteredCellsShowTheirCosts() {
        TLabWindow* lab = OpenLab();
        QVERIFY(lab != nullptr);
        TBoardView* view = lab->Lane(0)->View();
        const TBoard& board = lab->Board();
        const auto paint = [&](std::int32_t row, std::int32_t col, std::int32_t cost) {
            lab->ChooseBrush(cost);
            const std::int32_t cell = view->CellSize();
            QTest::mouseClick(view, Qt::LeftButton, {},
                              QPoint(col * cell + cell / 2, row * cell + cell / 2));
            QCOMPARE(board.Cost(row, col), cost);
        };
        paint(board.MaxRow(), board.MaxCol(), 9);
        lab->ChooseBrush(0);
        // The board shown is the search's, made again once the painting pauses.
        QTRY_VERIFY(lab->Lane(0)->Player().Trace().initial == board);
        for (const std::int32_t size :
             {TBoardView::LetteredCellSize, TBoardView::LetteredCostCellSize - 1,
              TBoardView::LetteredCostCellSize, 30}) {
            view->SetCellSize(size);
            view->LayoutAndDraw();
            const QImage image = view->grab().toImage();
            const auto inside = [&](std::int32_t row, std::int32_t col) {
                return QRect(col * size + 2, row * size + 2, size - 4, size - 4);
            };
            // Which colours the box of a lettered cell holds, and where the dark grey of the
            // digit lies.
            const auto look = [&](const QRect& box, QColor ground) {
                int groundPixels = 0;
                int blackPixels = 0;
                QRect digit;
                for (int y = box.top(); y <= box.bottom(); ++y) {
                    for (int x = box.left(); x <= box.right(); ++x) {
                        const QColor pixel = image.pixelColor(x, y);
                        groundPixels += pixel == ground ? 1 : 0;
                        blackPixels += pixel == QColor(Qt::black) ? 1 : 0;
                        if (pixel == CostDigitColour()) {
                            digit |= QRect(x, y, 1, 1);
                        }
                    }
                }
                return std::tuple(groundPixels, blackPixels, digit);
            };
            const QRect target = inside(board.MaxRow(), board.MaxCol());
            const auto [tint, letter, digit] = look(target, CostTint(9));
            const QString what = QStringLiteral("%1 px").arg(size);
            QVERIFY2(tint > target.width() * target.height() / 3, qPrintable(what));
            QVERIFY2(letter > 0, qPrintable(what));
            // Too small for both, the letter alone on the tint.
            QVERIFY2(digit.isEmpty() == (size < TBoardView::LetteredCostCellSize),
                     qPrintable(what));
            QVERIFY2(digit.isEmpty() || (digit.center().x() > target.center().x() &&
                                         digit.center().y() > target.center().y()),
                     qPrintable(what));
            const QRect start = inside(0, 0);
            const auto [white, startLetter, greys] = look(start, Qt::white);
            QVERIFY2(white > start.width() * start.height() / 3, qPrintable(what));
            QVERIFY2(startLetter > 0, qPrintable(what));
        }
    }

    // The brush paints walls and costs by click and by drag, "Gelände ..." lays
    // the terrain of its seed, the searches run on what was painted, and "Ins Hauptfenster"
    // hands the board with its costs to the main window, where it is saved with them.
    void terrainIsPaintedLaidAndHandedBack() {
        TLabWindow* lab = OpenLab();
        QVERIFY(lab != nullptr);
        TBoardView* view = lab->Lane(0)->View();
        const std::int32_t cell = view->CellSize();
        const auto centre = [&](std::int32_t row, std::int32_t col) {
            return QPoint(col * cell + cell / 2, row * cell + cell / 2);
        };
        // Without a brush a click paints nothing.
        QTest::mouseClick(view, Qt::LeftButton, {}, centre(0, 1));
        QCOMPARE(lab->Board().Cost(0, 1), 1);
        lab->ChooseBrush(9);
        QVERIFY(lab->TerrainButton->isChecked());
        // A drag along row 0 from column 1 to 4: the swamp on each cell.
        QTest::mousePress(view, Qt::LeftButton, {}, centre(0, 1));
        for (std::int32_t col = 2; col <= 4; ++col) {
            QMouseEvent drag(QEvent::MouseMove, centre(0, col), view->mapToGlobal(centre(0, col)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view, &drag);
        }
        QTest::mouseRelease(view, Qt::LeftButton, {}, centre(0, 4));
        for (std::int32_t col = 1; col <= 4; ++col) {
            QCOMPARE(lab->Board().Cost(0, col), 9);
            QCOMPARE(view->PaintedCost(0, col), 9);
        }
        // A fast drag, one move from cell to cell three and four cells away, straight and
        // across: every cell on the way gets the brush, as the mouse passed over it.
        lab->ChooseBrush(7);
        QTest::mousePress(view, Qt::LeftButton, {}, centre(4, 2));
        for (const QPoint to : {centre(4, 6), centre(7, 9)}) {
            QMouseEvent drag(QEvent::MouseMove, to, view->mapToGlobal(to), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view, &drag);
        }
        QTest::mouseRelease(view, Qt::LeftButton, {}, centre(7, 9));
        for (const auto& [row, col] :
             {std::pair(4, 2), std::pair(4, 3), std::pair(4, 4), std::pair(4, 5), std::pair(4, 6),
              std::pair(5, 7), std::pair(6, 8), std::pair(7, 9)}) {
            QVERIFY2(lab->Board().Cost(row, col) == 7,
                     qPrintable(QStringLiteral("(%1, %2)").arg(row).arg(col)));
        }
        QCOMPARE(lab->Board().Cost(5, 6), 1);
        lab->ChooseBrush(9);
        // The searches run again on it once the painting pauses; Dijkstra pays for the swamp.
        QTRY_VERIFY(lab->Lane(0)->Player().Trace().initial == lab->Board());
        lab->Lane(0)->Choose(TLabAlgorithm::Dijkstra, 1);
        emit lab->Lane(0)->SearchChosen();
        QVERIFY(lab->Lane(0)->Statistics->text().contains(QStringLiteral("Kosten des Weges: 0")));
        lab->Clock().SeekTo(lab->Clock().StepCount());
        QCOMPARE(
            lab->Lane(0)->Statistics->text().contains(
                QStringLiteral("Kosten des Weges: %1")
                    .arg(RunLabSearch(lab->Board(), TLabAlgorithm::Dijkstra, 1).stats.wayCost)),
            true);
        lab->Clock().SeekTo(3);
        QVERIFY(lab->Lane(0)->ListCells->item(1)->text().contains(QStringLiteral("g = ")));
        // A wall painted on an open cell; a cost painted on a wall opens it at that cost.
        lab->ChooseBrush(-1);
        QTest::mouseClick(view, Qt::LeftButton, {}, centre(2, 0));
        QCOMPARE(lab->Board()(2, 0), cellWall);
        lab->ChooseBrush(5);
        QTest::mouseClick(view, Qt::LeftButton, {}, centre(2, 0));
        QCOMPARE(lab->Board()(2, 0), cellOpen);
        QCOMPARE(lab->Board().Cost(2, 0), 5);
        lab->ChooseBrush(0);
        QVERIFY(!lab->TerrainButton->isChecked());

        // Terrain from a seed: the dialog refuses what is no seed, then lays it.
        QString problem;
        testing::WhenModal([&](QWidget& front) {
            auto& dialog = dynamic_cast<TTerrainDialog&>(front);
            dialog.SeedField->setText(QStringLiteral("Sumpf"));
            problem = dialog.Problem->text();
            QVERIFY(!dialog.OkButton->isEnabled());
            dialog.SeedField->setText(QStringLiteral("2026"));
            dialog.OkButton->click();
        });
        lab->TerrainSeedAction->trigger();
        QCOMPARE(problem,
                 QStringLiteral("Der Startwert ist eine ganze Zahl von 0 bis 4294967295."));
        TBoard expected = lab->Board();
        LayTerrain(expected, 2026);
        QVERIFY(lab->Board() == expected);
        QCOMPARE(lab->windowTitle(), QStringLiteral("Suchlabor"));

        // Into the main window, which saves it with its costs.
        lab->ToMainAction->trigger();
        QVERIFY(TBoard::FromGrid() == lab->Board());
        QCOMPARE(fForm->windowTitle(), QStringLiteral("Gangflur"));
        QCOMPARE(fForm->Image1->PaintedCost(0, 1), lab->Board().Cost(0, 1));
        QVERIFY(MazeText().find("Kosten\r\n") != std::string::npos);
    }

    // However few lines the list has room for, its entries stand whole in them: an open list's
    // entry with its g on a second line where an entry and "…" fit, the cell alone where not,
    // and "…" only where a line is left for it.
    void theListShowsWholeEntriesInItsRoom() {
        TLabWindow* lab = OpenLab();
        QVERIFY(lab != nullptr);
        TLabLane* lane = lab->Lane(0);
        for (const TLabAlgorithm algorithm :
             {TLabAlgorithm::Dijkstra, TLabAlgorithm::Bfs, TLabAlgorithm::Bidirectional}) {
            lane->Choose(algorithm, 1);
            emit lane->SearchChosen();
            // A step where three cells or more wait.
            std::int64_t step = 0;
            while (lane->Player().ListLength() < 3 && step < lab->Clock().StepCount()) {
                lab->Clock().SeekTo(++step);
            }
            QVERIFY(lane->Player().ListLength() >= 3);
            const QFontMetrics metrics(lane->ListCells->font());
            const int line = metrics.height() + 2;
            const int frame = 2 * lane->ListCells->frameWidth() + 4;
            for (int lines = 1; lines <= 7; ++lines) {
                lane->ListCells->resize(lane->ListCells->width(), frame + lines * line);
                lane->ShowStep();
                QStringList texts;
                int used = 0;
                for (int i = 0; i < lane->ListCells->count(); ++i) {
                    texts << lane->ListCells->item(i)->text();
                    used += static_cast<int>(texts.back().count(QLatin1Char('\n'))) + 1;
                }
                const QString what =
                    QStringLiteral("%1, %2 lines: ").arg(lane->RunName()).arg(lines) +
                    texts.join(QLatin1Char('|'));
                QVERIFY2(used <= std::max(lines, algorithm == TLabAlgorithm::Bidirectional ? 4 : 1),
                         qPrintable(what));
                QVERIFY2(texts.join(QString()).contains(QLatin1Char('(')), qPrintable(what));
                if (algorithm == TLabAlgorithm::Dijkstra) {
                    QCOMPARE(texts.first().contains(QStringLiteral("g = ")), lines >= 3);
                }
            }
        }
    }

    // The search from both ends shows its two queues, each under its name.
    void bothEndsShowTheirQueues() {
        TLabWindow* lab = OpenLab();
        QVERIFY(lab != nullptr);
        TLabLane* lane = lab->Lane(0);
        lane->Choose(TLabAlgorithm::Bidirectional, 1);
        emit lane->SearchChosen();
        QCOMPARE(lane->AlgorithmBox->currentText(), QStringLiteral("Von beiden Seiten"));
        QCOMPARE(lane->AlgorithmBox->toolTip(),
                 QStringLiteral("Breitensuche von beiden Seiten, Reihenfolge 1"));
        // Before the first step the narration names the search in full.
        QVERIFY2(lane->StepLine->text().startsWith(
                     QStringLiteral("Breitensuche von beiden Seiten, Reihenfolge 1 – Bereit: ")),
                 qPrintable(lane->StepLine->text()));
        lab->Clock().SeekTo(6);
        QVERIFY(!lane->StepLine->text().contains(QStringLiteral("Reihenfolge")));
        QStringList texts;
        for (int i = 0; i < lane->ListCells->count(); ++i) {
            texts << lane->ListCells->item(i)->text();
        }
        QVERIFY2(texts.first().startsWith(QStringLiteral("vom Start: ")),
                 qPrintable(texts.join('|')));
        QVERIFY2(texts.filter(QStringLiteral("vom Ziel: ")).size() == 1,
                 qPrintable(texts.join('|')));
        // On a board without costs too the way's cost, its cells but the start.
        QVERIFY2(lane->Statistics->text().contains(QStringLiteral("Kosten des Weges: 0")),
                 qPrintable(lane->Statistics->text()));
    }

    // F1 in the lab opens the lab's page of the help, whichever control has the focus; in the
    // main window F1 stays "Hinweis".
    void f1InTheLabOpensItsOwnPage() {
        TLabWindow* lab = OpenLab();
        QVERIFY(lab != nullptr);
        const QString guideTitle = QStringLiteral("Suchlabor, Irrgärten und Arbeitsblätter");
        auto shownTitle = [&] { return fForm->Form2->RichEdit1->document()->begin().text(); };
        for (QWidget* focus :
             {static_cast<QWidget*>(lab->Lane(0)->View()), static_cast<QWidget*>(lab->PlayButton),
              static_cast<QWidget*>(lab->Lane(0)->OrderBox)}) {
            fForm->Form2->hide();
            lab->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(lab));
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_F1);
            QVERIFY2(fForm->Form2->isVisible(), qPrintable(focus->metaObject()->className()));
            QCOMPARE(shownTitle(), guideTitle);
        }
        QCOMPARE(lab->Clock().Step(), 0);
        fForm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fForm.get()));
        QTest::keyClick(fForm.get(), Qt::Key_F1);
        QCOMPARE(shownTitle(), QStringLiteral("Hinweis"));
    }

    // What the guide calls by name in quotation marks is there to be found: a menu item, a
    // button, a box, a label or a choice of the program, so that the page keeps up with it.
    void theGuideNamesWhatTheProgramShows() {
        TLabWindow* lab = OpenLab();
        QVERIFY(lab != nullptr);
        lab->CompareButton->click();
        QVERIFY(lab->Comparison() != nullptr);
        QSet<QString> shown;
        auto add = [&](QString text) {
            text.remove(QLatin1Char('&'));
            shown.insert(text);
            if (text.endsWith(QLatin1Char(':'))) {
                text.chop(1);
                shown.insert(text);
            }
        };
        std::function<void(const QMenu*)> addMenu = [&](const QMenu* menu) {
            for (const QAction* item : menu->actions()) {
                add(item->text());
                if (item->menu() != nullptr) {
                    addMenu(item->menu());
                }
            }
        };
        for (const QAction* top : fForm->menuBar()->actions()) {
            add(top->text());
            if (top->menu() != nullptr) {
                addMenu(top->menu());
            }
        }
        for (const QMenu* menu : lab->findChildren<QMenu*>()) {
            addMenu(menu);
        }
        for (const QWidget* window :
             {static_cast<const QWidget*>(lab), static_cast<const QWidget*>(lab->Comparison())}) {
            for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
                add(button->text());
            }
            for (const QLabel* label : window->findChildren<QLabel*>()) {
                add(label->text());
            }
            for (const QComboBox* box : window->findChildren<QComboBox*>()) {
                for (int i = 0; i < box->count(); ++i) {
                    add(box->itemText(i));
                }
            }
        }
        // Examples of what the program writes, and the progress window's button.
        const QStringList examples = {
            QStringLiteral("Feld (12, 30)"), QStringLiteral("Irrgarten Prim, Startwert 2026"),
            QStringLiteral("gangflur --help"), QStringLiteral("Abbrechen")};
        fForm->SuchlaborHilfe1->trigger();
        const QString page = fForm->Form2->RichEdit1->toPlainText();
        static const QRegularExpression quoted(QStringLiteral("„([^“]+)“"));
        int names = 0;
        for (const QRegularExpressionMatch& match : quoted.globalMatch(page)) {
            for (const QString& name : match.captured(1).split(QLatin1Char('|'))) {
                ++names;
                if (examples.contains(name) || shown.contains(name)) {
                    continue;
                }
                // "Irrgarten: ..." stands for every choice that begins so.
                const bool begins =
                    name.endsWith(QStringLiteral(" ...")) &&
                    std::any_of(shown.begin(), shown.end(), [&](const QString& text) {
                        return text.startsWith(name.chopped(3));
                    });
                QVERIFY2(begins, qPrintable(name));
            }
        }
        QVERIFY(names > 20);
        lab->Comparison()->close();
    }

    void theProjectorColoursReachTheLab() {
        TLabWindow* lab = OpenLab();
        QVERIFY(lab != nullptr);
        QCOMPARE(lab->Lane(0)->View()->Palette().visited, StandardPalette().visited);
        fForm->FarbenFuerBeamer1->setChecked(true);
        QCOMPARE(lab->Lane(0)->View()->Palette().visited, ProjectorPalette().visited);
        QCOMPARE(lab->Lane(1)->View()->Palette().waiting, ProjectorPalette().waiting);
    }

    // One board or two, 41 x 61 or 501 x 501: the lab stands inside the screen.
    void theLabStaysInsideTheScreen() {
        TLabWindow* lab = OpenLab();
        QVERIFY(lab != nullptr);
        const QRect free = lab->screen()->availableGeometry();
        QVERIFY2(free.contains(lab->frameGeometry()),
                 qPrintable(QStringLiteral("%1x%2")
                                .arg(lab->frameGeometry().width())
                                .arg(lab->frameGeometry().height())));
        lab->TwoBoards->setChecked(true);
        QVERIFY2(free.contains(lab->frameGeometry()),
                 qPrintable(QStringLiteral("%1x%2")
                                .arg(lab->frameGeometry().width())
                                .arg(lab->frameGeometry().height())));
        ResetState();
        MaxRow = 500;
        MaxCol = 500;
        fForm->LayoutAndDraw();
        lab->TakeBoardButton->click();
        QVERIFY(free.contains(lab->frameGeometry()));
        QCOMPARE(lab->Lane(0)->View()->width(), 501);
        lab->TwoBoards->setChecked(false);
        QVERIFY(free.contains(lab->frameGeometry()));
    }

private:
    std::unique_ptr<TForm1> fForm;
    QStringList fMessages;
};

QTEST_MAIN(LabWindowTest)
#include "LabWindowTest.moc"
