// The text window: the help page item by item, the about page, and the window's behaviour.
#include <memory>

#include <QAction>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

#include "platform/MessageBox.h"
#include "platform/RtfReader.h"
#include "support/DocumentDescription.h"
#include "support/MainWindowSession.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

using namespace gangflur;
using gangflur::testing::Describe;

namespace {

// Drives the program's text window through the main window's menu actions and compares what its
// editor then holds, paragraph by paragraph, with expected lists. Every test gets a main window of
// its own, opened before it and closed after it. The expected help page is built once in front of
// the class, without its ending, which each test adds to suit what happened before the page was
// shown. A paragraph reads as its alignment, a bar, and runs of text each followed by its format
// in brackets, so a changed size or colour fails as surely as a changed word. Two tests leave the
// window aside and read the about page's RTF into a document of their own.
QString Times(int points, bool red = false) {
    // Times(24, true) gives "[Times New Roman 24 #ff0000]". A bold run carries a further " b"
    // before the bracket, which this never adds, so bold formats are written out where they are
    // expected.
    return QStringLiteral("[Times New Roman %1 %2]").arg(points).arg(red ? "#ff0000" : "#000000");
}

QString Spaces(int count) {
    // Leading blanks are part of the compared text: one more or less in the page's indentation
    // fails the test.
    return QString(count, ' ');
}

// The help page as it must read, paragraph by paragraph, up to its small print.
QStringList HelpPageItems() {
    // An entry of just "L|" and this format is an empty paragraph: it has no text, yet its format
    // is still compared.
    const QString text12 = Times(12);
    QStringList items = {
        "C|Hinweis" + Times(24, true),
        "L|Gangflur als Gehirntraining:" + Times(24) + " " + text12,
        "L|" + Spaces(9) + Times(8),
        "L|1. Schritt: Verwende Menü \"Datei|Neu von Hand\"." + text12,
        "L|2. Schritt: Versuche mit den Cursortasten den Weg durch Labyrinth bis zum Ziel rechts "
        "unten zu finden." +
            text12,
        "L|" + text12,
        "L|Hinweis: Die Größe des Labyrinths kannst Du mit Menu \"Erzeuge Labyrinth| Beispiel ..\" "
        "bestimmen" +
            text12,
        "L|" + Spaces(14) + "oder (ganz beliebig) mit Menü \"Einstellungen|weitere Einstellungen." +
            text12,
        "L|" + text12,
        "L|" + text12,
        "L|Gangflur zum Entdecken der Computerstrategie:" + Times(24),
        "L|" + text12,
        "L|1. Schritt: Zeichne Labyrinth durch Anklicken der Felder" + text12,
        "L|" + Spaces(15) + "oder verwende Menü \"Erzeuge Labyrinth\" und verändere es" + text12,
        "L|" + Spaces(15) + "oder lade mit Menü \"Datei\" ein schon gezeichnetes Labyrinth." +
            text12,
        "L|" + text12,
        "L|2. Schritt: Speichere Dein Labyrinth ab, damit Du es später wieder verwenden kannst." +
            text12,
        "L|" + text12,
        "L|3. Schritt: Stelle die Geschwindigkeit mit Menü \"Einstellungen\" ein." + text12,
        "L|" + text12,
        "L|4. Schritt: Menü \"Start\"" + text12,
        "L|" + Spaces(16) +
            "Normal: \"Suche n\". Dann sucht der Computer einen geeigneten Weg, falls möglich." +
            text12,
        "L|" + Spaces(46) + "Suche 1: zunächst nach rechts, dann nach unten u.s.w." + text12,
        "L|" + Spaces(46) + "Suche 2: zunächst nach rechts, dann nach oben u.s.w." + text12,
        "L|" + Spaces(46) + "..." + text12,
        "L|" + Spaces(46) + "Suche 8:" + text12,
        "L|" + text12,
        "L|" + Spaces(16) +
            "Oder \"Welches Ziel ist erreichbar\". Dann markiert der Computer alle Felder, die "
            "erreichbar sind." +
            text12,
        "L|" + text12,
        "L|" + text12,
        "C|Viel Spaß mit dem Gangflur!" + Times(24, true),
        "C|" + Times(24, true),
    };
    return items;
}

} // namespace

