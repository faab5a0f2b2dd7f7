// The program's identity on the desktop: its name, version, desktop entry and window icon.
#include "platform/Identity.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

namespace gangflur {

void UseProgramIdentity(const char* version) {
    QApplication::setApplicationName(QStringLiteral("Gangflur"));
    QApplication::setApplicationVersion(QString::fromLatin1(version));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(DesktopEntryName));

    // Each size as drawn for it, so that a title bar or task bar shows no scaled-down blur.
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString file = QStringLiteral(":/icons/%1x%1/%2.png").arg(size).arg(DesktopEntryName);
        if (QFile::exists(file)) {
            icon.addFile(file, QSize(size, size));
        }
    }
    if (!icon.isNull()) {
        QApplication::setWindowIcon(icon);
    }
}

} // namespace gangflur
