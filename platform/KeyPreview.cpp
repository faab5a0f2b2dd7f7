// Key preview: a window sees every key press aimed at it or at one of its children first.
#include "platform/KeyPreview.h"

#include <algorithm>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>

namespace gangflur {

namespace {

bool IsArrow(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

template <class T> const T* Enclosing(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (const auto* found = qobject_cast<const T*>(w)) {
            return found;
        }
    }
    return nullptr;
}

// The user walks the menu bar with the keyboard: an item is highlighted.
bool IsWalkingTheMenus(const QWidget* receiver) {
    const QMenuBar* bar = Enclosing<QMenuBar>(receiver);
    return bar != nullptr && bar->activeAction() != nullptr;
}

} // namespace

TKeyPreview::TKeyPreview(QWidget* window, std::function<void(const QKeyEvent&)> handler)
    : TKeyPreview(window, TTakesKeys{}, [handler = std::move(handler)](const QKeyEvent& key) {
          handler(key);
          return false;
      }) {
    fArrowsForTheBall = true;
}

TKeyPreview::TKeyPreview(QWidget* window, TTakesKeys, std::function<bool(const QKeyEvent&)> handler)
    : QObject(window), fWindow(window), fHandler(std::move(handler)) {
    qApp->installEventFilter(this);
}

TKeyPreview::~TKeyPreview() {
    qApp->removeEventFilter(this);
}

QWidget* TKeyPreview::FirstReceiver() const {
    if (QWidget* grabber = QWidget::keyboardGrabber()) {
        return grabber;
    }
    QWidget* receiver = fWindow->focusWidget() != nullptr ? fWindow->focusWidget() : fWindow;
    while (receiver->focusProxy() != nullptr) {
        receiver = receiver->focusProxy();
    }
    return receiver;
}

void TKeyPreview::KeepFromShortcuts(std::vector<int> keys) {
    fKeptFromShortcuts = std::move(keys);
}

bool TKeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType()) {
        return false;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // An accepted override makes Qt deliver the press instead of running the shortcut.
        auto& key = static_cast<QKeyEvent&>(*event);
        if (key.modifiers() == Qt::NoModifier &&
            std::find(fKeptFromShortcuts.begin(), fKeptFromShortcuts.end(), key.key()) !=
                fKeptFromShortcuts.end() &&
            static_cast<QWidget*>(watched)->window() == fWindow) {
            key.accept();
            return true;
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    auto* receiver = static_cast<QWidget*>(watched);
    if (receiver->window() != fWindow || IsWalkingTheMenus(receiver)) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (receiver == FirstReceiver() && fHandler(key)) {
        return true;
    }
    // The arrows belong to the ball: a scroll area would scroll with them.
    return fArrowsForTheBall && IsArrow(key.key()) &&
           Enclosing<QAbstractScrollArea>(receiver) != nullptr;
}

} // namespace gangflur
