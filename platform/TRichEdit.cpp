// The page of the text window: an editable rich-text control that takes in only plain text.
#include "platform/TRichEdit.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocumentFragment>

namespace gangflur {

// Turns pasted or dropped data into plain text: one override tells Qt whether the data is
// acceptable, the other inserts what the shared helper extracts from it.
QString PastedText(const QMimeData* source) {
    if (source == nullptr || source->formats().isEmpty()) {
        return {};
    }
    if (source->hasText()) {
        return source->text();
    }
    if (source->hasHtml()) {
        return QTextDocumentFragment::fromHtml(source->html()).toPlainText();
    }
    return {};
}

TRichEdit::TRichEdit(QWidget* parent) : QTextEdit(parent) {}

// Keep these conditions in step with PastedText, or data is accepted that then inserts nothing.
bool TRichEdit::canInsertFromMimeData(const QMimeData* source) const {
    return source != nullptr && !source->formats().isEmpty() &&
           (source->hasText() || source->hasHtml());
}

void TRichEdit::insertFromMimeData(const QMimeData* source) {
    if (isReadOnly()) {
        return;
    }
    const QString text = PastedText(source);
    // Inserting replaces the selection, so empty text must leave it alone.
    if (!text.isEmpty()) {
        QTextCursor cursor = textCursor();
        cursor.insertText(text);
        // textCursor() returned a copy; setting it back moves the visible cursor behind the
        // inserted text.
        setTextCursor(cursor);
        ensureCursorVisible();
    }
}

} // namespace gangflur
