// Maze files on the real main window: loading all or nothing, safe saving, the stored example.
#include <memory>

#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "files/MazeText.h"
#include "platform/FileDialogs.h"
#include "platform/GermanTexts.h"
#include "platform/Guard.h"
#include "platform/MazeFile.h"
#include "platform/MessageBox.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/MainWindowSession.h"
#include "ui/Unit1.h"

using namespace gangflur;
using gangflur::testing::ReadAll;
using gangflur::testing::WriteAll;

// Drives load and save through the window's menu actions, with a scripted responder answering the
// file dialogs. Each test compares the board globals, the painted cells, the collected message
// texts and the window title with what they should be afterwards. The title tells whether a maze
// was taken in: it reads "Gangflur" after a successful load and still "Labyrinth" after a refused
// or cancelled one. The window is new for each test, but the scratch folder is shared, so files
// written by earlier tests are still there.
class MazeFileWindowTest : public QObject {
    Q_OBJECT

    // Every board cell as painted, "0" open, "1" wall, "2" visited, "3" dead end.
    QString Painted() const {
        // Both bounds are inclusive: with MaxRow 40 and MaxCol 60 this gives 41 lines of 61
        // digits. The line break after each row makes boards of different shape compare unequal
        // even where their digits agree.
        QString cells;
        for (int row = 0; row <= MaxRow; ++row) {
            for (int col = 0; col <= MaxCol; ++col) {
                cells += QChar('0' + int{fForm->Image1->PaintedState(row, col)});
            }
            cells += '\n';
        }
        return cells;
    }
    // The answer stays in force for later dialogs, open and save alike, until the next call
    // replaces it; nullopt stands for a cancelled dialog. Each request is also noted in fDialogs,
    // so a test can tell that a dialog was really asked for.
    void Answer(std::optional<QString> path) {
        SetFileDialogResponder([this, path](TFileDialogKind kind) {
            fDialogs << kind;
            return path;
        });
    }

private slots:
    // Runs once, before the first window is built; the expected button texts in
    // theDialogsSpeakGerman depend on it.
    void initTestCase() { QVERIFY(UseGermanQtTexts(*qApp)); }
    void init() {
        fDialogs.clear();
        fForm = testing::OpenMainWindow(fMessages);
        QVERIFY(fForm != nullptr);
        QVERIFY(fFolder.isValid());
    }
    void cleanup() { testing::CloseMainWindow(fForm); }

    void aSavedMazeLoadsBackCellForCell() {
        fForm->Beispiel21->trigger();
        const QString path = fFolder.filePath(QStringLiteral("beispiel.txt"));
        Answer(path);
        fForm->SpeichereGangflur1->trigger();
        QCOMPARE(fDialogs, QList<TFileDialogKind>{TFileDialogKind::Save});
        QCOMPARE(ReadAll(path), QByteArray::fromStdString(MazeText()));
        const QString saved = Painted();

        // One cell, the cell size and the width are all changed, so a load that left any of them
        // alone would fail the comparisons below. The same path then answers the open dialog.
        Grid(5, 5) = Grid(5, 5) == cellWall ? cellOpen : cellWall;
        FieldSize = 9;
        MaxCol = 20;
        fForm->LayoutAndDraw();
        fForm->LadeGangflur1->trigger();
        QVERIFY(fMessages.isEmpty());
        QCOMPARE(fForm->windowTitle(), QStringLiteral("Gangflur"));
        QCOMPARE(FieldSize, 16);
        QCOMPARE(MaxCol, 60);
        QCOMPARE(Painted(), saved);
        QCOMPARE(fForm->Image1->PaintedSize(40, 60), 16);
    }

