// A rich-text document described line by line, for comparing what a page reader produced.
#pragma once

#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

namespace gangflur::testing {

// "[families size colour]", with " b" for bold and " i" for italic.
inline QString Describe(const QTextCharFormat& format) {
    QString text = QStringLiteral("[%1 %2 %3")
                       .arg(format.fontFamilies().toStringList().join(','))
                       .arg(format.fontPointSize())
                       .arg(format.foreground().color().name());
    if (format.fontWeight() == QFont::Bold) {
        text += QStringLiteral(" b");
    }
    if (format.fontItalic()) {
        text += QStringLiteral(" i");
    }
    return text + ']';
}

// One line per paragraph: its alignment (L, C, R, J), then each run of text with its format;
// an empty paragraph shows the format it carries.
inline QStringList Describe(const QTextDocument& document) {
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const Qt::Alignment alignment = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        QString line = alignment == Qt::AlignHCenter   ? "C|"
                       : alignment == Qt::AlignRight   ? "R|"
                       : alignment == Qt::AlignJustify ? "J|"
                                                       : "L|";
        if (block.length() <= 1) {
            line += Describe(block.charFormat());
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            line += it.fragment().text() + Describe(it.fragment().charFormat());
        }
        lines << line;
    }
    return lines;
}

} // namespace gangflur::testing
