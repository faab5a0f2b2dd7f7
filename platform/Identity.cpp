// The program's identity on the desktop: its name, version, desktop entry and window icon.
#include "platform/Identity.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>

#include "platform/Ahead.h"

namespace gangflur {

void UseProgramIdentity(const char* version) {
    QApplication::setApplicationName(QStringLiteral("Gangflur"));
    QApplication::setApplicationVersion(QString::fromLatin1(version));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(DesktopEntryName));
}

TProgramIcon::TProgramIcon()
    : fImages(std::async(AheadLaunch, [] {
          // Each size the resources hold, in a folder of its own.
          std::vector<QImage> images;
          const QString icon = QStringLiteral("/%1.png").arg(DesktopEntryName);
          for (const QFileInfo& size :
               QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
              // Images, not pixmaps: those belong to the thread of the windows. In the format a
              // pixmap keeps, so that making one is no conversion.
              const QImage image(size.filePath() + icon);
              if (!image.isNull()) {
                  images.push_back(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
              }
          }
          return images;
      })) {}

void TProgramIcon::Use() {
    if (!fImages.valid()) {
        return;
    }
    QIcon icon;
    for (const QImage& image : fImages.get()) {
        icon.addPixmap(QPixmap::fromImage(image));
    }
    if (!icon.isNull()) {
        QApplication::setWindowIcon(icon);
    }
}

} // namespace gangflur
