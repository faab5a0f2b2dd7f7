// The text window TForm2 with its pages: the help page, the about page and the guide.
#include "ui/Unit2.h"

#include <QVBoxLayout>

#include "core/State.h"
#include "platform/RtfReader.h"
#include "platform/Screen.h"

namespace gangflur {

namespace {

// The help page up to the small print at its end. The fonts: f0 the default, f2 Courier New,
// f3 and f4 Times New Roman; the colours: cf0 black, cf1 red. Leading spaces are text.
constexpr std::string_view HelpPageStart = R"rtf({\rtf1\ansi\ansicpg1252\deff0\deflang1031
{\fonttbl{\f0\fswiss MS Sans Serif;}{\f1\froman\fcharset2 Symbol;}{\f2\fmodern Courier New;}
{\f3\froman Times New Roman;}{\f4\froman Times New Roman;}}
{\colortbl\red0\green0\blue0;\red255\green0\blue0;}
\viewkind4\uc1\pard\qc\plain\f3\fs48\cf1 Hinweis\par
\pard\plain\f3\fs48 Gangflur als Gehirntraining:\plain\f3\fs24  \par
\plain\f3\fs16          \par
\plain\f3\fs24 1. Schritt: Verwende Men\'fc "Datei|Neu von Hand".\par
2. Schritt: Versuche mit den Cursortasten den Weg durch Labyrinth bis zum Ziel rechts unten zu finden.\par
\par
Hinweis: Die Gr\'f6\'dfe des Labyrinths kannst Du mit Menu "Erzeuge Labyrinth| Beispiel .." bestimmen\par
              oder (ganz beliebig) mit Men\'fc "Einstellungen|weitere Einstellungen.\par
\par
\par
\plain\f3\fs48 Gangflur zum Entdecken der Computerstrategie:\par
\plain\f3\fs24\par
1. Schritt: Zeichne Labyrinth durch Anklicken der Felder\par
               oder verwende Men\'fc "Erzeuge Labyrinth" und ver\'e4ndere es\par
               oder lade mit Men\'fc "Datei" ein schon gezeichnetes Labyrinth.\par
\par
2. Schritt: Speichere Dein Labyrinth ab, damit Du es sp\'e4ter wieder verwenden kannst.\par
\par
3. Schritt: Stelle die Geschwindigkeit mit Men\'fc "Einstellungen" ein.\par
\par
4. Schritt: Men\'fc "Start"\par
                Normal: "Suche n". Dann sucht der Computer einen geeigneten Weg, falls m\'f6glich.\par
                                              Suche 1: zun\'e4chst nach rechts, dann nach unten u.s.w.\par
                                              Suche 2: zun\'e4chst nach rechts, dann nach oben u.s.w.\par
                                              ...\par
                                              Suche 8:\par
\par
                Oder "Welches Ziel ist erreichbar". Dann markiert der Computer alle Felder, die erreichbar sind.\par
\par
\par
\pard\qc\plain\f3\fs48\cf1 Viel Spa\'df mit dem Gangflur!\par
\par
\pard\plain\f3\fs16 )rtf";

// After the small print: a switch to Times 10, and the last, empty paragraph in Courier New 12
// bold.
constexpr std::string_view HelpPageEnd = R"rtf(\plain\f3\fs20 \par
\plain\f2\fs24\b 
}
)rtf";

// The about page, in three pieces: before the line on where feedback goes, which only a build
// given a real address has, and after it.
constexpr std::string_view AboutPageStart = R"rtf({\rtf1\ansi\ansicpg1252\deff0\deflang1031
{\fonttbl{\f0\froman Times New Roman;}}
{\colortbl\red0\green0\blue0;\red255\green0\blue0;}
\pard\qc\plain\fs32\cf1\b \'dcber Gangflur\par
\plain\fs24 Labyrinthe zeichnen, durchwandern und vom Computer durchsuchen lassen\par
\plain\fs20 Version )rtf" GANGFLUR_VERSION R"rtf(\par
\par
\plain\fs24\b Gangflur ist freie Software und kostenlos.\par
\plain\fs24 Sie d\'fcrfen es zu Hause und in der Schule frei benutzen und an andere weitergeben.\par
Es steht unter der GNU General Public License, Version 3 oder (nach Ihrer Wahl) jeder sp\'e4teren Version.\par
\par
)rtf";

// This piece begins with \pard, which drops the centring AboutPageStart leaves on, so the request
// for feedback runs left-aligned. It then centres again for the address line and stops in
// mid-paragraph: the address is appended straight after the colon and takes the 12 point size of
// \fs24.
constexpr std::string_view AboutPageFeedback =
    R"rtf(\pard\plain\fs24 Wir freuen uns \'fcber jede R\'fcckmeldung: Was gef\'e4llt Ihnen, was fehlt, wo hat sich das Programm anders verhalten, als Sie es erwartet haben? Erz\'e4hlen Sie uns auch, wie Sie Gangflur zu Hause oder in der Schule einsetzen.\par
