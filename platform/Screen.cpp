// The primary screen: its width, which tests may set, and centring windows on it.
#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace gangflur {

namespace {
std::optional<std::int32_t> gScreenWidthOverride;
}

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

void SetScreenWidthOverride(std::optional<std::int32_t> width) {
    gScreenWidthOverride = width;
}

} // namespace gangflur
