// The real file dialogs: German sizes and dates whatever the system's locale, columns shown
// whole, and the question before a save replaces a file.
#include <memory>

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
#include "ui/Unit1.h"

using namespace gangflur;
using gangflur::testing::ReadAll;
using gangflur::testing::WriteAll;

namespace {

// Runs `step` on the modal window in front once it is there: a dialog opened by the command
// that runs next.
void WhenModal(std::function<void(QWidget&)> step) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, step] {
        if (QWidget* front = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            step(*front);
        }
    });
    timer->start(20);
}

QPushButton* ButtonNamed(QWidget& box, const QString& text) {
    for (QPushButton* button : box.findChildren<QPushButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

} // namespace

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
    void cleanup() { testing::CloseMainWindow(fForm); }

    void sizesAndDatesAreGermanAndNoColumnIsCut() {
        const QString path = fFolder.filePath(QStringLiteral("labyrinth.txt"));
        WriteAll(path, QByteArray(1946, '0'));
        QFile file(path);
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
            const QModelIndex row = dialog.proxyModel()->mapFromSource(files->index(path));
            size = row.siblingAtColumn(1).data().toString();
            date = row.siblingAtColumn(3).data().toString();
            const QAbstractItemView* view = list;
            int total = 0;
            columnsWhole = true;
            for (int column = 0; column < list->header()->count(); ++column) {
                const int section = list->header()->sectionSize(column);
                total += section;
                if (column > 0) {
                    columnsWhole = columnsWhole && section >= view->sizeHintForColumn(column) &&
                                   section >= list->header()->sectionSizeHint(column);
                }
            }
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
        QTest::newRow("Ersetzen") << QStringLiteral("&Ersetzen") << true;
        QTest::newRow("Alt+E") << QStringLiteral("Alt+E") << true;
        QTest::newRow("Abbrechen") << QStringLiteral("Abbrechen") << false;
        QTest::newRow("Enter") << QStringLiteral("Enter") << false;
        QTest::newRow("Esc") << QStringLiteral("Esc") << false;
    }
    void savingOverAFileAsksFirst() {
        QFETCH(QString, answer);
        QFETCH(bool, replaced);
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
            WhenModal([&](QWidget& box) {
                question = box.findChild<QLabel*>()->text();
                if (answer == QLatin1String("Enter")) {
                    QTest::keyClick(&box, Qt::Key_Return);
                } else if (answer == QLatin1String("Esc")) {
                    QTest::keyClick(&box, Qt::Key_Escape);
                } else if (answer == QLatin1String("Alt+E")) {
                    QTest::keyClick(&box, Qt::Key_E, Qt::AltModifier);
                } else {
                    QVERIFY(ButtonNamed(box, answer) != nullptr);
                    ButtonNamed(box, answer)->click();
                }
            });
            QMetaObject::invokeMethod(&dialog, "accept");
            backInTheDialog = dialog.isVisible();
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
            asked = QApplication::activeModalWidget() != nullptr &&
                    QApplication::activeModalWidget() != &dialog;
        });
        fForm->SpeichereGangflur1->trigger();
        QVERIFY(!asked);
        QCOMPARE(ReadAll(path), QByteArray::fromStdString(MazeText()));
    }

private:
    std::unique_ptr<TForm1> fForm;
    QTemporaryDir fFolder;
};

QTEST_MAIN(FileDialogTest)
#include "FileDialogTest.moc"