\pard\qc\plain\fs24 R\'fcckmeldungen an: )rtf";

// The first \par ends the paragraph that holds the address, the second adds an empty one before
// the next heading. It makes sense only after AboutPageFeedback and an address.
constexpr std::string_view AboutPageRest = R"rtf(\par
\par
)rtf";

// The leading \pard\plain resets alignment and font, so this piece reads the same whether
// AboutPageStart or AboutPageRest comes before it. Its final brace closes the group that
// AboutPageStart opens; the pieces between must keep their own braces balanced. The sample file in
// the text counts from 0: last row 2 and last column 3 give three rows of four digits, and \line
// keeps them in one paragraph.
constexpr std::string_view AboutPageEnd = R"rtf(\pard\plain\fs28\b Was Gangflur bietet\par
\plain\fs24 Ein Labyrinth ist ein rechteckiges Brett aus Feldern: wei\'dfe Felder sind frei, schwarze sind W\'e4nde. Der Start liegt links oben, das Ziel rechts unten.\par
\'95 Zeichnen: Ein Mausklick auf ein Feld macht aus einem freien Feld eine Wand und aus einer Wand wieder ein freies Feld. So entsteht in wenigen Minuten ein eigenes Labyrinth.\par
\'95 Zuf\'e4llige Labyrinthe: "Erzeuge Labyrinth|Zufaelliges Labyrinth" w\'fcrfelt W\'e4nde und verringert ihren Anteil so lange, bis das Ziel erreichbar ist. Vier Beispiele von 20*30 bis 120*180 Feldern sind fest eingebaut.\par
\'95 Von Hand spielen: Die Kugel wandert mit den Pfeiltasten durch das Labyrinth und f\'e4rbt jedes betretene Feld hellblau. Mit der Maus l\'e4sst sie sich an jede Stelle ziehen.\par
\'95 Suchen beobachten: "Start|Suche 1" bis "Suche 8" lassen den Computer einen Weg suchen. Er probiert in einer festen Reihenfolge der Richtungen, f\'e4rbt betretene Felder hellblau und aufgegebene rot. "Welches Ziel ist erreichbar?" markiert alles, was vom Start aus erreichbar ist.\par
\'95 Tempo w\'e4hlen: Im Men\'fc "Einstellungen" stellen Sie die Verz\'f6gerung je Schritt ein, von 100 Millisekunden bis "Zeigt sofort Endzustand". "Stop" beendet die Pausen einer laufenden Suche.\par
\'95 Speichern und Laden: Jedes Labyrinth l\'e4sst sich als kleine Textdatei speichern und wieder laden.\par
\par
\plain\fs28\b So kann eine Klasse mit Gangflur arbeiten\par
\plain\fs24 1. Labyrinthe zeichnen: Eine Gruppe zeichnet ein Labyrinth und speichert es, eine andere Gruppe l\'e4dt es und sucht mit der Kugel den Weg zum Ziel.\par
2. Die acht Suchreihenfolgen vergleichen: Lassen Sie auf demselben Labyrinth nacheinander "Suche 1" bis "Suche 8" laufen. Nach jeder Suche steht in der Titelzeile die Zahl der Schritte; sie z\'e4hlt \'fcber die Suchen hinweg weiter, bis ein Labyrinth neu erzeugt wird. W\'e4hlen Sie deshalb vor jeder Suche das Beispiel neu, zum Beispiel "Beispiel 40*60": Dann nennt die Titelzeile genau die Schritte dieser einen Suche. Eine Tabelle an der Tafel zeigt, welche Reihenfolge f\'fcr welches Labyrinth g\'fcnstig ist, und warum.\par
3. Suchen zeitlich verfolgen: Mit einer Verz\'f6gerung von 100 Millisekunden l\'e4sst sich jeder Schritt mitverfolgen. Die Klasse sagt voraus, wohin die Suche als N\'e4chstes geht, und pr\'fcft es am Bildschirm. Mit "Zeigt sofort Endzustand" erscheint das Ergebnis gro\'dfer Labyrinthe sofort.\par
4. Das Dateiformat verstehen: Eine gespeicherte Datei ist reiner Text. Die erste Zeile nennt die Feldgr\'f6\'dfe in Bildpunkten, die zweite die Nummer der letzten Reihe, die dritte die Nummer der letzten Spalte, beide ab 0 gez\'e4hlt. Danach folgt f\'fcr jede Reihe eine Zeile aus "0" f\'fcr ein freies Feld und "1" f\'fcr eine Wand. Ein Labyrinth l\'e4sst sich so auch mit einem Texteditor schreiben, zum Beispiel:\par
\pard\plain\fs20 16\line 2\line 3\line 0101\line 0100\line 0110\par
\pard\plain\fs24 5. Eigene Fragen: Gibt es Labyrinthe, in denen jede Suche gleich viele Schritte braucht? Welches Labyrinth ist f\'fcr die Kugel schwer und f\'fcr den Computer leicht?\par
\par
\plain\fs28\b Tasten und Maus\par
\plain\fs24 F3 macht ein neues Labyrinth zum Spielen von Hand, F4 ein neues Labyrinth, das der Computer sofort mit "Suche 1" durchsucht. Beide Tasten wirken auch, wenn dieses Fenster vorne steht, aber nicht, solange eine Suche l\'e4uft. Die Pfeiltasten bewegen die Kugel; ein Mausklick auf ein Feld setzt oder entfernt eine Wand, und die Kugel l\'e4sst sich mit der linken Maustaste greifen und verschieben. Beim \'d6ffnen des Men\'fcs "Start" verschwinden die Markierungen der letzten Suche, die W\'e4nde bleiben.\par
\par
\plain\fs28\b Zufall, der sich wiederholen l\'e4sst\par
\plain\fs24 Jedes zuf\'e4llige Labyrinth entsteht aus einer Startzahl und einem Anteil an W\'e4nden. Beide stehen klein gedruckt am Ende der Seite "Hinweis". Die Beispiele 40*60, 80*120 und 120*180 sind solche Labyrinthe mit fester Startzahl: Sie sehen jedes Mal gleich aus, und ihre Suchen brauchen jedes Mal gleich viele Schritte. Das macht sie gut f\'fcr Vergleiche in der ganzen Klasse.\par
\par
\pard\qc\plain\fs20 Viel Freude beim Zeichnen, Spielen und Entdecken!\par
}
)rtf";

