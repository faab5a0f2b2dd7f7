// Message boxes show their whole text: long lines wrap at half the screen's width, inside a
// word where a word is longer than the line.
#include <QDialog>
#include <QLabel>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

#include "core/Errors.h"
#include "files/MazeText.h"
#include "platform/MessageBox.h"

using namespace gangflur;

namespace {

// A file name of 150 characters without a space, as a teacher's folders make one.
const QString LongName =
    QStringLiteral("/home/lehrerin/Schule/Informatik/Klasse-7b/Labyrinthe/"
                   "Tiefensuche-und-Breitensuche-im-Vergleich/Labyrinth-der-Gruppe-Blau-"
                   "zweiter-Versuch-ende.txt");

// The message of a maze file whose first line is far too long, as the reader makes it.
QString CutHeaderMessage() {
    TMazeTextReader reader;
    reader.Feed(std::string(2000, '7') + "\r\n");
    try {
        reader.Finish();
    } catch (const EGangflurError& error) {
        return QString::fromStdString(error.what());
    }
    return {};
}

int Widest(const QString& text, const QFont& font) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        widest = std::max(widest, QFontMetrics(font).horizontalAdvance(line));
    }
    return widest;
}

} // namespace

class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void wrappedForBox_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("end"); // what must be seen at the end of the last line
        QTest::newRow("a long file name")
            << QString::fromStdString(EFOpenError(LongName.toStdString()).what())
            << QStringLiteral("kann nicht geöffnet werden");
        QTest::newRow("a cut header line")
            << CutHeaderMessage() << QStringLiteral("…' ist kein gültiger Integerwert");
        QTest::newRow("words") << QStringLiteral("Es wurde automatisch aufgerufen: ").repeated(8)
                               << QStringLiteral("aufgerufen:");
    }
    void wrappedForBox() {
        QFETCH(QString, text);
        QFETCH(QString, end);
        const QFont font;
        const int width = 640;
        const QString shown = WrappedForBox(text, font, width);
        QVERIFY(shown.count(QLatin1Char('\n')) >= 1);
        QVERIFY2(Widest(shown, font) <= width, qPrintable(shown));
        QVERIFY2(shown.endsWith(end), qPrintable(shown));
        // Nothing is lost: only the line breaks (and the spaces they replace) are new.
        QString joined = shown;
        joined.remove(QLatin1Char('\n'));
        QString original = text;
        QCOMPARE(joined.remove(QLatin1Char(' ')), original.remove(QLatin1Char(' ')));
    }

    void linesThatFitStayWhole() {
        const QString text = QStringLiteral("Ziel erreicht\n\nHinweis: eine zweite Zeile");
        QCOMPARE(WrappedForBox(text, QFont(), 640), text);
    }

    // The real box: the end of the file name stands inside it, and it is no wider than half
    // the screen and its margins.
    void theBoxShowsTheEndOfALongFileName() {
        QString shownText;
        int labelWidth = 0;
        int boxWidth = 0;
        QTimer::singleShot(0, [&] {
            // Closed on every way out, so that a failed check ends the test instead of
            // leaving the box waiting.
            const auto closeBox = qScopeGuard([] {
                if (QWidget* front = QApplication::activeModalWidget()) {
                    front->close();
                }
            });
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            // The text's label, beside the stop icon's.
            for (const QLabel* label : box->findChildren<QLabel*>()) {
                if (!label->text().isEmpty()) {
                    shownText = label->text();
                    labelWidth = label->width();
                }
            }
            boxWidth = box->width();
        });
        ShowErrorBox(QString::fromStdString(EFOpenError(LongName.toStdString()).what()));
        QVERIFY(QString(shownText).remove(QLatin1Char('\n')).contains(LongName));
        QVERIFY(Widest(shownText, QFont()) <= labelWidth);
        QVERIFY(labelWidth <= 640);
        QVERIFY(boxWidth <= 640 + 120);
    }

    // A short message's box is as wide as its title needs beside the frame's buttons.
    void aShortMessageLeavesRoomForTheTitle() {
        int boxWidth = 0;
        QString title;
        QTimer::singleShot(0, [&] {
            const auto closeBox = qScopeGuard([] {
                if (QWidget* front = QApplication::activeModalWidget()) {
                    front->close();
                }
            });
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box != nullptr);
            boxWidth = box->width();
            title = box->windowTitle();
        });
        ShowMessageBox(QStringLiteral("Ziel erreicht"));
        QVERIFY(!title.isEmpty());
        QVERIFY2(boxWidth >= QFontMetrics(QApplication::font()).horizontalAdvance(title) + 140,
                 qPrintable(QString::number(boxWidth)));
    }
};

QTEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