// Qt Test runs the private slots as tests, apart from names it reserves such as init and cleanup.
// A helper like Shown therefore has to stay outside that section.
class TextWindowTest : public QObject {
    Q_OBJECT

    QStringList Shown() const { return Describe(*fForm->Form2->RichEdit1->document()); }

private slots:
    void init() {
        fForm = testing::OpenMainWindow(fMessages);
        // When a check in init fails, Qt Test leaves out the test itself, so the tests can use
        // fForm without asking again whether it is there.
        QVERIFY(fForm != nullptr);
    }
    // Runs after a failed check too, since QVERIFY and QCOMPARE merely return from the test
    // function; no test has to close the window itself.
    void cleanup() { testing::CloseMainWindow(fForm); }

    void theHelpPageBeforeTheFirstRandomLabyrinth() {
        fForm->Hinweis->trigger();
        QStringList expected = HelpPageItems();
        // With no random labyrinth made yet, an empty paragraph at 10 point stands where the small
        // print would be. An empty one in bold Courier New closes the page in either case.
        expected << "L|" + Times(10) << "L|[Courier New 12 #000000 b]";
        QCOMPARE(Shown(), expected);
        // Trimming is needed because the empty paragraphs after the closing words come out as line
        // breaks in the plain text.
        QVERIFY(fForm->Form2->RichEdit1->toPlainText().trimmed().endsWith(
            QStringLiteral("Viel Spaß mit dem Gangflur!")));
    }

    void theHelpPageEndsWithTheLastRandomLabyrinthInSmallPrint() {
        // Set before the actions below, so that the small print can be compared with a fixed text.
        // The number shown there is not this one.
        SeedValue = 123456789;
        fForm->ZuflligeVerteilung1->trigger();
        fForm->Beispiel21->trigger();
        fForm->Beispiel41->trigger();
        fForm->Hinweis->trigger();
        QStringList expected = HelpPageItems();
        // One paragraph at 8 point takes the place of the empty one at 10 point; the rest of the
        // page is unchanged.
        expected << "L|2079828893 17" + Times(8) << "L|[Courier New 12 #000000 b]";
        QCOMPARE(Shown(), expected);
    }

