// The real file dialogs: German sizes and dates whatever the system's locale, columns shown
// whole, and the question before a save replaces a file.
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractFileIconProvider>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include "files/MazeText.h"
#include "platform/FileDialogs.h"
#include "platform/GermanTexts.h"
#include "platform/Guard.h"
#include "platform/MessageBox.h"
#include "support/FileBytes.h"
#include "support/MainWindowSession.h"
#include "support/Modal.h"
#include "ui/Unit1.h"

using namespace gangflur;
using gangflur::testing::ButtonNamed;
using gangflur::testing::ReadAll;
using gangflur::testing::WhenModal;
using gangflur::testing::WriteAll;

// Drives the form's open and save actions through their real modal dialogs and checks what the
// dialogs show and what ends up on disk. Each test first hands WhenModal a callback, then triggers
// the action; the callback works the dialog from inside and has to close it so that the trigger
// returns. Results travel out through locals captured by reference and are compared only after
// that. The form is new for each test function and each data row, while the temporary folder is
// shared by the whole run.
class FileDialogTest : public QObject {
    Q_OBJECT

private slots:
    // The test runs in an English locale (see CMakeLists.txt): whatever it says, the dialogs
    // write German.
    void initTestCase() { QVERIFY(UseGermanQtTexts(*qApp)); }
    void init() {
        fForm = testing::OpenMainWindow();
        QVERIFY(fForm != nullptr);
        QVERIFY(fFolder.isValid());
    }
    // QtTest calls this after each test function and each data row, also after a failed one, so
    // the next init() starts without the old form.
    void cleanup() { testing::CloseMainWindow(fForm); }

