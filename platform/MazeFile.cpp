// Maze files on disk: reading one into a staged maze, writing the board's text safely.
#include "platform/MazeFile.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "core/Errors.h"

#ifdef Q_OS_UNIX
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace gangflur {

namespace {

// Feeds the reader from the open file, 64 KiB at a time, only as far as the maze needs.
template <class Read> TStagedMaze ReadWith(const TFileName& name, Read read) {
    TMazeTextReader reader;
    std::array<char, 64 * 1024> chunk{};
    std::int64_t total = 0;
    while (true) {
        const std::int64_t got = read(chunk.data(), chunk.size());
        if (got < 0) {
            throw EFOpenError(name.Shown().toStdString());
        }
        if (got == 0) {
            break; // the end of the file
        }
        if (!reader.Feed(std::string_view(chunk.data(), static_cast<std::size_t>(got)))) {
            break;
        }
        total += got;
        if (total >= MazeFileReadLimit) {
            throw EFileTooLarge(name.Shown().toStdString());
        }
    }
    return reader.Finish();
}

#ifdef Q_OS_UNIX

struct TCloseDescriptor {
    void operator()(const int* descriptor) const {
        ::close(*descriptor);
        delete descriptor;
    }
};
using TDescriptor = std::unique_ptr<int, TCloseDescriptor>;

TDescriptor Own(int descriptor) {
    return descriptor >= 0 ? TDescriptor(new int(descriptor)) : TDescriptor();
}

bool WriteAllAt(int descriptor, const char* data, std::size_t size, off_t offset) {
    while (size > 0) {
        const ssize_t written = ::pwrite(descriptor, data, size, offset);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
        offset += written;
    }
    return true;
}

bool ReadAllAt(int descriptor, char* data, std::size_t size, off_t offset) {
    while (size > 0) {
        const ssize_t got = ::pread(descriptor, data, size, offset);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return false;
        }
        data += got;
        size -= static_cast<std::size_t>(got);
        offset += got;
    }
    return true;
}

// The file a name ends up at, through any symbolic links; for a link to nothing yet, where it
// points. A name that is no link is itself.
QByteArray FollowLinks(const QByteArray& native) {
    struct stat status {};
    if (::lstat(native.constData(), &status) != 0 || !S_ISLNK(status.st_mode)) {
        return native;
    }
    if (char* resolved = ::realpath(native.constData(), nullptr)) {
        QByteArray target(resolved);
        std::free(resolved);
        return target;
    }
    std::array<char, PATH_MAX> target{};
    const ssize_t length = ::readlink(native.constData(), target.data(), target.size() - 1);
    if (length <= 0) {
        return native;
    }
    const QByteArray pointed(target.data(), static_cast<int>(length));
    if (pointed.startsWith('/')) {
        return pointed;
    }
    const qsizetype slash = native.lastIndexOf('/');
    return slash < 0 ? pointed : native.left(slash + 1) + pointed;
}

// A file with more than one name: its contents are replaced where they are. The file first
// grows to the new length, which is where a full disk or a size limit stops a write, and is
// cut back to its old length when that fails; only then is the rest written over the old
// contents, which needs no more room. Should that still fail, the old contents go back.
void WriteInPlace(const TFileName& name, const QByteArray& target, const std::string& text) {
    const auto fail = [&] { throw EFCreateError(name.Shown().toStdString()); };
    const TDescriptor file = Own(::open(target.constData(), O_RDWR | O_CLOEXEC | O_NOCTTY));
    struct stat status {};
    if (!file || ::fstat(*file, &status) != 0 || !S_ISREG(status.st_mode)) {
        fail();
    }
    const auto oldSize = static_cast<std::size_t>(status.st_size);
    const std::size_t head = std::min(oldSize, text.size());
    std::string old(head, '\0');
    if (!ReadAllAt(*file, old.data(), head, 0)) {
        fail();
    }
    if (text.size() > oldSize && !WriteAllAt(*file, text.data() + oldSize, text.size() - oldSize,
                                             static_cast<off_t>(oldSize))) {
        (void)::ftruncate(*file, static_cast<off_t>(oldSize));
        fail();
    }
    if (!WriteAllAt(*file, text.data(), head, 0)) {
        (void)WriteAllAt(*file, old.data(), head, 0);
        (void)::ftruncate(*file, static_cast<off_t>(oldSize));
        fail();
    }
    if ((text.size() < oldSize && ::ftruncate(*file, static_cast<off_t>(text.size())) != 0) ||
        ::fsync(*file) != 0) {
        fail();
    }
}

// The name of the temporary file a save writes beside its target: the target's name, this
// mark, and a few random letters and digits.
constexpr std::string_view TemporaryMark = ".gangflur-";

bool IsTemporaryFileOf(std::string_view entry, std::string_view targetName) {
    if (entry.size() <= targetName.size() + TemporaryMark.size() ||
        entry.substr(0, targetName.size()) != targetName ||
        entry.substr(targetName.size(), TemporaryMark.size()) != TemporaryMark) {
        return false;
    }
    // A 32-bit random number in base 36 has at most 7 digits.
    const std::string_view random = entry.substr(targetName.size() + TemporaryMark.size());
    return random.size() <= 7 && std::all_of(random.begin(), random.end(), [](char ch) {
               return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z');
           });
}

// A save that was cut short (the program killed, the machine off) leaves its temporary file;
// the next save of the same file removes those of the user's own.
void RemoveLeftTemporaryFiles(const QByteArray& target) {
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0    ? QByteArray(".")
                              : slash == 0 ? QByteArray("/")
                                           : target.left(slash);
    const std::string_view name(target.constData() + slash + 1,
                                static_cast<std::size_t>(target.size() - slash - 1));
    if (name.empty()) {
        return;
    }
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(::opendir(folder.constData()), ::closedir);
    if (!entries) {
        return;
    }
    const int folderDescriptor = ::dirfd(entries.get());
    while (const dirent* entry = ::readdir(entries.get())) {
        struct stat status {};
        if (IsTemporaryFileOf(entry->d_name, name) &&
            ::fstatat(folderDescriptor, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode) && status.st_uid == ::geteuid()) {
            ::unlinkat(folderDescriptor, entry->d_name, 0);
        }
    }
}

// A new file beside the target, written whole and then renamed over it: the old file stays as
// it was until the new one is complete. In place of an existing file it is the user's alone
// until it is complete, and just before the rename it gets the old file's owner, group (where
// the program may set them) and mode. In place of no file it is made as any new file is (the
// umask and the folder's default access rules apply): never more open than it will be.
void WriteReplacing(const TFileName& name, const QByteArray& target, const std::string& text,
                    const std::optional<struct stat>& existing) {
    const auto fail = [&] { throw EFCreateError(name.Shown().toStdString()); };
    RemoveLeftTemporaryFiles(target);
    std::random_device entropy;
    TDescriptor file;
    QByteArray temporary;
    for (int attempt = 0; attempt < 100 && !file; ++attempt) {
        temporary = target + QByteArray(TemporaryMark.data(), TemporaryMark.size()) +
                    QByteArray::number(entropy(), 36);
        file = Own(::open(temporary.constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW,
                          existing ? 0600 : 0666));
        if (!file && errno != EEXIST) {
            break;
        }
    }
    if (!file) {
        fail();
    }
    bool written = WriteAllAt(*file, text.data(), text.size(), 0);
    if (written && existing) {
        // Someone else's file, saved by root, stays theirs; a user keeps the group where
        // allowed. Where neither may be set the new file is the user's own. The mode comes
        // after them, as a change of owner may clear some of its bits.
        (void)::fchown(*file, existing->st_uid, existing->st_gid);
        written = ::fchmod(*file, existing->st_mode & 07777) == 0;
    }
    // Written through before the rename, its mode and owner with it.
    written = written && ::fsync(*file) == 0;
    if (!written || ::rename(temporary.constData(), target.constData()) != 0) {
        ::unlink(temporary.constData());
        fail();
    }
}

#endif

} // namespace

