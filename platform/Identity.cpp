// The program's identity on the desktop: its name, version, desktop entry and window icon.
#include "platform/Identity.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

namespace gangflur {

void UseProgramIdentity(const char* version) {
    QApplication::setApplicationName(QStringLiteral("Gangflur"));
    QApplication::setApplicationVersion(QString::fromLatin1(version));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(DesktopEntryName));
}

void UseProgramIcon() {
    // Each size the resources hold, in a folder of its own.
    QIcon icon;
    const QString name = QStringLiteral("/%1.png").arg(DesktopEntryName);
    for (const QFileInfo& size :
         QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        icon.addFile(size.filePath() + name);
    }
    if (!icon.isNull()) {
        QApplication::setWindowIcon(icon);
    }
}

} // namespace gangflur
