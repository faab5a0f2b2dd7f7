// The RTF reader: small texts and the document each must give, malformed ones included.
#include <QTextDocument>
#include <QtTest>

#include "platform/RtfReader.h"
#include "support/DocumentDescription.h"

using namespace gangflur;
using gangflur::testing::Describe;

namespace {

// Feeds short RTF texts to ReadRtf and compares the QTextDocument it fills with a line of
// description for each paragraph. The table rows cover the control words, the scope of groups,
// what is skipped and how broken input ends; two more tests cover very deep nesting and reuse of a
// document. The tables here are shared by the rows that need named fonts or colours: font 0 is the
// default, and colour 1, the second entry, is red.
const char* const Tables = "{\\fonttbl{\\f0\\fnil MS Sans Serif;}{\\f1\\froman\\fcharset2 Symbol;}"
                           "{\\f3\\froman Times New Roman;}}"
                           "{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;}";

} // namespace

// A description starts with the alignment letter L, C, R or J; each run follows with its font,
// size in points, colour and b or i in brackets. The font name is empty where the text has no font
// table.
class RtfReaderTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheSubset_data() {
        QTest::addColumn<QString>("rtf");
        QTest::addColumn<QStringList>("document");
        // The outer group stays open here, so each row that uses it adds its text and the closing
        // brace.
        const QString head = QStringLiteral("{\\rtf1\\ansi\\deff0") + Tables;
        QTest::newRow("plain text")
            << "{\\rtf1 Hallo Welt}" << QStringList{"L|Hallo Welt[ 12 #000000]"};
        // A \par ends its paragraph and starts the next, so a text that closes with one yields an
        // empty last paragraph.
        QTest::newRow("paragraphs")
            << "{\\rtf1 eins\\par zwei\\par}"
            << QStringList{"L|eins[ 12 #000000]", "L|zwei[ 12 #000000]", "L|[ 12 #000000]"};
        QTest::newRow("alignment") << "{\\rtf1\\qc a\\par\\pard b\\par\\qr c\\par\\pard\\qj d}"
                                   << QStringList{"C|a[ 12 #000000]", "L|b[ 12 #000000]",
                                                  "R|c[ 12 #000000]", "J|d[ 12 #000000]"};
        // \fs counts half points: 48 gives 24 points and 16 gives 8.
        QTest::newRow("default font, \\f and \\fs")
            << head + "x\\f3\\fs48 y\\f1\\fs16 z}"
            << QStringList{"L|x[MS Sans Serif 12 #000000]y[Times New Roman 24 #000000]"
                           "z[Symbol 8 #000000]"};
        // One space after a control word belongs to the word; only the second one after \cf0 is
        // text.
        QTest::newRow("colours") << head + "\\cf1 rot\\cf0  schwarz}"
                                 << QStringList{"L|rot[MS Sans Serif 12 #ff0000]"
                                                " schwarz[MS Sans Serif 12 #000000]"};
        // \plain resets font, size and colour along with bold, back to font 0, 12 points and
        // black.
        QTest::newRow("bold and plain")
            << head + "\\f3\\fs32\\cf1\\b fett\\plain  normal\\b0 }"
            << QStringList{"L|fett[Times New Roman 16 #ff0000 b] normal[MS Sans Serif 12 #000000]"};
        QTest::newRow("groups keep their format")
            << "{\\rtf1 a{\\b\\i b}c}"
            << QStringList{"L|a[ 12 #000000]b[ 12 #000000 b i]c[ 12 #000000]"};
        QTest::newRow("escapes") << "{\\rtf1 \\{\\}\\\\ \\'fc\\'df\\'80\\~!}"
                                 << QStringList{
                                        QString::fromUtf8("L|{}\\ üß€\u00a0![ 12 #000000]")};
        QTest::newRow("unicode") << "{\\rtf1 \\u8364?\\uc0\\u228 x}"
                                 << QStringList{QString::fromUtf8("L|€äx[ 12 #000000]")};
        QTest::newRow("line and tab")
            << "{\\rtf1 a\\line b\\tab c}"
            << QStringList{QString::fromUtf8("L|a\u2028b\tc[ 12 #000000]")};
        QTest::newRow("line ends of the source are no text")
            << "{\\rtf1 ab\r\ncd\ne}" << QStringList{"L|abcde[ 12 #000000]"};
        QTest::newRow("unknown control words skipped")
            << "{\\rtf1\\viewkind4\\foo12 a\\bar-3 b\\sa200 c}"
            << QStringList{"L|abc[ 12 #000000]"};
        // The whole group goes, nested groups included, so neither x nor y appears.
        QTest::newRow("starred destinations skipped")
            << "{\\rtf1{\\*\\generator Riched20 10.0;}{\\*\\unknown{x}y}a}"
            << QStringList{"L|a[ 12 #000000]"};
        QTest::newRow("tables and pictures skipped")
            << "{\\rtf1{\\info{\\title Titel}}{\\stylesheet{\\s0 Normal;}}{\\pict 0a0b}a}"
            << QStringList{"L|a[ 12 #000000]"};
        // \pard resets the alignment and \plain the characters, so the second paragraph needs both
        // to return to the defaults.
        QTest::newRow("an empty paragraph keeps its font")
            << head + "\\f3\\fs48\\cf1\\qc\\par\\pard\\plain x}"
            << QStringList{"C|[Times New Roman 24 #ff0000]", "L|x[MS Sans Serif 12 #000000]"};
        // Malformed texts give what could be read.
        QTest::newRow("braces too many") << "{\\rtf1 a}}}b}" << QStringList{"L|ab[ 12 #000000]"};
        QTest::newRow("braces missing")
            << "{\\rtf1 a{\\b b" << QStringList{"L|a[ 12 #000000]b[ 12 #000000 b]"};
        QTest::newRow("cut-off escape") << "{\\rtf1 a\\'4" << QStringList{"L|a[ 12 #000000]"};
        // z is no hex digit, so only the backslash and the quote are dropped and both letters stay
        // as text.
        QTest::newRow("broken escape") << "{\\rtf1 a\\'zb}" << QStringList{"L|azb[ 12 #000000]"};
        QTest::newRow("backslash at the end") << "{\\rtf1 a\\" << QStringList{"L|a[ 12 #000000]"};
        QTest::newRow("unknown font and colour")
            << head + "\\f9\\cf7 a}" << QStringList{"L|a[MS Sans Serif 12 #000000]"};
        // The size is capped at 1500 points, and a negative colour index falls back to black.
        QTest::newRow("huge numbers")
            << "{\\rtf1\\fs99999999999999 a\\cf-5 b}" << QStringList{"L|ab[ 1500 #000000]"};
        QTest::newRow("no rtf at all") << "nur Text" << QStringList{"L|nur Text[ 12 #000000]"};
        QTest::newRow("empty") << "" << QStringList{"L|[ 12 #000000]"};
    }
    void readsTheSubset() {
        QFETCH(QString, rtf);
        QFETCH(QStringList, document);
        QTextDocument read;
        // The rows' RTF is plain ASCII, with other characters written as escapes, so Latin-1
        // passes it on byte for byte.
        ReadRtf(rtf.toLatin1().toStdString(), read);
        QCOMPARE(Describe(read), document);
    }

    void deepNestingStaysReadable() {
        // With 200000 open groups, a reader that called itself for each one would risk running out
        // of stack.
        const std::string rtf = "{\\rtf1 " + std::string(200000, '{') + "\\b tief" +
                                std::string(200000, '}') + " oben}";
        QTextDocument read;
        ReadRtf(rtf, read);
        QCOMPARE(read.toPlainText(), QStringLiteral("tief oben"));
    }

    void aNewTextReplacesTheOld() {
        QTextDocument read;
        ReadRtf("{\\rtf1 alt\\par alt}", read);
        ReadRtf("{\\rtf1 neu}", read);
        // The first text leaves two paragraphs; any of them surviving would show up in the plain
        // text.
        QCOMPARE(read.toPlainText(), QStringLiteral("neu"));
    }
};

// A QTextDocument with fonts needs a GUI application object, which this macro creates.
QTEST_MAIN(RtfReaderTest)
#include "RtfReaderTest.moc"
