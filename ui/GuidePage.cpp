// The guide to the lab, the perfect mazes and the worksheets: a page of the text window,
// written here as plain paragraphs and turned into RTF.
#include <string>
#include <string_view>

#include <QString>

#include "platform/Utf8.h"
#include "ui/Unit2.h"

namespace gangflur {

namespace {

// Builds a German help page as one RTF string from the constant table Guide, whose entries pair a
// style with a plain text. GuidePageRtf writes the RTF header, walks the table in order, wraps
// each text in the control words of its style and closes the document. Each text passes through
// Escaped on the way, so the table needs no RTF syntax of its own. The result is pure ASCII, and
// as the table is constant, calls share no changing state.
enum class TStyle {
    Title,   // centred, large and red, as the headings of the help page
    Heading, // a section
    // Body text, followed on the page by a small gap that Key and Command lines do not get.
    Text,
    Key,     // "key: what it does", the key in bold
    Command, // a command line, in a fixed-width font
};

// One entry of Guide; the order of the entries is the order on the page. A text holds one whole
// paragraph: a line break inside it would be copied as it is, and RTF readers ignore raw line
// breaks.
struct TParagraph {
    TStyle style;
    // Only a view, so the characters must outlive the table; string literals do, as they last as
    // long as the program. The compiler joins adjacent literals into one text, so a piece has to
    // bring the space at a seam between words.
    std::string_view text;
};

// clang-format off
constexpr TParagraph Guide[] = {
    {TStyle::Title, "Suchlabor, Irrgärten und Arbeitsblätter"},
    {TStyle::Text, "Diese Seite beschreibt, was Gangflur über das Spielen und die Suchen im Menü "
                   "„Start“ hinaus kann: das Suchlabor, perfekte Irrgärten, Arbeitsblätter, die "
                   "Farben für den Beamer und den Aufruf ohne Fenster."},

    {TStyle::Heading, "Das Suchlabor"},
    {TStyle::Text, "Menü „Start|Suchlabor ...“ öffnet das Labor mit einer Kopie des Bretts, wie es "
                   "gerade steht; das Hauptfenster, seine Suchen und seine Schrittzahl bleiben "
                   "unberührt. „Brett übernehmen“ holt das Brett des Hauptfensters später neu. Die "
                   "Titelzeile des Labors nennt sein Brett."},
    {TStyle::Text, "Jedes Brett im Labor hat seine Suche: die Tiefensuche (genau wie „Suche 1“ bis "
                   "„Suche 8“), die Breitensuche, A*, Dijkstra, die gierige Bestensuche und die "
                   "Breitensuche von beiden Seiten („Von beiden Seiten“), jede in einer der acht "
                   "Reihenfolgen, und die Wandfolger „Rechte Hand“ und „Linke Hand“. Mit "
                   "„Irrgarten: ...“ sieht die Klasse zu, wie ein Verfahren einen Irrgarten wachsen "
                   "lässt. „Zwei Bretter“ stellt ein zweites Brett daneben: Zwei Suchen laufen im "
                   "Gleichschritt auf demselben Labyrinth."},
    {TStyle::Text, "Die Suche ist im Voraus berechnet und wird abgespielt. Die Knöpfe spielen ab "
                   "und halten an, gehen einen Schritt vor oder zurück, zum Anfang oder zum Ende; "
                   "„Tempo“ stellt 1 bis 1000 Schritte in der Sekunde ein, „so schnell wie "
                   "möglich“ spielt ohne Pause. Ein Klick auf die Leiste springt zu dem Schritt "
                   "unter der Maus, und wer sie zieht, sieht jeden Schritt."},
    {TStyle::Text, "Neben jedem Brett steht die Liste der Suche mit ihren obersten Feldern und "
                   "ihrer Länge: der Stapel der Tiefensuche, die Schlange der Breitensuche, die "
                   "offene Liste von A*, Dijkstra und der gierigen Bestensuche (jeder Eintrag mit "
                   "seinem g, bei der gierigen Suche seinem h), die beiden Schlangen der Suche von "
                   "beiden Seiten, der Weg der Wandfolger. Darunter stehen groß, ob das Ziel "
                   "erreicht ist, die betretenen Felder, die Weglänge, die Schritte und die größte "
                   "Länge der Liste, und ein Satz erzählt den letzten Schritt."},
    {TStyle::Text, "Felder heißen (Reihe, Spalte) und werden ab 0 gezählt. Die Nummern der Reihen "
                   "und Spalten stehen am Rand jedes Bretts, und das Labor nennt das Feld unter der "
                   "Maus („Feld (12, 30)“). Wer auf einen Eintrag der Liste zeigt oder ihn wählt, "
                   "sieht sein Feld auf dem Brett mit einem Ring. S und Z mit einem Pfeil in der "
                   "Farbe der Kugel zeigen Start und Ziel."},
    {TStyle::Text, "„Schrift“ macht alle Texte des Labors kleiner oder größer, von 75 % bis 250 %, "
                   "damit auch die letzte Reihe sie lesen kann; das Brett nimmt sich den Platz, "
                   "der bleibt."},

    {TStyle::Heading, "Gelände und Kosten"},
    {TStyle::Text, "Ein freies Feld kann 1 bis 9 kosten, wenn man es betritt: Weg, Sand, Wiese, "
                   "Gebüsch, Wald, Hügel, Geröll, Moor, Sumpf. Felder, die mehr als 1 kosten, "
                   "zeigen ihre Farbe und, wo sie groß genug sind, ihre Ziffer; betritt sie eine "
                   "Suche, bleibt eine Ecke in ihrer Farbe. A*, Dijkstra und die gierige "
                   "Bestensuche zahlen, was die Felder kosten; die anderen zählen Felder. So sieht "
                   "die Klasse, wie Dijkstra um den Sumpf herumgeht, wo die Breitensuche mitten "
                   "hindurch watet, und wie A* dabei weniger Felder betritt."},
    {TStyle::Text, "Der Knopf „Gelände“ im Labor hat den Pinsel: Mit „Wand“ oder „1 Weg“ bis „9 "
                   "Sumpf“ malt ein Klick oder Ziehen auf dem Brett, „kein Pinsel“ gibt die Klicks "
                   "der Vorhersage zurück. „Gelände ...“ legt Flecken von Gelände auf "
                   "das Brett, mit demselben Startwert überall dieselben. „Ins Hauptfenster“ gibt "
                   "das Brett mit Wänden und Kosten dem Hauptfenster, das es speichert, druckt und "
                   "zum Spielen hat. Die Suchen im Menü „Start“ zahlen keine Kosten."},

    {TStyle::Heading, "Die Tasten im Labor"},
    {TStyle::Key, "Leertaste: abspielen und anhalten"},
    {TStyle::Key, "Pfeil nach rechts, Pfeil nach links: einen Schritt vor, einen Schritt zurück"},
    {TStyle::Key, "Pos1, Ende: zum Anfang, zum Ende"},
    {TStyle::Key, "+ und −: schneller, langsamer"},
    {TStyle::Key, "Strg++, Strg+−, Strg+0: größere Schrift, kleinere Schrift, 100 %"},
    {TStyle::Key, "F1: diese Seite"},
    {TStyle::Text, "Leertaste, Pfeile, Pos1, Ende, + und − gelten, wenn ein Brett oder nichts "
                   "den Fokus hat. Mit Tab geht es von Knopf zu Knopf; ein Knopf, ein Kästchen, "
                   "eine Auswahl oder ein Schieber mit dem Fokus nimmt Leertaste und Pfeile "
                   "selbst, wie überall. Die Tasten mit Strg und F1 gelten immer, ebenso Alt mit "
                   "dem unterstrichenen Buchstaben eines Knopfs oder Kästchens (Alt+A spielt ab "
                   "und hält an, Alt+Z stellt ein zweites Brett daneben)."},

    {TStyle::Heading, "Die Farben"},
    {TStyle::Text, "Weiß ist offen, Schwarz eine Wand. Hellblau ist ein Feld auf dem Weg der "
                   "Suche, Rot ein Feld, das erledigt oder aufgegeben ist, Gelb ein Feld, das in "
                   "der Liste wartet. Ein Ring zeigt, wo die Suche gerade steht. Die Legende im "
                   "Labor nennt jede Farbe."},
    {TStyle::Text, "„Einstellungen|Farben für Beamer“ im Hauptfenster und „Beamerfarben“ im "
                   "Labor schalten gemeinsam auf Farben, die auch auf einem blassen Beamerbild "
                   "kräftig sind und die auch Kinder mit Rot-Grün-Schwäche auseinanderhalten: den "
                   "Weg blau, das Aufgegebene dunkel orangerot, was wartet, tiefblau, die Kugel "
                   "blaugrün und den Ring gelb."},

    {TStyle::Heading, "Vorhersage und Vergleich"},
    {TStyle::Text, "Mit „Vorhersage“ klickt die Klasse das Feld an, das die Suche als Nächstes "
                   "nimmt. Gangflur sagt, ob es stimmt, geht dorthin und zählt die Treffer."},
    {TStyle::Text, "„Vergleich ...“ lässt alle 50 Suchen auf dem Brett des Labors laufen und zeigt "
                   "sie als Tabelle, nach jeder Spalte sortierbar, und als Balken der betretenen "
                   "Felder, der Weglänge und, wo Felder kosten, der Kosten des Weges. Die "
                   "Überschrift nennt das Brett; bekommt das Labor "
                   "ein anderes, rechnet „Neu berechnen“ den Vergleich neu. „Als CSV speichern "
                   "...“ schreibt die Tabelle für eine Tabellenkalkulation."},

    {TStyle::Heading, "Irrgärten"},
    {TStyle::Text, "„Erzeuge Labyrinth|Irrgarten“ macht einen perfekten Irrgarten in der Größe des "
                   "Bretts: Zwischen zwei Feldern gibt es genau einen Weg, die Suche hat genau eine "
                   "Antwort, und die Wandfolger finden das Ziel immer. Elf Verfahren hinterlassen "
                   "jedes seine Handschrift: lange Gänge mit wenigen Sackgassen (Tiefensuche mit "
                   "Rücksprung, Jagen und Töten), viele kurze Sackgassen (Prim, Kruskal, Wilson, "
                   "Aldous-Broder), eine offene obere Reihe (Seitenwinder) und dazu eine offene "
                   "rechte Spalte (Binärbaum)."},
    {TStyle::Text, "Jeder Irrgarten hat einen Startwert; die Titelzeile nennt ihn mit dem "
                   "Verfahren („Irrgarten Prim, Startwert 2026“). „Irrgarten mit Startwert ...“ "
                   "macht mit Verfahren, Startwert und Größe denselben Irrgarten wieder, auf jedem "
                   "Rechner. Solange das Brett der zuletzt gemachte Irrgarten ist, schlagen dieser "
                   "Dialog und das Arbeitsblatt seine Werte vor."},

    {TStyle::Heading, "Arbeitsblätter"},
    {TStyle::Text, "„Datei|Drucken ...“ und „Datei|Arbeitsblatt speichern ...“ machen aus dem "
                   "Labyrinth ein Arbeitsblatt zum Lösen mit dem Bleistift, mit Titel, Name und "
                   "Datum, Start und Ziel. Der Dialog fragt vorher: dieses Labyrinth oder einen "
                   "Klassensatz verschiedener Irrgärten, damit jedes Kind sein eigenes bekommt; den "
                   "Titel, die Labyrinthe je Seite, das Papier und ob Lösungsblätter folgen."},
    {TStyle::Text, "Beim Speichern entscheidet die Endung des Namens: PDF (alle Seiten in einer "
                   "Datei), SVG (eine Datei je Seite) oder PNG (das Brett allein). Gibt es Dateien "
                   "des Satzes schon, fragt Gangflur vorher. Dauert es länger, zeigt ein Fenster, "
                   "wie weit es ist; „Abbrechen“ hält es an, und jede Datei bleibt, wie sie war."},

    {TStyle::Heading, "Ohne Fenster"},
    {TStyle::Text, "Das Labor, die Irrgärten und die Arbeitsblätter gibt es auch auf der "
                   "Kommandozeile; „gangflur --help“ nennt jede Option. Der Vergleich als "
                   "Tabelle für eine Tabellenkalkulation:"},
    {TStyle::Command, "gangflur --compare --output vergleich.csv labyrinth.txt"},
    {TStyle::Text, "Das Brett der Breitensuche nach 50 Schritten als Labyrinth-Datei:"},
    {TStyle::Command, "gangflur --search bfs --step 50 --output brett.txt labyrinth.txt"},
    {TStyle::Text, "Ein offenes Brett mit Gelände des Startwerts 7 als Labyrinth-Datei:"},
    {TStyle::Command, "gangflur --terrain 7 --size 20x30 --output gelaende.txt"},
    {TStyle::Text, "30 verschiedene Irrgärten für die Klasse, mit Lösungen, in einer PDF-Datei:"},
    {TStyle::Command,
     "gangflur --generate wilson --seed 2026 --size 20x30 --count 30 --solution --output klasse.pdf"},
};
// clang-format on

// The text as RTF: braces and backslashes escaped, every character beyond ASCII as \uN with a
// question mark for readers that cannot show it.
std::string Escaped(std::string_view text) {
    std::string rtf;
    for (const QChar c : FromUtf8(text)) {
        const char16_t code = c.unicode();
        // These three are RTF syntax: a bare brace would open or close a group, and a backslash
        // would start a control word. The text {a} becomes \{a\}.
        if (code == u'\\' || code == u'{' || code == u'}') {
            rtf += '\\';
            rtf += static_cast<char>(code);
        } else if (code < 0x80) {
            // Below 0x80 a UTF-16 unit has the same value as the ASCII byte, so narrowing to char
            // loses nothing.
            rtf += static_cast<char>(code);
        } else {
            // RTF counts \u in signed 16 bits.
            rtf += "\\u" + std::to_string(static_cast<std::int16_t>(code)) + '?';
        }
    }
    return rtf;
}

} // namespace

std::string GuidePageRtf() {
    // f0 Times New Roman, f1 Courier New; cf0 black, cf1 red.
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031\\uc1\n"
                      "{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fmodern Courier New;}}\n"
                      "{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;}\n";
    for (const TParagraph& paragraph : Guide) {
        // Each case begins by resetting the paragraph with \pard and the characters with \plain;
        // otherwise the title's centring and red would carry on into the text after it. There is
        // no default, so a style added to TStyle needs a case here, or its paragraphs are left out
        // of the page.
        switch (paragraph.style) {
        case TStyle::Title:
            // \fs counts half points, so \fs48 is 24 points. The order matters: \qc has to come
            // after \pard and \cf1 after \plain, as each reset would undo it.
            rtf += "\\pard\\qc\\plain\\f0\\fs48\\cf1 " + Escaped(paragraph.text) + "\\par\n";
            break;
        case TStyle::Heading:
            // The empty 12-point paragraph in front sets the heading off from what precedes it, on
            // top of the gap a Text leaves. One \pard serves both paragraphs, because \par keeps
            // the paragraph formatting.
            rtf += "\\pard\\plain\\f0\\fs24\\par\n\\plain\\f0\\fs32\\b " + Escaped(paragraph.text) +
                   "\\par\n";
            break;
        case TStyle::Text:
            // A small empty paragraph after each keeps them apart.
            rtf += "\\pard\\plain\\f0\\fs24 " + Escaped(paragraph.text) +
                   "\\par\n\\plain\\f0\\fs12\\par\n";
            break;
        // The braces give colon a scope of its own; without them the jump to the Command case
        // would cross its initialisation, which C++ does not allow.
        case TStyle::Key: {
            // The first ": " is the split, so a key must not contain that pair itself. The offset
            // counts bytes, but both characters are ASCII, so the cut cannot fall inside a
            // multi-byte UTF-8 character. "F1: diese Seite" splits at 2 into "F1" and ": diese
            // Seite".
            const std::size_t colon = paragraph.text.find(": ");
            // Every Key text must contain ": ". With npos the first substr would take the whole
            // text and the second would throw std::out_of_range. The second \plain ends the bold,
            // but it also resets font and size, so both are set again. No gap follows, which keeps
            // successive keys together as a list.
            rtf += "\\pard\\plain\\f0\\fs24\\b " + Escaped(paragraph.text.substr(0, colon)) +
                   "\\plain\\f0\\fs24 " + Escaped(paragraph.text.substr(colon)) + "\\par\n";
            break;
        }
        case TStyle::Command:
            // Set in 10 points, a little smaller than the body text. The options' hyphens and dots
            // are ordinary ASCII and pass through Escaped unchanged, so the command reads on the
            // page as it is written in the table.
            rtf += "\\pard\\plain\\f1\\fs20 " + Escaped(paragraph.text) + "\\par\n";
            break;
        }
    }
    // This brace closes the group the header opened with {\rtf1. Braces from the texts are escaped
    // and do not count towards the nesting, so the match holds whatever the table says.
    return rtf + "}\n";
}

} // namespace gangflur
