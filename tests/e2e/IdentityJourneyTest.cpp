// The program's windows know their desktop entry and carry its icon: WM_CLASS names the class
// that the entry's StartupWMClass gives, and every window has the icon in _NET_WM_ICON.
#include <algorithm>

#include <QFile>

#include <gtest/gtest.h>

#include "XSession.h"
#include "XWindowManager.h"
#include "support/MenuKeys.h"

namespace gangflur::e2e {
namespace {

using testing::MenuKeys;

QString StartupWMClass() {
    QFile entry(QStringLiteral(GANGFLUR_SOURCE_DIR "/data/de.gangflur.Gangflur.desktop"));
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    for (const QByteArray& line : entry.readAll().split('\n')) {
        if (line.startsWith("StartupWMClass=")) {
            return QString::fromUtf8(line.mid(15)).trimmed();
        }
    }
    return {};
}

TEST(Identity, EveryWindowCarriesTheIconAndTheClassOfTheDesktopEntry) {
    TXSession session;
    ASSERT_TRUE(session.ServerRunning()) << "Xvfb did not start";
    const QString main = session.StartProgram();
    ASSERT_FALSE(main.isEmpty());
    // "Hilfe" > "Hinweis", and the text window beside it; then "Datei" > "Neu von Hand" (F3),
    // whose notice is a message box.
    session.Keys(main, MenuKeys({"&Hilfe", "&Hinweis"}));
    const QString text = session.WaitForWindow(QStringLiteral("Gangflur .+ Hinweise"));
    ASSERT_FALSE(text.isEmpty());
    session.Keys(main, {"F3"});
    const QString box = session.WaitForWindow(QStringLiteral("Gangflur"));
    ASSERT_FALSE(box.isEmpty());

    const QString wanted = StartupWMClass();
    ASSERT_FALSE(wanted.isEmpty()) << "the desktop entry has no StartupWMClass";
    const QByteArray display = session.Display().toLocal8Bit();
    for (const QString& window : {main, text, box}) {
        SCOPED_TRACE(session.WindowName(window).toStdString());
        const TWindowClass windowClass = WindowClass(display, window.toULong());
        EXPECT_EQ(windowClass.name, wanted.toStdString());
        EXPECT_EQ(windowClass.instance, "gangflur");
        const auto sizes = IconSizes(display, window.toULong());
        for (const int size : {16, 32, 48, 128}) {
            EXPECT_NE(std::find(sizes.begin(), sizes.end(), std::pair{size, size}), sizes.end())
                << "no " << size << "x" << size << " icon";
        }
        // Every window hands its icon's pixels to the display: none larger than a task
        // switcher shows.
        for (const auto& [width, height] : sizes) {
            EXPECT_LE(std::max(width, height), 128) << "an icon of " << width << "x" << height;
        }
    }
    session.Keys(box, {"Return"});
}

} // namespace
} // namespace gangflur::e2e