    void theAboutPageReplacesTheHelpPage() {
        // The help page is shown first so that anything left of it would be found in the about
        // page.
        fForm->Hinweis->trigger();
        fForm->Hinweis1->trigger();
        const QStringList about = Shown();
        QVERIFY(!about.join('\n').contains(QStringLiteral("Gehirntraining")));
        QCOMPARE(about.first(), "C|Über Gangflur[Times New Roman 16 #ff0000 b]");
        // One red heading; Times New Roman at 10 to 16 point throughout.
        QCOMPARE(about.join('\n').count(QStringLiteral("#ff0000")), 1);
        const QString plain = fForm->Form2->RichEdit1->toPlainText();
        // A rough lower bound that catches a page cut short; the words looked for below check its
        // content.
        QVERIFY(plain.size() > 3000);
        for (const QString& needle :
             {QStringLiteral("kostenlos"), QStringLiteral("GNU General Public License"),
              QStringLiteral("in der Schule"), QStringLiteral("Suche 8"),
              QStringLiteral("Dateiformat")}) {
            QVERIFY2(plain.contains(needle), qPrintable(needle));
        }
        // A build given no address for feedback says nothing of where feedback goes, and no
        // placeholder reaches the page.
        QVERIFY(!plain.contains(QStringLiteral("Rückmeldung")));
        QVERIFY(!plain.contains(QLatin1Char('<')));
        // Goes through the runs of text in each paragraph. An empty paragraph has none, so its
        // format is not looked at here.
        for (QTextBlock block = fForm->Form2->RichEdit1->document()->begin(); block.isValid();
             block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                // The whole list of families is compared, so a second, fallback family would fail
                // as well.
                QCOMPARE(format.fontFamilies().toStringList(), QStringList{"Times New Roman"});
                QVERIFY(format.fontPointSize() >= 10 && format.fontPointSize() <= 16);
            }
        }
    }

    // The guide: one red title, its sections in bold, every character as written (no escape
    // left over), and the help page shown after it exactly as before.
    void theGuideReplacesThePageAndLeavesTheHelpPageAsItWas() {
        fForm->SuchlaborHilfe1->trigger();
        const QStringList guide = Shown();
        QCOMPARE(guide.first(), "C|Suchlabor, Irrgärten und Arbeitsblätter" + Times(24, true));
        QCOMPARE(guide.join('\n').count(QStringLiteral("#ff0000")), 1);
        for (const QString& heading :
             {QStringLiteral("Das Suchlabor"), QStringLiteral("Die Tasten im Labor"),
              QStringLiteral("Die Farben"), QStringLiteral("Vorhersage und Vergleich"),
              QStringLiteral("Irrgärten"), QStringLiteral("Arbeitsblätter"),
              QStringLiteral("Ohne Fenster")}) {
            // On a list, contains asks for an equal entry: heading, alignment and format must all
            // match, and nothing else may stand in the paragraph. On the plain text below it
            // merely looks for a part.
            QVERIFY2(guide.contains("L|" + heading + "[Times New Roman 16 #000000 b]"),
                     qPrintable(heading));
        }
        QVERIFY(guide.contains("L|gangflur --compare --output vergleich.csv labyrinth.txt"
                               "[Courier New 10 #000000]"));
        const QString plain = fForm->Form2->RichEdit1->toPlainText();
        QVERIFY(plain.contains(QStringLiteral("Strg++, Strg+−, Strg+0: größere Schrift")));
        // A question mark could stand for a character lost in conversion, a backslash for a
        // leftover escape. The guide's own text must therefore use neither, or this check fails on
        // correct text.
        QVERIFY(!plain.contains(QLatin1Char('?')) && !plain.contains(QLatin1Char('\\')));
        fForm->Hinweis->trigger();
        QStringList expected = HelpPageItems();
        // The ending is the one without small print, as this test makes no random labyrinth
        // either.
        expected << "L|" + Times(10) << "L|[Courier New 12 #000000 b]";
        QCOMPARE(Shown(), expected);
    }

    void theAboutPageNamesWhereFeedbackGoesWhenThereIsAnAddress() {
        QTextDocument page;
        // Braces open and close groups in RTF. The address contains a pair so that it arrives
        // whole only if they are escaped when written and restored when read.
        ReadRtf(AboutPageRtf("https://schule.example.org/gangflur{neu}"), page);
        const QStringList paragraphs = Describe(page);
        const auto line = std::find_if(paragraphs.begin(), paragraphs.end(), [](const QString& p) {
            return p.contains(QStringLiteral("Rückmeldungen an:"));
        });
        QVERIFY(line != paragraphs.end());
        // Compared by its start, since the description goes on with the format after the text.
        QVERIFY(line->startsWith(QStringLiteral("C|Rückmeldungen an: "
                                                "https://schule.example.org/gangflur{neu}")));
        // The licence stands centred under the heading, as the notice before it did.
        const auto licence =
            std::find_if(paragraphs.begin(), paragraphs.end(), [](const QString& p) {
                return p.contains(QStringLiteral("GNU General Public License"));
            });
        // The test for the end comes first, so a page without the licence fails here instead of
        // reading past the list.
        QVERIFY(licence != paragraphs.end() && licence->startsWith(QStringLiteral("C|")));
    }

    void theAboutPageCountsTheStepsAsTheProgramDoes() {
        // The step count adds up over searches until a maze is generated anew: a fair
        // comparison chooses the example again before each search.
        QTextDocument page;
        // The empty argument stands for having no address; the text about counting steps must be
        // there without one.
        ReadRtf(AboutPageRtf({}), page);
        const QString plain = page.toPlainText();
        QVERIFY(plain.contains(QStringLiteral("bis ein Labyrinth neu erzeugt wird")));
        QVERIFY(plain.contains(QStringLiteral("vor jeder Suche das Beispiel neu")));
    }

    void theWindowIsMadeHiddenAndShownBeside() {
        TForm2* form2 = fForm->Form2;
        QVERIFY(!form2->isVisible());
        QVERIFY(form2->isWindow());
        fForm->Hinweis->trigger();
        QVERIFY(form2->isVisible());
        // Not being modal keeps the main window usable beside it, which the change of active
        // window further down depends on.
        QVERIFY(!form2->isModal());
        QCOMPARE(form2->size(), QSize(817, 619));
        QVERIFY(!form2->RichEdit1->isReadOnly());
        QCOMPARE(form2->RichEdit1->lineWrapMode(), QTextEdit::WidgetWidth);
        QCOMPARE(form2->RichEdit1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(form2->RichEdit1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // Windows become active only once the window system has answered, so this waits instead of
        // checking at once.
        QTRY_VERIFY(form2->isActiveWindow());
        // Typed text is kept only until the next page.
        QTest::keyClicks(form2->RichEdit1, QStringLiteral("xyz"));
        QVERIFY(form2->RichEdit1->toPlainText().contains(QStringLiteral("xyz")));
        fForm->Hinweis->trigger();
        QVERIFY(!form2->RichEdit1->toPlainText().contains(QStringLiteral("xyz")));
        // A later showing comes to the front again without moving the window.
        const QPoint placed = form2->pos();
        // The main window is brought forward first; otherwise the text window would still be
        // active and the next check would prove nothing.
        fForm->activateWindow();
        QTRY_VERIFY(fForm->isActiveWindow());
        fForm->Hinweis1->trigger();
        QTRY_VERIFY(form2->isActiveWindow());
        QCOMPARE(form2->pos(), placed);
    }

    void f3AndF4WorkWhileTheTextWindowIsActive() {
        fForm->Form3->SpinEdit6->SetValue(30);
        fForm->Hinweis->trigger();
        QTRY_VERIFY(fForm->Form2->isActiveWindow());
        // Both spies are in place before the keys are pressed, as a spy counts only signals sent
        // after it was made.
        QSignalSpy manual(fForm->NeuvonHand1, &QAction::triggered);
        QSignalSpy automatic(fForm->Neu1, &QAction::triggered);
        fForm->VielZuSchnell1->trigger();
        // Keys for the text window are not the ball's.
        QTest::keyClick(fForm->Form2->RichEdit1, Qt::Key_Right);
        // The cell in the corner must still be open after the arrow key, which went to the editor.
        QCOMPARE(Grid(0, 0), cellOpen);
        QTest::keyClick(fForm->Form2->RichEdit1, Qt::Key_F3);
        QTest::keyClick(fForm->Form2->RichEdit1, Qt::Key_F4);
        // Exactly one each: a key handled by both windows would count twice. The counts do not
        // tell which key started which action.
        QCOMPARE(manual.count(), 1);
        QCOMPARE(automatic.count(), 1);
        QCOMPARE(fMessages.size(), 3); // both notices, then the search's result
    }

private:
    std::unique_ptr<TForm1> fForm;
    // Filled while the window runs, through what init handed over. Declared after fForm, it is
    // destroyed before it, so the window has to be closed in cleanup.
    QStringList fMessages;
};

// Supplies main with the application object that widgets need. The include after it brings in the
// code moc generates for a Q_OBJECT class defined in a source file.
QTEST_MAIN(TextWindowTest)
#include "TextWindowTest.moc"