TStagedMaze ReadMazeFile(const TFileName& name) {
#ifdef Q_OS_UNIX
    // Opened without blocking, so that a pipe with no writer or a device does not hold the
    // program; then it must be a regular file.
    const TDescriptor file =
        Own(::open(name.Native().constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat status {};
    if (!file || ::fstat(*file, &status) != 0 || !S_ISREG(status.st_mode) ||
        ::fcntl(*file, F_SETFL, ::fcntl(*file, F_GETFL) & ~O_NONBLOCK) != 0) {
        throw EFOpenError(name.Shown().toStdString());
    }
    return ReadWith(name, [&](char* data, std::size_t size) -> std::int64_t {
        while (true) {
            const ssize_t got = ::read(*file, data, size);
            if (got >= 0 || errno != EINTR) {
                return got;
            }
        }
    });
#else
    const QString path = QFile::decodeName(name.Native());
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        throw EFOpenError(name.Shown().toStdString());
    }
    return ReadWith(name, [&](char* data, std::size_t size) -> std::int64_t {
        return file.read(data, static_cast<qint64>(size));
    });
#endif
}

void WriteMazeFile(const TFileName& name, const std::string& text) {
#ifdef Q_OS_UNIX
    const QByteArray target = FollowLinks(name.Native());
    struct stat status {};
    if (::stat(target.constData(), &status) != 0) {
        WriteReplacing(name, target, text, std::nullopt);
        return;
    }
    if (!S_ISREG(status.st_mode)) {
        throw EFCreateError(name.Shown().toStdString());
    }
    if (status.st_nlink > 1) {
        WriteInPlace(name, target, text);
    } else {
        WriteReplacing(name, target, text, status);
    }
#else
    const QString path = QFile::decodeName(name.Native());
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile()) {
        throw EFCreateError(name.Shown().toStdString());
    }
    // Unbuffered, with every write checked: a buffered save file that is flushed only part way
    // at its commit would still be committed, cut short, in place of the old file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        throw EFCreateError(name.Shown().toStdString());
    }
    const char* next = text.data();
    auto left = static_cast<qint64>(text.size());
    while (left > 0) {
        const qint64 written = file.write(next, left);
        if (written <= 0) {
            file.cancelWriting();
            throw EFCreateError(name.Shown().toStdString());
        }
        next += written;
        left -= written;
    }
    if (!file.commit()) {
        throw EFCreateError(name.Shown().toStdString());
    }
#endif
}

} // namespace gangflur