// Makes plain text fit to stand inside an RTF page. The backslash and the two braces get a
// backslash in front, so "a{b}" becomes "a\{b\}"; all other bytes, line breaks and those above 127
// included, pass unchanged.
std::string RtfEscaped(std::string_view text) {
    std::string escaped;
    for (const char ch : text) {
        // Without this a brace in the text would open or close a group and upset the page's
        // nesting, and a backslash would start a control word: "\par" would break the line instead
        // of being shown.
        if (ch == '\\' || ch == '{' || ch == '}') {
            escaped += '\\';
        }
        escaped += ch;
    }
    return escaped;
}

} // namespace

// The maze information lands in the 8 point text that HelpPageStart switches on last. The space at
// the end of that piece is needed: it ends the control word \fs16, so information starting with
// "7" is not read as \fs167. HelpPageEnd then ends the paragraph and closes the document's group,
// also when the information is empty.
std::string HelpPageRtf(std::string_view lastMazeInfo) {
    return std::string(HelpPageStart) + RtfEscaped(lastMazeInfo) + std::string(HelpPageEnd);
}

// Joins the pieces in reading order. With an empty address, start and end follow each other
// directly and the page has no feedback paragraph at all.
std::string AboutPageRtf(std::string_view feedbackAddress) {
    std::string page(AboutPageStart);
    if (!feedbackAddress.empty()) {
        // The three parts go in together or not at all, since the first leaves a paragraph open
        // that the last one ends. The address is escaped because it is plain text, while the
        // pieces around it are RTF already.
        page += std::string(AboutPageFeedback) + RtfEscaped(feedbackAddress) +
                std::string(AboutPageRest);
    }
    return page + std::string(AboutPageEnd);
}

// Qt::Window makes this a window of its own although it has a parent; the owner still deletes it.
// The constructor does not show it, that is left to ShowPage.
TForm2::TForm2(QWidget* owner) : QWidget(owner, Qt::Window) {
    setWindowTitle(QStringLiteral("Gangflur – Hinweise"));
    resize(817, 619);
    // Has to come before the first show(), which happens in ShowPage.
    PlaceWhenFirstShown(this);

    RichEdit1 = new TRichEdit(this);
    RichEdit1->setAcceptRichText(true);
    // Wrapping at the widget's width goes with the horizontal bar being off: unwrapped long
    // paragraphs would run out of view with no bar to reach them.
    RichEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A bar that is always there keeps the text width the same for short and long pages.
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(RichEdit1);
}

// LastMazeInfo is read at the moment of the call. A help page already on the screen does not
// follow later changes until this runs again.
void TForm2::ShowHelpPage() {
    ShowPage(HelpPageRtf(LastMazeInfo));
}

void TForm2::ShowAboutPage() {
    ShowPage(AboutPageRtf(GANGFLUR_FEEDBACK_ADDRESS));
}

void TForm2::ShowGuidePage() {
    ShowPage(GuidePageRtf());
}

// Common path of the three pages, which share one editor and its document. The view may point into
// a temporary string of the caller, which lives only until this call returns, so it must not be
// kept.
void TForm2::ShowPage(std::string_view rtf) {
    ReadRtf(rtf, *RichEdit1->document());
    // Puts the reader at the top of the page, wherever the cursor stood in the page before.
    RichEdit1->moveCursor(QTextCursor::Start);
    show();
    // show() does nothing for a window that is already visible, so raising and activating bring it
    // forward when it lies behind another. They follow show() because a hidden window cannot be
    // activated.
    raise();
    activateWindow();
}

} // namespace gangflur
