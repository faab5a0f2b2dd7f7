// Files as the program has them in a browser, on the real main window: the browser's chooser
// opens a maze, a save becomes a download (one for each file of a set), the name asked for in
// the program's own small dialog.
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

#include "files/MazeText.h"
#include "platform/BrowserFiles.h"
#include "platform/FileDialogs.h"
#include "platform/GermanTexts.h"
#include "support/MainWindowSession.h"
#include "support/Modal.h"
#include "ui/Unit1.h"
#include "ui/WorksheetDialog.h"

using namespace gangflur;

class BrowserFilesTest : public QObject {
    Q_OBJECT

    struct TDownload {
        QString name;
        QByteArray bytes;
    };

    void Choose(std::optional<std::pair<QString, QByteArray>> file) {
        SetBrowserChooser([file](QString& name, QByteArray& bytes) {
            if (!file) {
                return false;
            }
            name = file->first;
            bytes = file->second;
            return true;
        });
    }

private slots:
    void initTestCase() { QVERIFY(UseGermanQtTexts(*qApp)); }
    void init() {
        SetFilesThroughBrowser(true);
        fDownloads.clear();
        SetDownloadReceiver([this](const QString& name, const QByteArray& bytes) {
            fDownloads.push_back({name, bytes});
        });
        fForm = testing::OpenMainWindow(fMessages);
        QVERIFY(fForm != nullptr);
    }
    void cleanup() {
        testing::CloseMainWindow(fForm);
        SetFileDialogResponder({});
        SetDownloadReceiver({});
        SetBrowserChooser({});
        SetFilesThroughBrowser(false);
    }

    void aSavedMazeIsDownloadedUnderItsName() {
        fForm->Beispiel21->trigger();
        SetFileDialogResponder([](TFileDialogKind) { return std::optional(QString("mein.txt")); });
        fForm->SpeichereGangflur1->trigger();
        QCOMPARE(fMessages, QStringList());
        QCOMPARE(fDownloads.size(), std::size_t{1});
        QCOMPARE(fDownloads[0].name, QStringLiteral("mein.txt"));
        QCOMPARE(fDownloads[0].bytes, QByteArray::fromStdString(MazeText()));
        // Nothing stays behind in the page's memory.
        QVERIFY(QDir(DownloadFolder()).isEmpty());
    }

    // A class set of PNG pages: each sheet its own download, in the order of the numbers.
    void aClassSetIsOneDownloadForEachSheet() {
        SetFileDialogResponder(
            [](TFileDialogKind) { return std::optional(QString("klasse.png")); });
        testing::WhenModal([](QWidget& front) {
            auto& dialog = dynamic_cast<TWorksheetDialog&>(front);
            dialog.ClassSet->setChecked(true);
            dialog.Count->setValue(3);
            dialog.Rows->setValue(4);
            dialog.Cols->setValue(6);
            dialog.OkButton->click();
        });
        fForm->ArbeitsblattSpeichern1->trigger();
        QCOMPARE(fMessages, QStringList());
        QStringList names;
        for (const TDownload& download : fDownloads) {
            names << download.name;
            QVERIFY(download.bytes.startsWith("\x89PNG"));
        }
        QCOMPARE(names, (QStringList{"klasse-1.png", "klasse-2.png", "klasse-3.png"}));
    }

    // A page cannot print: "Drucken ..." saves the worksheet, as a PDF unless chosen otherwise,
    // under a name proposed.
    void printingInAPageDownloadsAPdf() {
        QString proposed;
        SetFileDialogResponderWithShownName([&proposed](TFileDialogKind, const QString& shown) {
            proposed = shown;
            return std::optional(QString("arbeitsblatt.pdf"));
        });
        QString purpose;
        testing::WhenModal([&purpose](QWidget& front) {
            auto& dialog = dynamic_cast<TWorksheetDialog&>(front);
            purpose = dialog.windowTitle();
            dialog.OkButton->click();
        });
        fForm->Drucken1->trigger();
        QCOMPARE(fMessages, QStringList());
        QCOMPARE(purpose, QStringLiteral("Arbeitsblatt speichern"));
        // The name the small dialog starts with: Enter alone downloads the sheet.
        QCOMPARE(proposed, QStringLiteral("Arbeitsblatt"));
        QCOMPARE(fDownloads.size(), std::size_t{1});
        QCOMPARE(fDownloads[0].name, QStringLiteral("arbeitsblatt.pdf"));
        QVERIFY(fDownloads[0].bytes.startsWith("%PDF"));
    }

