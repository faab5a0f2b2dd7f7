// Maze files on disk: reading one into a staged maze, writing the board's text safely.
#include "platform/MazeFile.h"

#include <array>

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "core/Errors.h"

namespace gangflur {

namespace {

std::string ShownName(const QString& path) {
    return QDir::toNativeSeparators(path).toStdString();
}

} // namespace

TStagedMaze ReadMazeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw EFOpenError(ShownName(path));
    }
    TMazeTextReader reader;
    std::array<char, 64 * 1024> chunk{};
    std::int64_t total = 0;
    while (true) {
        const qint64 got = file.read(chunk.data(), static_cast<qint64>(chunk.size()));
        if (got < 0) {
            throw EFOpenError(ShownName(path));
        }
        if (got == 0) {
            break; // the end of the file
        }
        if (!reader.Feed(std::string_view(chunk.data(), static_cast<std::size_t>(got)))) {
            break;
        }
        total += got;
        if (total >= MazeFileReadLimit) {
            throw EFileTooLarge(ShownName(path));
        }
    }
    return reader.Finish();
}

void WriteMazeFile(const QString& path, const std::string& text) {
    // Unbuffered, with every write checked: a buffered save file that is flushed only part way
    // at its commit would still be committed, cut short, in place of the old file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        throw EFCreateError(ShownName(path));
    }
    const char* next = text.data();
    auto left = static_cast<qint64>(text.size());
    while (left > 0) {
        const qint64 written = file.write(next, left);
        if (written <= 0) {
            file.cancelWriting();
            throw EFCreateError(ShownName(path));
        }
        next += written;
        left -= written;
    }
    if (!file.commit()) {
        throw EFCreateError(ShownName(path));
    }
}

} // namespace gangflur
