// The program's identity on the desktop: its name, version, desktop entry and window icon.
#include "platform/Identity.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QPixmap>

namespace gangflur {

void UseProgramIdentity(const char* version) {
    QApplication::setApplicationName(QStringLiteral("Gangflur"));
    QApplication::setApplicationVersion(QString::fromLatin1(version));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(DesktopEntryName));
}

TProgramIcon::TProgramIcon()
    // Where no thread can be had (a browser's page without them), the images are read in
    // Use() itself.
    : fImages(std::async(std::launch::async | std::launch::deferred, [] {
          // Up to 128 pixels, which a task switcher shows at twice the scale: every window
          // hands its icon's pixels to the display when it is made, and the 256 pixels of the
          // desktop entry's icon would be three quarters of them.
          std::vector<QImage> images;
          for (const int size : {16, 22, 24, 32, 48, 64, 128}) {
              const QString file =
                  QStringLiteral(":/icons/%1x%1/%2.png").arg(size).arg(DesktopEntryName);
              if (QFile::exists(file)) {
                  // Images, not pixmaps: those belong to the thread of the windows. In the
                  // format a pixmap keeps, so that making one is no conversion.
                  QImage image(file);
                  if (!image.isNull()) {
                      images.push_back(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
                  }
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