    // The expected texts follow from the file made here: 1946 / 1024 is 1.90, shown as "1,9 KiB"
    // with a German comma, and the time set below becomes "16.12.26 14:03".
    void sizesAndDatesAreGermanAndNoColumnIsCut() {
        const QString path = fFolder.filePath(QStringLiteral("labyrinth.txt"));
        WriteAll(path, QByteArray(1946, '0'));
        QFile file(path);
        // setFileTime works only on an open file, so the file is opened again after its content is
        // written.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime(QDate(2026, 12, 16), QTime(14, 3)),
                                 QFileDevice::FileModificationTime));
        file.close();

        QString size;
        QString date;
        bool columnsWhole = false;
        WhenModal([&](QWidget& front) {
            auto& dialog = dynamic_cast<QFileDialog&>(front);
            dialog.setDirectory(fFolder.path());
            auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
            auto* files = dialog.findChild<QFileSystemModel*>();
            QVERIFY(list != nullptr && files != nullptr);
            // Once the folder is read and its file listed.
            QTRY_VERIFY(dialog.proxyModel()->rowCount(list->rootIndex()) > 0);
            QTest::qWait(50);
            // The view shows the proxy model, not the file system model, so the file's index has
            // to be mapped before its cells are read. Column 1 holds the size, 2 the type and 3
            // the date.
            const QModelIndex row = dialog.proxyModel()->mapFromSource(files->index(path));
            size = row.siblingAtColumn(1).data().toString();
            date = row.siblingAtColumn(3).data().toString();
            // sizeHintForColumn is public in QAbstractItemView but protected in QTreeView, hence
            // the pointer to the base class.
            const QAbstractItemView* view = list;
            int total = 0;
            columnsWhole = true;
            for (int column = 0; column < list->header()->count(); ++column) {
                const int section = list->header()->sectionSize(column);
                total += section;
                // The name column is left out of the check against its contents, but its width
                // still counts in the total.
                if (column > 0) {
                    columnsWhole = columnsWhole && section >= view->sizeHintForColumn(column) &&
                                   section >= list->header()->sectionSizeHint(column);
                }
            }
            // Columns wide enough for their texts are not enough: together they must also fit the
            // viewport, or the last ones could be seen only by scrolling sideways.
            columnsWhole = columnsWhole && total <= list->viewport()->width();
            dialog.reject();
        });
        fForm->LadeGangflur1->trigger();
        QCOMPARE(size, QStringLiteral("1,9 KiB"));
        QCOMPARE(date, QStringLiteral("16.12.26 14:03"));
        QVERIFY(columnsWhole);
    }

    // A save onto a file that exists asks first; what "Abbrechen" leaves is the file as it was
    // and the dialog, open.
    void savingOverAFileAsksFirst_data() {
        QTest::addColumn<QString>("answer"); // a button's text, or a key
        QTest::addColumn<bool>("replaced");
        // The "&" belongs to the button's text and makes Alt+E its shortcut, which the next row
        // presses.
        QTest::newRow("Ersetzen") << QStringLiteral("&Ersetzen") << true;
        QTest::newRow("Alt+E") << QStringLiteral("Alt+E") << true;
        QTest::newRow("Abbrechen") << QStringLiteral("Abbrechen") << false;
        // Enter must keep the file: a key pressed out of habit does not replace anything.
        QTest::newRow("Enter") << QStringLiteral("Enter") << false;
        QTest::newRow("Esc") << QStringLiteral("Esc") << false;
    }
    void savingOverAFileAsksFirst() {
        QFETCH(QString, answer);
        QFETCH(bool, replaced);
        // Written anew for every row, because a row that replaces the file leaves the maze's text
        // in it.
        const QString path = fFolder.filePath(QStringLiteral("bild.png"));
        const QByteArray old("\x89PNG\r\n\x1a\n kein Labyrinth");
        WriteAll(path, old);
        fForm->Beispiel21->trigger();

        QString question;
        bool backInTheDialog = false;
        WhenModal([&](QWidget& front) {
            auto& dialog = dynamic_cast<QFileDialog&>(front);
            dialog.setDirectory(fFolder.path());
            dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText("bild.png");
            // Set up before accept is called, since accept does not return until the question it
            // raises has been answered.
            WhenModal([&](QWidget& box) {
                question = box.findChild<QLabel*>()->text();
                if (answer == QLatin1String("Enter")) {
                    QTest::keyClick(&box, Qt::Key_Return);
                } else if (answer == QLatin1String("Esc")) {
                    QTest::keyClick(&box, Qt::Key_Escape);
                } else if (answer == QLatin1String("Alt+E")) {
                    QTest::keyClick(&box, Qt::Key_E, Qt::AltModifier);
                } else {
                    // A missing button fails the check here instead of being clicked through a
                    // null pointer.
                    QVERIFY(ButtonNamed(box, answer) != nullptr);
                    ButtonNamed(box, answer)->click();
                }
            });
            // accept is protected in QFileDialog, so it is called by name through the meta-object.
            // On the same thread the call is direct, and the next line sees the state after the
            // answer.
            QMetaObject::invokeMethod(&dialog, "accept");
            backInTheDialog = dialog.isVisible();
            // After a refused replacement the dialog is still running; without this reject the
            // trigger below would not return.
            if (backInTheDialog) {
                dialog.reject();
            }
        });
        fForm->SpeichereGangflur1->trigger();
        QCOMPARE(question,
                 QStringLiteral("Die Datei „bild.png“ gibt es schon. Soll sie ersetzt werden?"));
        QCOMPARE(backInTheDialog, !replaced);
        QCOMPARE(ReadAll(path), replaced ? QByteArray::fromStdString(MazeText()) : old);
    }

    void aNewFileIsSavedWithoutAQuestion() {
        const QString path = fFolder.filePath(QStringLiteral("neu.txt"));
        bool asked = false;
        WhenModal([&](QWidget& front) {
            auto& dialog = dynamic_cast<QFileDialog&>(front);
            dialog.setDirectory(fFolder.path());
            dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText("neu.txt");
            QMetaObject::invokeMethod(&dialog, "accept");
            // No modal widget (the dialog has closed) and the dialog itself both count as not
            // asked; only another modal window does.
            asked = QApplication::activeModalWidget() != nullptr &&
                    QApplication::activeModalWidget() != &dialog;
        });
        fForm->SpeichereGangflur1->trigger();
        QVERIFY(!asked);
        QCOMPARE(ReadAll(path), QByteArray::fromStdString(MazeText()));
    }

    // The folder's list tells a file's type by its name alone: no file is opened to show it,
    // so that one that never answers (/proc/kmsg, for root) holds nothing up. A picture without
    // an extension is a file like any other.
    void theListShowsFilesByTheirNamesAlone() {
        // A folder of its own, because the row count below is exact and fFolder keeps the files of
        // other tests.
        const QTemporaryDir folder;
        WriteAll(folder.filePath(QStringLiteral("bild")), "\x89PNG\r\n\x1a\n ein Bild");
        WriteAll(folder.filePath(QStringLiteral("labyrinth.txt")), "16\r\n0\r\n0\r\n0\r\n");
        QCOMPARE(
            ::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("rohr"))).constData(), 0600),
            0);
        QStringList types;
        QString kernelMessages;
        WhenModal([&](QWidget& front) {
            auto& dialog = dynamic_cast<QFileDialog&>(front);
            // A failed check returns from the callback at once; the guard closes the dialog on
            // that way out too.
            const auto closed = qScopeGuard([&] { dialog.reject(); });
            dialog.setDirectory(folder.path());
            auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
            auto* files = dialog.findChild<QFileSystemModel*>();
            QVERIFY(list != nullptr && files != nullptr);
            // Three entries were made, but only the two regular files are listed.
            QTRY_COMPARE(dialog.proxyModel()->rowCount(list->rootIndex()), 2);
            for (const char* name : {"bild", "labyrinth.txt"}) {
                const QModelIndex row = dialog.proxyModel()->mapFromSource(
                    files->index(folder.filePath(QLatin1String(name))));
                // The model gathers file details in the background, so the type can arrive later
                // than the row.
                QTRY_VERIFY(!row.siblingAtColumn(2).data().toString().isEmpty());
                types << row.siblingAtColumn(2).data().toString();
            }
            // A pipe, which the list leaves out, would hold up whoever reads it.
            types << dialog.iconProvider()->type(
                QFileInfo(folder.filePath(QStringLiteral("rohr"))));
            if (::access("/proc/kmsg", R_OK) == 0) {
                kernelMessages =
                    dialog.iconProvider()->type(QFileInfo(QStringLiteral("/proc/kmsg")));
            }
        });
        fForm->LadeGangflur1->trigger();
        // Checked before the indexing below, as a callback that ended early leaves fewer entries.
        QCOMPARE(types.size(), 3);
        QCOMPARE(types[0], QStringLiteral("Datei"));
        // Only the extension can set this file apart; the exact wording of its type is left open.
        QVERIFY2(types[1] != QStringLiteral("Datei"), qPrintable(types[1]));
        QCOMPARE(types[2], QStringLiteral("Datei"));
        if (::access("/proc/kmsg", R_OK) == 0) {
            QCOMPARE(kernelMessages, QStringLiteral("Datei"));
        }
    }

    // The dialogs keep no history: Qt's own file dialog writes its recent folders into the
    // user's configuration whenever one closes, unless told to keep them nowhere.
    void theDialogsKeepNoHistoryOnDisk() {
        const QTemporaryDir configuration;
        // Set before the dialog opens, so that whatever is written on closing lands in this empty
        // folder.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration.path()));
        KeepNoToolkitSettings();
        WhenModal([&](QWidget& front) {
            auto& dialog = dynamic_cast<QFileDialog&>(front);
            dialog.setDirectory(fFolder.path());
            dialog.reject();
        });
        fForm->LadeGangflur1->trigger();
        // Hidden entries count as well, while "." and ".." are left out, as they would keep the
        // list from ever being empty.
        const QStringList written =
            QDir(configuration.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QCOMPARE(written, QStringList());
        qunsetenv("XDG_CONFIG_HOME");
    }

private:
    std::unique_ptr<TForm1> fForm;
    // Lives as long as the test object, so files stay from one test to the next, and the tests
    // that save each use a file name of their own.
    QTemporaryDir fFolder;
};

QTEST_MAIN(FileDialogTest)
#include "FileDialogTest.moc"
