// "Erzeuge Labyrinth" > "Irrgarten" on the real main window: each generator's item makes its
// maze on the board's size with a seed the caption names, the step count starts again, the ball
// stands on the start; "Irrgarten mit Startwert ..." makes the same maze again.
#include <memory>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include "core/PerfectMaze.h"
#include "core/State.h"
#include "platform/Guard.h"
#include "platform/MessageBox.h"
#include "platform/Utf8.h"
#include "support/MainWindowSession.h"
#include "ui/MazeSeedDialog.h"
#include "ui/Unit1.h"

using namespace gangflur;

namespace {

// The seed the caption names: "Irrgarten NAME, Startwert SEED".
std::uint32_t SeedOfCaption(const QString& caption) {
    return caption.section(QStringLiteral("Startwert "), 1).toUInt();
}

} // namespace

class PerfectMazeWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        fForm = testing::OpenMainWindow();
        QVERIFY(fForm != nullptr);
    }
    void cleanup() { testing::CloseMainWindow(fForm); }

    void theSubmenuNamesEveryGenerator() {
        QStringList items;
        for (const QAction* item : fForm->Irrgarten1->actions()) {
            items << (item->isSeparator() ? QStringLiteral("--") : item->text());
        }
        QCOMPARE(items,
                 QStringList({"&Tiefensuche mit Rücksprung (Backtracker)", "&Prim", "&Kruskal",
                              "&Wilson", "&Aldous-Broder", "&Eller",
                              "&Jagen und Töten (Hunt-and-Kill)", "&Seitenwinder (Sidewinder)",
                              "&Binärbaum", "Wachsender Baum (&Growing Tree)", "&Rekursive Teilung",
                              "--", "&Irrgarten mit Startwert ..."}));
    }

    // Every generator's item, on the board as it is sized: the maze of the seed in the caption.
    void anItemMakesTheMazeOfItsCaptionsSeed() {
        FieldSize = 8;
        MaxRow = 30;
        MaxCol = 45;
        const QList<QAction*> items = fForm->Irrgarten1->actions();
        for (std::size_t i = 0; i < AllGenerators.size(); ++i) {
            StepCount = 1234;
            fForm->HideBall();
            items[static_cast<int>(i)]->trigger();
            const QString caption = fForm->windowTitle();
            const std::string_view name = GeneratorName(AllGenerators[i]);
            QVERIFY2(caption.startsWith(QStringLiteral("Irrgarten ") + FromUtf8(name) +
                                        QStringLiteral(", Startwert ")),
                     qPrintable(caption));
            QCOMPARE(StepCount, 0);
            QCOMPARE(MaxRow, 30);
            QCOMPARE(MaxCol, 45);
            QCOMPARE(FieldSize, 8);
            QVERIFY(TBoard::FromGrid() ==
                    GeneratePerfectMaze(AllGenerators[i], 30, 45, SeedOfCaption(caption)));
            // The ball on the start cell, the board drawn.
            QCOMPARE(Ball->geometry().topLeft(), QPoint(BallLeftOffset, BallTopOffset));
            QVERIFY(Ball->isVisible());
            QCOMPARE(fForm->Image1->PaintedState(1, 1), cellWall);
        }
    }

    // The same generator, seed and size give the same maze again.
    void theDialogMakesTheSameMazeAgain() {
        fForm->Irrgarten1->actions()[1]->trigger();
        const QString caption = fForm->windowTitle();
        const TBoard maze = TBoard::FromGrid();
        fForm->Beispiel21->trigger();
        // Seeds the dialog took though it should not, told after it closed: a failed check
        // inside it would leave it open.
        QStringList wronglyTaken;
        QTimer::singleShot(0, [caption, &wronglyTaken] {
            auto* dialog = qobject_cast<TMazeSeedDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                wronglyTaken << QStringLiteral("no dialog");
                return;
            }
            dialog->Generator->setCurrentIndex(1);
            for (const QString& seed : {QStringLiteral("abc"), QStringLiteral("4294967296"),
                                        QStringLiteral("-1"), QString()}) {
                dialog->Seed->setText(seed);
                if (dialog->OkButton->isEnabled()) {
                    wronglyTaken << seed;
                }
            }
            dialog->Seed->setText(QString::number(SeedOfCaption(caption)));
            dialog->OkButton->click();
        });
        fForm->IrrgartenMitStartwert1->trigger();
        QCOMPARE(wronglyTaken, QStringList());
        QCOMPARE(fForm->windowTitle(), caption);
        QVERIFY(TBoard::FromGrid() == maze);
        // Another size from the dialog.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<TMazeSeedDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                return; // the caption below tells
            }
            dialog->Generator->setCurrentIndex(8);
            dialog->Seed->setText(QStringLiteral("4294967295"));
            dialog->Rows->setValue(7);
            dialog->Cols->setValue(500);
            dialog->OkButton->click();
        });
        fForm->IrrgartenMitStartwert1->trigger();
        QCOMPARE(fForm->windowTitle(), QStringLiteral("Irrgarten Binärbaum, Startwert 4294967295"));
        QCOMPARE(MaxRow, 7);
        QCOMPARE(MaxCol, 500);
        QVERIFY(TBoard::FromGrid() ==
                GeneratePerfectMaze(TMazeGenerator::BinaryTree, 7, 500, 4294967295U));
    }

    // While the board is still the perfect maze made last, the dialogs open on its generator,
    // seed and size; once it is drawn over, on a seed from the clock and the board's size.
    void theSeedIsKeptWhileTheMazeIs() {
        fForm->MakePerfectMaze(TMazeGenerator::Kruskal, 2026, std::pair{12, 18});
        TMazeChoice shown;
        const auto look = [&] {
            QTimer::singleShot(0, [&] {
                auto* dialog = qobject_cast<TMazeSeedDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog != nullptr);
                shown = dialog->Choice().value_or(TMazeChoice{});
                dialog->reject();
            });
            fForm->IrrgartenMitStartwert1->trigger();
        };
        look();
        QCOMPARE(shown.generator, TMazeGenerator::Kruskal);
        QCOMPARE(shown.seed, 2026U);
        QCOMPARE(std::pair(shown.maxRow, shown.maxCol), std::pair(12, 18));
        Grid(1, 1) = Grid(1, 1) == cellWall ? cellOpen : cellWall;
        look();
        QCOMPARE(std::pair(shown.maxRow, shown.maxCol), std::pair(12, 18));
        QVERIFY(shown.generator != TMazeGenerator::Kruskal || shown.seed != 2026U);
    }

    // A size outside its range is told as the seed's is and keeps "Erzeugen" off; it stays as
    // typed, also once the field has lost the focus, and nothing is made of another value.
    void aSizeOutsideItsRangeIsToldNeverReplaced_data() {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("cols");
        QTest::addColumn<QString>("problem");
        QTest::newRow("row 0") << "0"
                               << "60"
                               << "Die letzte Reihe ist eine ganze Zahl von 1 bis 500.";
        QTest::newRow("row 501") << "501"
                                 << "60"
                                 << "Die letzte Reihe ist eine ganze Zahl von 1 bis 500.";
        QTest::newRow("no row") << ""
                                << "60"
                                << "Die letzte Reihe ist eine ganze Zahl von 1 bis 500.";
        QTest::newRow("column x") << "40"
                                  << "x"
                                  << "Die letzte Spalte ist eine ganze Zahl von 1 bis 500.";
        QTest::newRow("column -3") << "40"
                                   << "-3"
                                   << "Die letzte Spalte ist eine ganze Zahl von 1 bis 500.";
    }
    void aSizeOutsideItsRangeIsToldNeverReplaced() {
        QFETCH(QString, rows);
        QFETCH(QString, cols);
        QFETCH(QString, problem);
        TMazeSeedDialog dialog(TMazeChoice{}, fForm.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.Rows->setFocus();
        dialog.Rows->setText(rows);
        dialog.Cols->setText(cols);
        dialog.Seed->setFocus(); // the size fields lose the focus
        QCOMPARE(dialog.Problem->text(), problem);
        QVERIFY(!dialog.OkButton->isEnabled());
        QCOMPARE(dialog.Rows->text(), rows);
        QCOMPARE(dialog.Cols->text(), cols);
        QVERIFY(!dialog.Choice().has_value());
        dialog.Rows->setText(QStringLiteral("40"));
        dialog.Cols->setText(QStringLiteral("60"));
        QCOMPARE(dialog.Problem->text(), QString());
        QVERIFY(dialog.OkButton->isEnabled());
    }

private:
    std::unique_ptr<TForm1> fForm;
};

QTEST_MAIN(PerfectMazeWindowTest)
#include "PerfectMazeWindowTest.moc"
