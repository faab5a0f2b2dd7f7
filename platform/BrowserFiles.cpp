// Files in a browser: the browser's chooser in, downloads out, the page's memory between.
#include "platform/BrowserFiles.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace gangflur {

namespace {

#ifdef Q_OS_WASM
bool gThroughBrowser = true;
#else
bool gThroughBrowser = false;
#endif
std::function<void(const QString&, const QByteArray&)> gReceiver;
std::function<bool(QString&, QByteArray&)> gChooser;

// The page's memory: a folder for the file opened last and one for the save under way.
QString MemoryFolder(const QString& name) {
    return QDir::tempPath() + QStringLiteral("/gangflur-") + name;
}

// The folder emptied, made where it is missing.
QString EmptyFolder(const QString& name) {
    const QString path = MemoryFolder(name);
    QDir folder(path);
    folder.removeRecursively();
    QDir().mkpath(path);
    return path;
}

// A name the browser reported, as a file's name in a folder: never a path, never empty.
QString PlainFileName(const QString& reported) {
    const QString name = QFileInfo(reported).fileName();
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..")) {
        return QStringLiteral("labyrinth.txt");
    }
    return name;
}

void Opened(const QString& reportedName, const QByteArray& bytes,
            const std::function<void(const QString&)>& opened) {
    if (reportedName.isEmpty()) {
        return; // the chooser was closed without a file
    }
    const QString path =
        EmptyFolder(QStringLiteral("offen")) + QLatin1Char('/') + PlainFileName(reportedName);
    // Where the page's memory is full the file stays short or missing, and opening it says so.
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
        file.close();
    }
    opened(path);
}

} // namespace

bool FilesThroughBrowser() {
    return gThroughBrowser;
}

void SetFilesThroughBrowser(bool throughBrowser) {
    gThroughBrowser = throughBrowser;
}

void OpenThroughBrowser(const QString& nameFilter,
                        std::function<void(const QString& path)> opened) {
    if (gChooser) {
        QString name;
        QByteArray bytes;
        if (gChooser(name, bytes)) {
            Opened(name, bytes, opened);
        }
        return;
    }
    QFileDialog::getOpenFileContent(
        nameFilter, [opened = std::move(opened)](const QString& name, const QByteArray& bytes) {
            Opened(name, bytes, opened);
        });
}

QString DownloadFolder() {
    return EmptyFolder(QStringLiteral("download"));
}

void HandToBrowser(const QString& path) {
    const QString folder = MemoryFolder(QStringLiteral("download"));
    if (QFileInfo(path).absolutePath() != QFileInfo(folder).absoluteFilePath()) {
        return;
    }
    QDir written(folder);
    for (const QString& name : written.entryList(QDir::Files, QDir::Name)) {
        QFile file(written.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray bytes = file.readAll();
        file.close();
        if (gReceiver) {
            gReceiver(name, bytes);
        } else {
            QFileDialog::saveFileContent(bytes, name);
        }
    }
    written.removeRecursively();
}

void SetDownloadReceiver(
    std::function<void(const QString& name, const QByteArray& bytes)> receiver) {
    gReceiver = std::move(receiver);
}

void SetBrowserChooser(std::function<bool(QString& name, QByteArray& bytes)> chooser) {
    gChooser = std::move(chooser);
}

} // namespace gangflur
