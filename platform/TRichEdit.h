// The page of the text window: an editable rich-text control that takes in only plain text.
#pragma once

#include <QTextEdit>

class QMimeData;

namespace gangflur {

// What pasting or dropping puts into the page is the text of the data, without formatting: its
// plain text, else the text of its HTML, else nothing. Qt 6.4's own text control crashes on data
// that offers no format at all, as an empty clipboard or X selection does; that never reaches it.
class TRichEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit TRichEdit(QWidget* parent = nullptr);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

// The text that pasting this data inserts; empty for none, no data at all included.
QString PastedText(const QMimeData* source);

} // namespace gangflur