    // What the browser's chooser gives is opened as a file of that name would be: a maze
    // loads, a broken file says why and changes nothing, a cancelled chooser does nothing; a
    // name that looks like a path stays a name in the page's memory.
    void theChoosersFileOpensAsAFileWould_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("maxCol");
        const QByteArray maze("16\r\n2\r\n3\r\n0101\r\n0100\r\n0110\r\n");
        QTest::newRow("Labyrinth") << "klein.txt" << maze << false << QString() << 3;
        QTest::newRow("Name mit Pfad")
            << "../gangflur-entkommen.txt" << maze << false << QString() << 3;
        QTest::newRow("kaputt") << "kaputt.txt" << QByteArray("8\r\n80\r\n999\r\n") << false
                                << "Die Anzahl der Spalten 999 liegt nicht im Bereich 0 bis 500."
                                << 60;
        QTest::newRow("abgebrochen") << QString() << QByteArray() << true << QString() << 60;
    }
    void theChoosersFileOpensAsAFileWould() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, cancelled);
        QFETCH(QString, message);
        QFETCH(int, maxCol);
        fForm->Beispiel21->trigger();
        if (cancelled) {
            Choose(std::nullopt);
        } else {
            Choose(std::pair{name, bytes});
        }
        fForm->LadeGangflur1->trigger();
        QCOMPARE(fMessages, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(MaxCol, maxCol);
        if (maxCol == 3) {
            QCOMPARE(QString::fromStdString(MazeText()), QString::fromLatin1(bytes));
        }
        QVERIFY(!QFile::exists(QDir::tempPath() + QStringLiteral("/gangflur-entkommen.txt")));
    }

    // The save's own dialog: the name, the type chosen from the list gives the extension, an
    // empty name is refused with a word and the dialog stays.
    void theDownloadDialogAsksForNameAndType() {
        TFileDialogOptions options;
        options.filters = {QStringLiteral("PDF (*.pdf)"), QStringLiteral("PNG (*.png)")};
        options.suffixFromFilter = true;
        options.proposedName = QStringLiteral("blatt");
        int asked = 0;
        testing::WhenModal([&](QWidget& front) {
            ++asked;
            auto* name = front.findChild<QLineEdit*>();
            QCOMPARE(name->text(), QStringLiteral("blatt"));
            name->clear();
            testing::ButtonNamed(front, QStringLiteral("&Herunterladen"))->click();
            QVERIFY(front.isVisible());
            name->setText(QStringLiteral("blatt"));
            front.findChild<QComboBox*>()->setCurrentIndex(1);
            testing::ButtonNamed(front, QStringLiteral("&Herunterladen"))->click();
        });
        const std::optional<QString> path =
            AskFileName(fForm.get(), TFileDialogKind::Save, options);
        QCOMPARE(asked, 1);
        QCOMPARE(fMessages, QStringList{QStringLiteral("Bitte einen Dateinamen eingeben.")});
        QVERIFY(path.has_value());
        QCOMPARE(QFileInfo(*path).fileName(), QStringLiteral("blatt.png"));
        QCOMPARE(QFileInfo(*path).absolutePath(), QFileInfo(DownloadFolder()).absoluteFilePath());
    }

private:
    std::unique_ptr<TForm1> fForm;
    QStringList fMessages;
    std::vector<TDownload> fDownloads;
};

QTEST_MAIN(BrowserFilesTest)
#include "BrowserFilesTest.moc"
