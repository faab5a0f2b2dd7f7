// A reader for the rich text format, for the subset the program's pages are written in.
#include "platform/RtfReader.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include <QColor>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "core/Text1252.h"

namespace gangflur {

namespace {

// What a group inherits from the group around it.
struct TGroupState {
    int font = -1;       // index into the font table, -1: the document's default
    int halfPoints = 24; // \fs
    int colour = 0;      // index into the colour table, 0 before any \cf
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Qt::Alignment alignment = Qt::AlignLeft;
    // What the group's text is for: the page, a table, or nothing to show.
    enum class TDestination { Text, FontTable, ColourTable, Skip } destination = TDestination::Text;
    int unicodeSkip = 1; // \uc: characters that stand in for a \u character
};

bool IsLetter(char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

// Groups deeper than this share the state of the deepest kept group: the text stays readable
// and the memory bounded however deeply a text nests.
constexpr std::size_t MaxGroupDepth = 256;

class TRtfParser {
public:
    TRtfParser(std::string_view rtf, QTextDocument& document)
        : fRtf(rtf), fDocument(document), fCursor(&document) {}

    void Run();

private:
    TGroupState& State() { return fStack.back(); }
    void OpenGroup();
    void CloseGroup();
    void ControlWord(std::string_view word, std::optional<int> parameter);
    void ControlSymbol(char symbol);
    void Character(char32_t ch);
    void FlushText();
    void EndFontEntry();
    void EndParagraph(bool last);
    QTextCharFormat CharFormat() const { return CharFormat(fStack.back()); }
    QTextCharFormat CharFormat(const TGroupState& state) const;
    bool AtFirstWordOfGroup() const { return fFirstInGroup; }

    std::string_view fRtf;
    std::size_t fAt = 0;
    QTextDocument& fDocument;
    QTextCursor fCursor;
    std::vector<TGroupState> fStack{TGroupState{}};
    std::size_t fDeepGroups = 0; // groups opened beyond MaxGroupDepth, not on the stack
    bool fFirstInGroup = false;
    QString fPending; // text of the current character format not yet inserted
    int fUnicodeSkipLeft = 0;
    // The state inside the document's outermost group as it closed: the last paragraph, which
    // no \par ends, has its format.
    std::optional<TGroupState> fClosedDocument;

    std::map<int, QString> fFonts;
    int fTableFont = 0; // the font table entry being read
    QString fTableFontName;
    std::vector<QColor> fColours;
    int fRed = 0, fGreen = 0, fBlue = 0;
    int fDefaultFont = 0;
};

void TRtfParser::Run() {
    fDocument.clear();
    fCursor = QTextCursor(&fDocument);
    while (fAt < fRtf.size()) {
        const char ch = fRtf[fAt++];
        switch (ch) {
        case '{':
            OpenGroup();
            break;
        case '}':
            CloseGroup();
            break;
        case '\\': {
            if (fAt >= fRtf.size()) {
                break; // a backslash at the very end
            }
            const char next = fRtf[fAt];
            if (!IsLetter(next)) {
                ++fAt;
                ControlSymbol(next);
                fFirstInGroup = false;
                break;
            }
            const std::size_t wordStart = fAt;
            while (fAt < fRtf.size() && IsLetter(fRtf[fAt])) {
                ++fAt;
            }
            const std::string_view word = fRtf.substr(wordStart, fAt - wordStart);
            std::optional<int> parameter;
            bool negative = false;
            if (fAt < fRtf.size() && fRtf[fAt] == '-') {
                negative = true;
                ++fAt;
            }
            long long value = 0;
            bool digits = false;
            while (fAt < fRtf.size() && fRtf[fAt] >= '0' && fRtf[fAt] <= '9') {
                if (value < 100000000) {
                    value = value * 10 + (fRtf[fAt] - '0');
                }
                digits = true;
                ++fAt;
            }
            if (digits) {
                parameter = static_cast<int>(negative ? -value : value);
            }
            if (fAt < fRtf.size() && fRtf[fAt] == ' ') {
                ++fAt; // the space that ends a control word belongs to it
            }
            ControlWord(word, parameter);
            fFirstInGroup = false;
            break;
        }
        case '\r':
        case '\n':
            break; // line ends of the RTF text are not part of the page
        default:
            fFirstInGroup = false;
            Character(FromWindows1252(static_cast<unsigned char>(ch)));
        }
    }
    EndParagraph(true);
}

void TRtfParser::OpenGroup() {
    fClosedDocument.reset();
    if (fStack.size() >= MaxGroupDepth) {
        ++fDeepGroups;
    } else {
        FlushText();
        fStack.push_back(State());
    }
    fFirstInGroup = true;
}

void TRtfParser::CloseGroup() {
    fFirstInGroup = false;
    if (fDeepGroups > 0) {
        --fDeepGroups;
        return;
    }
    if (fStack.size() <= 1) {
        return; // a brace too many
    }
    FlushText();
    if (State().destination == TGroupState::TDestination::FontTable && !fTableFontName.isEmpty()) {
        EndFontEntry(); // an entry whose ";" is missing
    }
    if (fStack.size() == 2) {
        fClosedDocument = State();
    }
    fStack.pop_back();
}

QTextCharFormat TRtfParser::CharFormat(const TGroupState& state) const {
    QTextCharFormat format;
    auto font = fFonts.find(state.font >= 0 ? state.font : fDefaultFont);
    if (font == fFonts.end()) {
        font = fFonts.find(fDefaultFont); // an unknown font: the document's default
    }
    if (font != fFonts.end()) {
        format.setFontFamilies({font->second});
    }
    format.setFontPointSize(state.halfPoints > 0 ? state.halfPoints / 2.0 : 12.0);
    const bool known =
        state.colour >= 0 && static_cast<std::size_t>(state.colour) < fColours.size();
    format.setForeground(known ? fColours[static_cast<std::size_t>(state.colour)]
                               : QColor(Qt::black));
    format.setFontWeight(state.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(state.italic);
    format.setFontUnderline(state.underline);
    return format;
}

void TRtfParser::FlushText() {
    if (!fPending.isEmpty()) {
        fCursor.insertText(fPending, CharFormat());
        fPending.clear();
    }
}

void TRtfParser::EndFontEntry() {
    fFonts[fTableFont] = fTableFontName.trimmed();
    fTableFontName.clear();
}

void TRtfParser::EndParagraph(bool last) {
    FlushText();
    const TGroupState& state = last && fClosedDocument ? *fClosedDocument : State();
    QTextBlockFormat block;
    block.setAlignment(state.alignment);
    fCursor.setBlockFormat(block);
    if (fCursor.block().length() <= 1) {
        fCursor.setBlockCharFormat(CharFormat(state)); // an empty paragraph keeps its font
    }
    if (!last) {
        fCursor.insertBlock(QTextBlockFormat(), CharFormat());
    }
}

void TRtfParser::Character(char32_t ch) {
    fClosedDocument.reset();
    if (fUnicodeSkipLeft > 0) {
        --fUnicodeSkipLeft;
        return;
    }
    switch (State().destination) {
    case TGroupState::TDestination::Text:
        if (ch == U'\t' || ch >= 0x20) {
            fPending += QString::fromUcs4(&ch, 1);
        }
        break;
    case TGroupState::TDestination::FontTable:
        if (ch == U';') {
            EndFontEntry();
        } else {
            fTableFontName += QString::fromUcs4(&ch, 1);
        }
        break;
    case TGroupState::TDestination::ColourTable:
        if (ch == U';') {
            fColours.emplace_back(fRed, fGreen, fBlue);
            fRed = fGreen = fBlue = 0;
        }
        break;
    case TGroupState::TDestination::Skip:
        break;
    }
}

void TRtfParser::ControlSymbol(char symbol) {
    switch (symbol) {
    case '\\':
    case '{':
    case '}':
        Character(static_cast<char32_t>(symbol));
        break;
    case '~':
        Character(0xA0);
        break;
    case '\'': {
        // Two hexadecimal digits; a cut-off or broken escape gives nothing.
        int value = 0;
        int digits = 0;
        while (digits < 2 && fAt < fRtf.size()) {
            const char hex = fRtf[fAt];
            const int digit = hex >= '0' && hex <= '9'   ? hex - '0'
                              : hex >= 'a' && hex <= 'f' ? hex - 'a' + 10
                              : hex >= 'A' && hex <= 'F' ? hex - 'A' + 10
                                                         : -1;
            if (digit < 0) {
                break;
            }
            value = value * 16 + digit;
            ++digits;
            ++fAt;
        }
        if (digits == 2) {
            Character(FromWindows1252(static_cast<unsigned char>(value)));
        }
        break;
    }
    case '*':
        if (AtFirstWordOfGroup()) {
            FlushText();
            State().destination = TGroupState::TDestination::Skip;
        }
        break;
    case '\r':
    case '\n':
        // A backslash before a line end is a paragraph end.
        if (State().destination == TGroupState::TDestination::Text) {
            EndParagraph(false);
        }
        break;
    default:
        break; // \- \_ \| \: and the rest
    }
}

void TRtfParser::ControlWord(std::string_view word, std::optional<int> parameter) {
    fClosedDocument.reset();
    TGroupState& state = State();
    const int value = parameter.value_or(0);
    const bool on = !parameter || *parameter != 0;
    using TDestination = TGroupState::TDestination;

    if (word == "fonttbl" || word == "colortbl") {
        FlushText();
        state.destination = word == "fonttbl" ? TDestination::FontTable : TDestination::ColourTable;
        return;
    }
    static constexpr std::string_view Skipped[] = {
        "stylesheet",
        "info",
        "pict",
        "object",
        "header",
        "footer",
        "headerl",
        "headerr",
        "footerl",
        "footerr",
        "footnote",
        "annotation",
        "listtable",
        "listoverridetable",
        "rsidtbl",
        "generator",
        "xmlnstbl",
        "themedata",
        "colorschememapping",
        "latentstyles",
        "datastore",
        "fldinst",
    };
    for (const std::string_view skipped : Skipped) {
        if (word == skipped) {
            FlushText();
            state.destination = TDestination::Skip;
            return;
        }
    }
    if (state.destination == TDestination::FontTable) {
        if (word == "f") {
            fTableFont = value;
            fTableFontName.clear();
        }
        return;
    }
    if (state.destination == TDestination::ColourTable) {
        if (word == "red") {
            fRed = std::clamp(value, 0, 255);
        } else if (word == "green") {
            fGreen = std::clamp(value, 0, 255);
        } else if (word == "blue") {
            fBlue = std::clamp(value, 0, 255);
        }
        return;
    }
    if (state.destination == TDestination::Skip) {
        return;
    }

    if (word == "par") {
        EndParagraph(false);
        return;
    }
    if (word == "line") {
        Character(0x2028);
        return;
    }
    if (word == "tab") {
        Character(U'\t');
        return;
    }
    if (word == "u" && parameter) {
        // Negative values stand for the upper half of the 16-bit range.
        const int code = value < 0 ? value + 65536 : value;
        if (code > 0 && code < 0x110000 && (code < 0xD800 || code > 0xDFFF)) {
            fUnicodeSkipLeft = 0;
            Character(static_cast<char32_t>(code));
        }
        fUnicodeSkipLeft = state.unicodeSkip;
        return;
    }
    if (word == "uc") {
        state.unicodeSkip = std::clamp(value, 0, 10);
        return;
    }
    if (word == "deff") {
        fDefaultFont = value;
        return;
    }

    // Character and paragraph formatting: text before the change keeps the old format.
    FlushText();
    if (word == "plain") {
        const TGroupState fresh;
        state.font = fresh.font;
        state.halfPoints = fresh.halfPoints;
        state.colour = fresh.colour;
        state.bold = state.italic = state.underline = false;
    } else if (word == "pard") {
        state.alignment = Qt::AlignLeft;
    } else if (word == "ql") {
        state.alignment = Qt::AlignLeft;
    } else if (word == "qc") {
        state.alignment = Qt::AlignHCenter;
    } else if (word == "qr") {
        state.alignment = Qt::AlignRight;
    } else if (word == "qj") {
        state.alignment = Qt::AlignJustify;
    } else if (word == "f") {
        state.font = value;
    } else if (word == "fs") {
        state.halfPoints = std::clamp(value, 1, 3000);
    } else if (word == "cf") {
        state.colour = value;
    } else if (word == "b") {
        state.bold = on;
    } else if (word == "i") {
        state.italic = on;
    } else if (word == "ul") {
        state.underline = on;
    } else if (word == "ulnone") {
        state.underline = false;
    }
}

} // namespace

void ReadRtf(std::string_view rtf, QTextDocument& document) {
    TRtfParser(rtf, document).Run();
}

} // namespace gangflur
