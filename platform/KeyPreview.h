// Key preview: a window sees every key press aimed at it or at one of its children first.
#pragma once

#include <functional>
#include <vector>

#include <QObject>

class QKeyEvent;
class QWidget;

namespace gangflur {

// Calls the handler once for every key press aimed at the window or one of its children, before
// the child sees it, and lets the press go on to the child. Presses aimed at another window
// (a dialog, the text window) or at the menu bar while the user walks its menus are not the
// window's business. Arrow keys never reach a scroll area inside the window.
class TKeyPreview : public QObject {
public:
    TKeyPreview(QWidget* window, std::function<void(const QKeyEvent&)> handler);
    // The same, where the handler may take a press: true keeps it from the child it was aimed
    // at. The arrows are the handler's to take, also inside a scroll area.
    struct TTakesKeys {};
    TKeyPreview(QWidget* window, TTakesKeys, std::function<bool(const QKeyEvent&)> handler);
    ~TKeyPreview() override;

    // Keys (without modifiers) that are the window's own while it is active, even where the
    // program has a shortcut on them: the window's help on F1, for one. Their presses reach the
    // handler as any other.
    void KeepFromShortcuts(std::vector<int> keys);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where Qt delivers a press first: Qt offers a press the receiver did not accept to each
    // of its parents in turn, and the press on its way up must be seen only once.
    QWidget* FirstReceiver() const;

    QWidget* fWindow;
    std::function<bool(const QKeyEvent&)> fHandler;
    bool fArrowsForTheBall = false;
    std::vector<int> fKeptFromShortcuts;
};

} // namespace gangflur
