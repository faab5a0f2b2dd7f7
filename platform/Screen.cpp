// The primary screen: its width, which tests may set, and centring windows on it.
#include "platform/Screen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace gangflur {

namespace {

std::optional<std::int32_t> gScreenWidthOverride;

// Centres its window at the first show, then removes itself.
class TCentreAtFirstShow : public QObject {
public:
    explicit TCentreAtFirstShow(QWidget* window) : QObject(window), fWindow(window) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == fWindow && event->type() == QEvent::Show) {
            fWindow->removeEventFilter(this);
            CentreOnScreen(fWindow);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* fWindow;
};

} // namespace

std::int32_t PrimaryScreenWidth() {
    if (gScreenWidthOverride) {
        return *gScreenWidthOverride;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry().width() : 0;
}

void CentreOnScreen(QWidget* window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

void CentreWhenFirstShown(QWidget* window) {
    new TCentreAtFirstShow(window);
}

void SetScreenWidthOverride(std::optional<std::int32_t> width) {
    gScreenWidthOverride = width;
}

} // namespace gangflur
