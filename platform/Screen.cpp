// The width of the primary screen, which tests may set.
#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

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

void SetScreenWidthOverride(std::optional<std::int32_t> width) {
    gScreenWidthOverride = width;
}

} // namespace gangflur