    void aBrokenFileShowsItsMessageAndChangesNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // The second header line is the row count, and "4x" is not a number.
        QTest::newRow("bad row count") << QByteArray("16\r\n4x\r\n60\r\n")
                                       << QStringLiteral("'4x' ist kein gültiger Integerwert.");
        QTest::newRow("too few lines")
            << QByteArray("8\r\n80")
            << QStringLiteral("Der Index der Liste überschreitet das Maximum (2)");
        // 80 rows pass, so the refusal comes from the 999 columns, above the limit of 500.
        QTest::newRow("too large a board")
            << QByteArray("8\r\n80\r\n999\r\n")
            << QStringLiteral("Die Anzahl der Spalten 999 liegt nicht im Bereich 0 bis 500.");
    }
    void aBrokenFileShowsItsMessageAndChangesNothing() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        // Puts a known maze on the board first, so that a partly applied file would show in the
        // cells or in the sizes.
        fForm->Beispiel21->trigger();
        const QString before = Painted();
        const QString path = fFolder.filePath(QStringLiteral("kaputt.txt"));
        WriteAll(path, bytes);
        Answer(path);
        fForm->LadeGangflur1->trigger();
        QCOMPARE(fMessages, QStringList{message});
        QCOMPARE(fForm->windowTitle(), QStringLiteral("Labyrinth"));
        QCOMPARE(FieldSize, 16);
        QCOMPARE(MaxRow, 40);
        QCOMPARE(MaxCol, 60);
        QCOMPARE(Painted(), before);
    }

    void filesThatCannotBeReadAreReported() {
        const QString missing = fFolder.filePath(QStringLiteral("fehlt.txt"));
        // A folder exists but cannot be read as a file, and it must give the same message as a
        // missing name.
        for (const QString& path : {missing, fFolder.path()}) {
            fMessages.clear();
            Answer(path);
            fForm->LadeGangflur1->trigger();
            QCOMPARE(fMessages,
                     QStringList{QStringLiteral("Datei %1 kann nicht geöffnet werden.").arg(path)});
            QCOMPARE(fForm->windowTitle(), QStringLiteral("Labyrinth"));
        }
    }

    void endlessLinesEndQuickly() {
        // An endless row line of a valid header stops once the last row is as wide as the
        // board.
        const QString longLine = fFolder.filePath(QStringLiteral("lang.txt"));
        // Last row 0 and last column 3 make a board of one row with four cells, so four characters
        // of the 20 MB line are enough and the result is "1111".
        WriteAll(longLine, "5\r\n0\r\n3\r\n" + QByteArray(20 << 20, '1'));
        const TStagedMaze maze = ReadMazeFile(longLine);
        QCOMPARE(maze.rows, std::vector<std::string>{"1111"});

        // A header and then rows too long to reach the board's last row within the limit.
        const QString huge = fFolder.filePath(QStringLiteral("riesig.txt"));
        // Last row 1 means two rows are needed. The first alone is longer than the read limit, so
        // the second is never reached and the file is refused as too large.
        WriteAll(huge, "5\r\n1\r\n3\r\n" + QByteArray(MazeFileReadLimit + 10, '0') + "\r\n1");
        fMessages.clear();
        Answer(huge);
        fForm->LadeGangflur1->trigger();
        QCOMPARE(
            fMessages,
            QStringList{QStringLiteral("Die Datei %1 ist zu groß für ein Labyrinth.").arg(huge)});
    }

    void cancellingADialogDoesNothing() {
        Answer(std::nullopt);
        fForm->LadeGangflur1->trigger();
        fForm->SpeichereGangflur1->trigger();
        // Two entries show that both actions did ask, so the silence checked next comes from the
        // cancelling.
        QCOMPARE(fDialogs.size(), 2);
        QVERIFY(fMessages.isEmpty());
        QCOMPARE(fForm->windowTitle(), QStringLiteral("Labyrinth"));
    }

    void aSaveThatFailsReportsAndKeepsTheOldFile() {
        // Into a folder that does not exist.
        const QString nowhere = fFolder.filePath(QStringLiteral("fehlt/labyrinth.txt"));
        Answer(nowhere);
        fForm->SpeichereGangflur1->trigger();
        QCOMPARE(fMessages,
                 QStringList{QStringLiteral("Datei %1 kann nicht erstellt werden.").arg(nowhere)});

        // Part way: the file size limit cuts the write off, also for root.
        const QString path = fFolder.filePath(QStringLiteral("alt.txt"));
        const QByteArray old("26\r\n1\r\n1\r\n11\r\n00\r\n");
        WriteAll(path, old);
        fMessages.clear();
        Answer(path);
        {
            // The inner block confines the limit to the save, so it is gone before the file is
            // read back and compared.
            const testing::TFileSizeLimit limit(100);
            QVERIFY(limit.Set());
            fForm->SpeichereGangflur1->trigger();
        }
        QCOMPARE(fMessages,
                 QStringList{QStringLiteral("Datei %1 kann nicht erstellt werden.").arg(path)});
        QCOMPARE(ReadAll(path), old);
        // No half-written file is left behind beside it.
        QCOMPARE(QDir(fFolder.path()).entryList({"alt.txt*"}, QDir::Files), QStringList{"alt.txt"});
    }

    void beispiel20x30ShowsTheStoredExample() {
        fForm->Beispiel11->trigger();
        QCOMPARE(fForm->windowTitle(), QStringLiteral("Gangflur"));
        // Indices 0 to 30 and 0 to 20 give 31 by 21 cells of 26 pixels, plus 40 each way: 846 by
        // 586.
        QCOMPARE(fForm->ClientArea()->size(), QSize(31 * 26 + 40, 21 * 26 + 40));
        QCOMPARE(Painted().count('1'), 299);
        QCOMPARE(Ball->x(), 1);
    }

    void theDialogsSpeakGerman() {
        // Qt's own dialog, as the program shows it: no desktop dialog, German buttons.
        SetFileDialogResponder({});
        QString accept;
        QString reject;
        QString title;
        // Must be set up before the action is triggered: trigger() does not return while the modal
        // dialog is open, and the timer fires inside the dialog's own event loop.
        QTimer::singleShot(100, fForm.get(), [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            title = dialog->windowTitle();
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            QVERIFY(buttons != nullptr);
            accept = buttons->button(QDialogButtonBox::Open)->text();
            reject = buttons->button(QDialogButtonBox::Cancel)->text();
            // Ends the modal loop so that trigger() returns; it counts as a cancel, hence no
            // message.
            dialog->reject();
        });
        fForm->LadeGangflur1->trigger();
        QCOMPARE(title, QStringLiteral("Öffnen"));
        // Button texts can carry "&" to mark the shortcut letter, which is not part of the visible
        // word.
        QCOMPARE(accept.remove('&'), QStringLiteral("Öffnen"));
        QCOMPARE(reject.remove('&'), QStringLiteral("Abbrechen"));
        QVERIFY(fMessages.isEmpty());
    }

private:
    std::unique_ptr<TForm1> fForm;
    // Lives as long as the test object, so each test uses file names of its own.
    QTemporaryDir fFolder;
    // Handed to OpenMainWindow, which has the message texts collected here; a test that provokes
    // several in turn clears it in between.
    QStringList fMessages;
    QList<TFileDialogKind> fDialogs;
};

QTEST_MAIN(MazeFileWindowTest)
#include "MazeFileWindowTest.moc"
