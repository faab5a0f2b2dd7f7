// A file's name as the system has it, which on Linux need not be valid UTF-8, and as it is
// shown to the user.
#include "platform/FileName.h"

#include "core/FileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace gangflur {

namespace {

#ifdef Q_OS_UNIX
// The entry of the folder that Qt shows as this name, when there is exactly one.
QByteArray FindUndecodable(const QByteArray& folder, const QString& shownName) {
    DIR* entries = opendir(folder.isEmpty() ? "." : folder.constData());
    if (entries == nullptr) {
        return {};
    }
    QByteArray found;
    int matches = 0;
    while (const dirent* entry = readdir(entries)) {
        if (QFile::decodeName(entry->d_name) == shownName) {
            found = entry->d_name;
            ++matches;
        }
    }
    closedir(entries);
    return matches == 1 ? found : QByteArray();
}
#endif

} // namespace

TFileName::TFileName(QByteArray native, QString shown)
    : fNative(std::move(native)), fShown(std::move(shown)) {}

TFileName::TFileName(const QString& name)
    : fNative(QFile::encodeName(name)), fShown(QDir::toNativeSeparators(name)) {
#ifdef Q_OS_UNIX
    struct stat status {};
    if (name.contains(QChar::ReplacementCharacter) && ::lstat(fNative.constData(), &status) != 0) {
        const QFileInfo info(name);
        const QByteArray folder = QFile::encodeName(info.path());
        const QByteArray entry = FindUndecodable(folder, info.fileName());
        if (!entry.isEmpty()) {
            fNative = folder + '/' + entry;
        }
    }
#endif
}

TFileName TFileName::FromNative(const QByteArray& native) {
    return {native, QDir::toNativeSeparators(QFile::decodeName(native))};
}

TFileName TFileName::FromNativeString(const std::string& native) {
    return FromNative(QByteArray::fromStdString(native));
}

TFileName TFileName::Numbered(std::int32_t number) const {
    return FromNativeString(NumberedName(fNative.toStdString(), number));
}

} // namespace gangflur
