// The keys that choose a menu item by its text, for the journeys that drive the program from
// outside: no journey counts arrow presses, which a new item in a menu would silently redirect.
#pragma once

#include <initializer_list>
#include <stdexcept>

#include <QString>
#include <QStringList>

namespace gangflur::testing {

// The underlined letter of a menu text as the program writes it, "&" before it ("Such&labor
// ..." : "l"), as an xdotool key name; a text of one character is taken as the letter itself.
inline QString MnemonicKey(const QString& text) {
    QChar letter;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && text[i + 1] != QLatin1Char('&')) {
            letter = text[i + 1];
            break;
        }
        if (text[i] == QLatin1Char('&')) {
            ++i; // "&&" is an ampersand of the text
        }
    }
    if (letter.isNull() && text.size() == 1) {
        letter = text[0];
    }
    if (letter.isNull() || letter.unicode() > 0x7F || !letter.isLetterOrNumber()) {
        throw std::invalid_argument("no underlined letter in the menu text " + text.toStdString());
    }
    return letter.toLower();
}

// The keys that open the menu bar's menu named first, then each submenu, and choose the last
// item: {"&Start", "Such&labor ..."} gives {"alt+s", "l"}. Only the menu alone gives the keys
// that open it. A disabled menu ignores them, as it ignores the mouse.
inline QStringList MenuKeys(std::initializer_list<QString> path) {
    QStringList keys;
    for (const QString& text : path) {
        keys << (keys.isEmpty() ? QStringLiteral("alt+") : QString()) + MnemonicKey(text);
    }
    return keys;
}

} // namespace gangflur::testing
