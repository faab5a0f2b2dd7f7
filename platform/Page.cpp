// The page the program runs in: its title.
#include "platform/Page.h"

#include <QWidget>

#include "platform/Guard.h"

#ifdef Q_OS_WASM
#include <emscripten/val.h>
#endif

namespace gangflur {

void PageTitleFollows([[maybe_unused]] QWidget& window) {
#ifdef Q_OS_WASM
    const auto show = [](const QString& caption) {
        emscripten::val::global("document").set("title", caption.toStdString());
    };
    show(window.windowTitle());
    QObject::connect(&window, &QWidget::windowTitleChanged, &window,
                     [show](const QString& caption) { RunGuarded([&] { show(caption); }); });
#endif
}

int FingerButtonHeight() {
#ifdef Q_OS_WASM
    return 36; // CSS pixels of 0.26 mm: 9.5 mm
#else
    return 0;
#endif
}

} // namespace gangflur
