// Maze files on disk: reading one into a staged maze, writing the board's text safely.
#include "platform/MazeFile.h"

#include <array>
#include <cerrno>
#include <string_view>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include "core/Errors.h"
#include "platform/FileReasons.h"
#include "platform/SafeWriter.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/FileDescriptor.h"
#endif

namespace gangflur {

namespace {

std::string ShownName(const TFileName& name) {
    return name.Shown().toStdString();
}

[[noreturn]] void FailToRead(const TFileName& name, const std::string& reason) {
    throw EFOpenError(ShownName(name), reason);
}

// The maze text's error told in full: the file, the line where one applies, and for a file
// too short to hold a maze what a maze file begins with.
void AddWhereItIs(EGangflurError& error, const TFileName& name, std::size_t line) {
    if (error.HasDetails()) {
        return;
    }
    const std::string header = "eine Labyrinth-Datei beginnt mit drei Zeilen: Feldgröße, "
                               "letzte Reihe, letzte Spalte";
    if (dynamic_cast<const EListError*>(&error) != nullptr) {
        error.SetDetailed(line <= 1 ? ShownName(name) + ": Die Datei ist leer; " + header
                                    : ShownName(name) + ", Zeile " + std::to_string(line) +
                                          ": Die Zeile fehlt; " + header);
        return;
    }
    error.SetDetailed(ShownName(name) + (line > 0 ? ", Zeile " + std::to_string(line) : "") + ": " +
                      error.what());
}

// Feeds the reader from the open file, 64 KiB at a time, only as far as the maze needs.
template <class Read> TStagedMaze ReadWith(const TFileName& name, Read read) {
    TMazeTextReader reader;
    std::array<char, 64 * 1024> chunk{};
    std::int64_t total = 0;
    while (true) {
        const std::int64_t got = read(chunk.data(), chunk.size());
        if (got == 0) {
            break; // the end of the file
        }
        if (!reader.Feed(std::string_view(chunk.data(), static_cast<std::size_t>(got)))) {
            break;
        }
        total += got;
        if (total >= MazeFileReadLimit) {
            // Past the whole board only costs can follow; those read so far are kept.
            if (reader.BoardComplete()) {
                break;
            }
            throw EFileTooLarge(ShownName(name));
        }
    }
    try {
        return reader.Finish();
    } catch (EGangflurError& error) {
        AddWhereItIs(error, name, reader.FailureLine());
        throw;
    }
}

#ifdef Q_OS_UNIX

using TDescriptor = TFileDescriptor;

#endif

} // namespace

TStagedMaze ReadMazeFile(const TFileName& name) {
#ifdef Q_OS_UNIX
    // Opened and read without blocking, so that a pipe with no writer, a device or a file that
    // keeps its data back (as /proc/kmsg) does not hold the program; it must be a regular file.
    const int opened =
        ::open(name.Native().constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (opened < 0) {
        FailToRead(name, FileErrorReason(errno, TFileAccess::Read));
    }
    const TDescriptor file(opened);
    struct stat status {};
    if (::fstat(*file, &status) != 0) {
        FailToRead(name, FileErrorReason(errno, TFileAccess::Read));
    }
    if (!S_ISREG(status.st_mode)) {
        FailToRead(name, NotARegularFileReason(status.st_mode));
    }
    QElapsedTimer waited;
    waited.start();
    return ReadWith(name, [&](char* data, std::size_t size) -> std::int64_t {
        while (true) {
            const ssize_t got = ::read(*file, data, size);
            if (got >= 0) {
                return got;
            }
            if (errno == EINTR) {
                continue;
            }
            const int left = MazeFileWaitLimit - static_cast<int>(waited.elapsed());
            if (errno != EAGAIN || left <= 0) {
                FailToRead(name, FileErrorReason(errno, TFileAccess::Read));
            }
            pollfd wait{.fd = *file, .events = POLLIN, .revents = 0};
            if (::poll(&wait, 1, left) == 0) {
                FailToRead(name, FileErrorReason(EAGAIN, TFileAccess::Read));
            }
        }
    });
#else
    const QString path = QFile::decodeName(name.Native());
    const QFileInfo info(path);
    if (!info.exists()) {
        FailToRead(name, FileErrorReason(ENOENT, TFileAccess::Read));
    }
    if (info.isDir()) {
        FailToRead(name, FileErrorReason(EISDIR, TFileAccess::Read));
    }
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        FailToRead(name, info.isFile() ? FileErrorReason(EACCES, TFileAccess::Read)
                                       : NotARegularFileReason(0));
    }
    return ReadWith(name, [&](char* data, std::size_t size) -> std::int64_t {
        const qint64 got = file.read(data, static_cast<qint64>(size));
        if (got < 0) {
            FailToRead(name, FileErrorReason(EIO, TFileAccess::Read));
        }
        return got;
    });
#endif
}

void WriteMazeFile(const TFileName& name, const std::string& text) {
    WriteFileSafely(name, text);
}

} // namespace gangflur
