// Files written safely, one or a set of them: the old files or the new, never lost.
#include "platform/SafeWriter.h"

#include <algorithm>
#include <cerrno>
#include <random>
#include <string>

#include <QFileInfo>
#include <QIODevice>

#include "core/Errors.h"
#include "platform/FileReasons.h"
#include "platform/Utf8.h"

#ifdef Q_OS_UNIX
#include <array>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/FileDescriptor.h"
#endif

#ifdef Q_OS_WIN
#include <QDir>
#include <QFile>
#include <windows.h>
#endif

namespace gangflur {

namespace {

[[noreturn]] void Fail(const TFileName& name, const std::string& reason) {
    throw EFCreateError(name.Shown().toStdString(), reason);
}

// Temporary files are named ".gangflur-", the writing process's number and a few random
// letters, all in base 36: short whatever the target is called, hidden in file lists, and
// known again as a save cut short once their process is gone.
constexpr std::string_view TemporaryMark = ".gangflur-";

std::string Base36(std::uint64_t value) {
    std::string digits;
    do {
        const auto digit = static_cast<char>(value % 36);
        digits.insert(digits.begin(), digit < 10 ? static_cast<char>('0' + digit)
                                                 : static_cast<char>('a' + digit - 10));
        value /= 36;
    } while (value > 0);
    return digits;
}

std::string TemporaryName(std::uint64_t process) {
    static std::random_device entropy;
    return std::string(TemporaryMark) + Base36(process) + "-" + Base36(entropy() % 2176782336U);
}

// A write-only device over a file that is being staged: buffered, and keeping the first error
// the system reported; every write after it fails.
class TStagingDevice final : public QIODevice {
public:
#ifdef Q_OS_UNIX
    explicit TStagingDevice(int descriptor) : fDescriptor(descriptor) {
        QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
#else
    explicit TStagingDevice(QFile& file) : fFile(file) {
        QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
#endif
    ~TStagingDevice() override {
        QIODevice::close();
    }

    bool isSequential() const override {
        return true;
    }
    bool Failed() const {
        return fFailed;
    }
    int Error() const {
        return fError;
    }

    // Writes what is left in the buffer; true when all of it was written.
    bool Finish() {
        FlushBuffer();
        return !fFailed;
    }

protected:
    qint64 readData(char*, qint64) override {
        return -1;
    }
    qint64 writeData(const char* data, qint64 size) override {
        if (fFailed) {
            return -1;
        }
        const auto length = static_cast<std::size_t>(size);
        // A large piece, as a maze's whole text is, goes out as it stands, not copied into the
        // buffer first; what the buffer holds goes out before it.
        const bool direct = length >= DirectSize;
        if (direct || fBuffer.size() + length > BufferSize) {
            FlushBuffer();
        }
        if (direct) {
            WriteOut(data, length);
        } else {
            fBuffer.append(data, length);
        }
        return fFailed ? -1 : size;
    }

private:
    static constexpr std::size_t BufferSize = 256 * 1024;
    static constexpr std::size_t DirectSize = 64 * 1024;

    void FlushBuffer() {
        WriteOut(fBuffer.data(), fBuffer.size());
        fBuffer.clear();
    }

    void WriteOut(const char* next, std::size_t left) {
        while (left > 0 && !fFailed) {
#ifdef Q_OS_UNIX
            const ssize_t written = ::write(fDescriptor, next, left);
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written <= 0) {
                fError = written < 0 ? errno : ENOSPC;
                fFailed = true;
                break;
            }
#else
            const qint64 written = fFile.write(next, static_cast<qint64>(left));
            if (written <= 0) {
                fError = fFile.error() == QFileDevice::ResourceError ? ENOSPC : EIO;
                fFailed = true;
                break;
            }
#endif
            next += written;
            left -= static_cast<std::size_t>(written);
        }
    }

#ifdef Q_OS_UNIX
    int fDescriptor;
#else
    QFile& fFile;
#endif
    std::string fBuffer;
    bool fFailed = false;
    int fError = 0;
};

// Raised by StopIfFailed, caught by Add.
struct TStagingFailed {};

} // namespace

void TFileSet::StopIfFailed(const QIODevice& device) {
    const auto* staging = dynamic_cast<const TStagingDevice*>(&device);
    if (staging != nullptr && staging->Failed()) {
        throw TStagingFailed{};
    }
}

namespace {

// Hands the device to the writer, which may stop early once it has failed.
void WriteTo(QIODevice& device, const std::function<void(QIODevice&)>& write) {
    try {
        write(device);
    } catch (const TStagingFailed&) {
        // Add tells the device's error.
    }
}

} // namespace

void TFileSet::Add(const TFileName& name, std::string_view bytes) {
    Add(name, [bytes](QIODevice& device) {
        device.write(bytes.data(), static_cast<qint64>(bytes.size()));
    });
}

void WriteFileSafely(const TFileName& name, std::string_view bytes) {
    TFileSet set;
    set.Add(name, bytes);
    set.Commit();
}

namespace {

// "„a.txt“, „b.txt“ und „c.txt“".
std::string NamesListed(const std::vector<const TFileName*>& names) {
    std::string listed;
    for (std::size_t k = 0; k < names.size(); ++k) {
        listed += k == 0 ? "" : k + 1 == names.size() ? " und " : ", ";
        listed += "„" + names[k]->Shown().toStdString() + "“";
    }
    return listed;
}

// The error of a commit cut short: the file that failed, and what had been replaced already.
[[noreturn]] void FailCommit(const TFileName& name, const std::string& reason,
                             const std::vector<const TFileName*>& replaced) {
    EFCreateError error(name.Shown().toStdString(), reason);
    if (!replaced.empty()) {
        error.SetDetailed(
            error.Detailed() +
            (replaced.size() == 1 ? "; ersetzt ist schon " : "; ersetzt sind schon ") +
            NamesListed(replaced));
    }
    throw error;
}

} // namespace

#ifdef Q_OS_UNIX

namespace {

using TDescriptor = TFileDescriptor;

TDescriptor Own(int descriptor) {
    return TDescriptor(descriptor);
}

QByteArray FolderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

// Where a name leads: the file at the end of its symbolic links, with its status when it is
// there. The folders on the way are the system's to resolve, which applies its own rule on
// links to them; each link of the name itself is checked here by the same rule.
struct TTarget {
    QByteArray path;
    std::optional<struct stat> existing;
};

TTarget ResolveTarget(const TFileName& name) {
    // As many links as the system itself follows before it calls them a loop.
    constexpr int MostLinks = 40;
    QByteArray path = name.Native();
    for (int links = 0;; ++links) {
        struct stat status {};
        if (::lstat(path.constData(), &status) != 0) {
            if (errno == ENOENT) {
                return {path, std::nullopt};
            }
            Fail(name, FileErrorReason(errno, TFileAccess::Write));
        }
        if (!S_ISLNK(status.st_mode)) {
            return {path, status};
        }
        if (links == MostLinks) {
            Fail(name, FileErrorReason(ELOOP, TFileAccess::Write));
        }
        const QByteArray folder = FolderOf(path);
        struct stat folderStatus {};
        if (::stat(folder.constData(), &folderStatus) == 0 &&
            (folderStatus.st_mode & S_ISVTX) != 0 && (folderStatus.st_mode & S_IWOTH) != 0 &&
            status.st_uid != ::geteuid() && status.st_uid != folderStatus.st_uid) {
            Fail(name, ForeignLinkReason());
        }
        std::array<char, PATH_MAX> pointed{};
        const ssize_t length = ::readlink(path.constData(), pointed.data(), pointed.size());
        if (length < 0 || static_cast<std::size_t>(length) >= pointed.size()) {
            Fail(name, FileErrorReason(length < 0 ? errno : ENAMETOOLONG, TFileAccess::Write));
        }
        const QByteArray next(pointed.data(), static_cast<qsizetype>(length));
        path = next.startsWith('/') || !path.contains('/') ? next : FolderOf(path) + '/' + next;
    }
}

// Why what stands at the target is no file a set replaces, or "" where it is one or is not there.
// A write-protected file is not replaced either: the rename into its place needs the folder's
// rights alone, and would put aside the file's own.
std::string NoFileReason(const TTarget& target) {
    if (!target.existing) {
        return {};
    }
    if (!S_ISREG(target.existing->st_mode)) {
        return NotARegularFileReason(target.existing->st_mode);
    }
    const bool writable = (target.existing->st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
                          (::access(target.path.constData(), W_OK) == 0 || errno != EACCES);
    return writable ? std::string() : ReadOnlyFileReason();
}

// All of the bytes through pread or pwrite, again after an interruption; false, with errno set,
// when the system moved none (then `stalled` is the error).
template <class Bytes, class Move>
bool AllAt(Move move, int descriptor, Bytes* data, std::size_t size, off_t offset, int stalled) {
    while (size > 0) {
        const ssize_t moved = move(descriptor, data, size, offset);
        if (moved < 0 && errno == EINTR) {
            continue;
        }
        if (moved <= 0) {
            if (moved == 0) {
                errno = stalled;
            }
            return false;
        }
        data += moved;
        size -= static_cast<std::size_t>(moved);
        offset += moved;
    }
    return true;
}

bool WriteAllAt(int descriptor, const char* data, std::size_t size, off_t offset) {
    return AllAt(::pwrite, descriptor, data, size, offset, ENOSPC);
}

bool ReadAllAt(int descriptor, char* data, std::size_t size, off_t offset) {
    return AllAt(::pread, descriptor, data, size, offset, EIO);
}

// A file with more than one name: its contents are replaced where they are, from the staged
// file. The file first grows to the new length, which is where a full disk or a size limit
// stops a write, and is cut back to its old length when that fails; only then is the rest
// written over the old contents, which needs no more room. Should that still fail, the old
// contents go back. Returns 0, or the system's error.
int WriteInPlace(const QByteArray& target, const QByteArray& staged) {
    const TDescriptor source = Own(::open(staged.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    struct stat sourceStatus {};
    if (!source || ::fstat(*source, &sourceStatus) != 0) {
        return errno;
    }
    std::string text(static_cast<std::size_t>(sourceStatus.st_size), '\0');
    if (!ReadAllAt(*source, text.data(), text.size(), 0)) {
        return errno;
    }
    const TDescriptor file =
        Own(::open(target.constData(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW));
    struct stat status {};
    if (!file || ::fstat(*file, &status) != 0) {
        return errno;
    }
    if (!S_ISREG(status.st_mode)) {
        return EINVAL;
    }
    const auto oldSize = static_cast<std::size_t>(status.st_size);
    const std::size_t head = std::min(oldSize, text.size());
    std::string old(head, '\0');
    if (!ReadAllAt(*file, old.data(), head, 0)) {
        return errno;
    }
    if (text.size() > oldSize && !WriteAllAt(*file, text.data() + oldSize, text.size() - oldSize,
                                             static_cast<off_t>(oldSize))) {
        const int error = errno;
        (void)::ftruncate(*file, static_cast<off_t>(oldSize));
        return error;
    }
    if (!WriteAllAt(*file, text.data(), head, 0)) {
        const int error = errno;
        (void)WriteAllAt(*file, old.data(), head, 0);
        (void)::ftruncate(*file, static_cast<off_t>(oldSize));
        return error;
    }
    if ((text.size() < oldSize && ::ftruncate(*file, static_cast<off_t>(text.size())) != 0) ||
        ::fsync(*file) != 0) {
        return errno;
    }
    return 0;
}

// What a save cut short left in the folder: temporary files of the user's own whose process
// is gone.
void RemoveLeftTemporaryFiles(const QByteArray& folder) {
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(::opendir(folder.constData()), ::closedir);
    if (!entries) {
        return;
    }
    const int folderDescriptor = ::dirfd(entries.get());
    while (const dirent* entry = ::readdir(entries.get())) {
        const std::string_view name(entry->d_name);
        if (!name.starts_with(TemporaryMark)) {
            continue;
        }
        // The process's number, a dash, and 1 to 6 random letters and digits.
        const std::string_view rest = name.substr(TemporaryMark.size());
        const std::size_t dash = rest.find('-');
        const auto base36 = [](std::string_view part) {
            return std::all_of(part.begin(), part.end(), [](char ch) {
                return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z');
            });
        };
        if (dash == 0 || dash == std::string_view::npos || dash > 12 || rest.size() - dash < 2 ||
            rest.size() - dash > 7 || !base36(rest.substr(0, dash)) ||
            !base36(rest.substr(dash + 1))) {
            continue;
        }
        const auto process = static_cast<pid_t>(
            std::strtoll(std::string(rest.substr(0, dash)).c_str(), nullptr, 36));
        struct stat status {};
        if (process > 0 && ::kill(process, 0) != 0 && errno == ESRCH &&
            ::fstatat(folderDescriptor, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode) && status.st_uid == ::geteuid()) {
            ::unlinkat(folderDescriptor, entry->d_name, 0);
        }
    }
}

} // namespace

struct TFileSet::TStaged {
    TFileName name;
    QByteArray target;
    QByteArray temporary; // empty once it is in place or gone
    bool existed = false;
    bool inPlace = false;
};

TFileSet::TFileSet() = default;

TFileSet::~TFileSet() {
    for (const std::unique_ptr<TStaged>& staged : fStaged) {
        if (!staged->temporary.isEmpty()) {
            ::unlink(staged->temporary.constData());
        }
    }
}

void TFileSet::Add(const TFileName& name, const std::function<void(QIODevice&)>& write) {
    if (name.Native().isEmpty()) {
        Fail(name, FileErrorReason(ENOENT, TFileAccess::Read));
    }
    const TTarget target = ResolveTarget(name);
    if (const std::string reason = NoFileReason(target); !reason.empty()) {
        Fail(name, reason);
    }
    const QByteArray folder = FolderOf(target.path);
    const bool newFolder = std::none_of(fStaged.begin(), fStaged.end(), [&](const auto& staged) {
        return FolderOf(staged->target) == folder;
    });
    if (newFolder) {
        RemoveLeftTemporaryFiles(folder);
    }
    auto staged = std::make_unique<TStaged>(TStaged{
        .name = name,
        .target = target.path,
        .temporary = {},
        .existed = target.existing.has_value(),
        .inPlace = target.existing && target.existing->st_nlink > 1,
    });

    // In place of an existing file the new one is the user's alone until it is complete; in
    // place of no file it is made as any new file is (the umask and the folder's default access
    // rules apply): never more open than it will be.
    TDescriptor file;
    for (int attempt = 0; attempt < 100 && !file; ++attempt) {
        staged->temporary =
            folder + '/' +
            QByteArray::fromStdString(TemporaryName(static_cast<std::uint64_t>(::getpid())));
        file = Own(::open(staged->temporary.constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW,
                          target.existing ? 0600 : 0666));
        if (!file && errno != EEXIST) {
            break;
        }
    }
    if (!file) {
        const int error = errno;
        staged->temporary.clear();
        // A folder that is there but cannot take the file: why, as the target's own name.
        Fail(name, FileErrorReason(error, TFileAccess::Write));
    }
    // Owned by the set from now on: a failure below removes the temporary file.
    TStaged& entry = *staged;
    fStaged.push_back(std::move(staged));

    TStagingDevice device(*file);
    WriteTo(device, write);
    if (!device.Finish()) {
        Fail(name, FileErrorReason(device.Error(), TFileAccess::Write));
    }
    if (target.existing && !entry.inPlace) {
        // Someone else's file, saved by root, stays theirs; a user keeps the group where
        // allowed. Where neither may be set the new file is the user's own. The mode comes
        // after them, as a change of owner may clear some of its bits.
        (void)::fchown(*file, target.existing->st_uid, target.existing->st_gid);
        if (::fchmod(*file, target.existing->st_mode & 07777) != 0) {
            Fail(name, FileErrorReason(errno, TFileAccess::Write));
        }
    }
    // Written through before the rename, its mode and owner with it.
    if (::fsync(*file) != 0) {
        Fail(name, FileErrorReason(errno, TFileAccess::Write));
    }
}

void TFileSet::Commit() {
    std::vector<const TFileName*> replaced;
    std::vector<TStaged*> made;
    for (const std::unique_ptr<TStaged>& staged : fStaged) {
        int error = 0;
        if (staged->inPlace) {
            error = WriteInPlace(staged->target, staged->temporary);
            ::unlink(staged->temporary.constData());
        } else if (::rename(staged->temporary.constData(), staged->target.constData()) != 0) {
            error = errno;
        }
        if (error != 0) {
            // The new files of this set go again; those it replaced cannot come back.
            for (const TStaged* each : made) {
                ::unlink(each->target.constData());
            }
            if (!staged->inPlace) {
                ::unlink(staged->temporary.constData());
            }
            staged->temporary.clear();
            FailCommit(staged->name, FileErrorReason(error, TFileAccess::Write), replaced);
        }
        staged->temporary.clear();
        if (staged->existed) {
            replaced.push_back(&staged->name);
        } else {
            made.push_back(staged.get());
        }
    }
    fStaged.clear();
}

std::vector<TFileName> ExistingNames(const std::vector<TFileName>& names) {
    std::vector<TFileName> existing;
    for (const TFileName& name : names) {
        struct stat status {};
        if (::lstat(name.Native().constData(), &status) == 0) {
            existing.push_back(name);
        }
    }
    return existing;
}

std::string WhyNotReplaceable(const TFileName& name) {
    try {
        return NoFileReason(ResolveTarget(name));
    } catch (const EFCreateError&) {
        return {}; // a link it will not follow: the save itself says so
    }
}

#else // Windows

namespace {

std::wstring Wide(const QString& path) {
    return QDir::toNativeSeparators(path).toStdWString();
}

// The reason for what Windows said, in the words of the system's error numbers.
std::string WindowsReason(DWORD code) {
    switch (code) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return FileErrorReason(ENOSPC, TFileAccess::Write);
    case ERROR_ACCESS_DENIED:
        return FileErrorReason(EACCES, TFileAccess::Write);
    case ERROR_WRITE_PROTECT:
        return FileErrorReason(EROFS, TFileAccess::Write);
    case ERROR_FILENAME_EXCED_RANGE:
        return FileErrorReason(ENAMETOOLONG, TFileAccess::Write);
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
    case ERROR_INVALID_NAME:
        return FileErrorReason(ENOENT, TFileAccess::Write);
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return FileErrorReason(EBUSY, TFileAccess::Write);
    default:
        return "Systemfehler " + std::to_string(code);
    }
}

} // namespace

struct TFileSet::TStaged {
    TFileName name;
    QString target;
    QString temporary; // empty once it is in place or gone
    bool existed = false;
};

namespace {

// What the name stands for, a link followed.
QFileInfo TargetOf(const TFileName& name) {
    QString path = QFile::decodeName(name.Native());
    const QFileInfo given(path);
    if (given.isSymLink()) {
        path = given.symLinkTarget();
    }
    return QFileInfo(path);
}

// Why what stands at the target is no file a set replaces, or "" where it is one or is not there.
// A read-only file is refused with its reason before anything is written: Windows would refuse
// to replace it only at the end, saying no more than that access was denied.
std::string NoFileReason(const QFileInfo& target) {
    if (!target.exists()) {
        return {};
    }
    if (target.isFile()) {
        const DWORD attributes = GetFileAttributesW(Wide(target.absoluteFilePath()).c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0
                   ? ReadOnlyFileReason()
                   : std::string();
    }
    return target.isDir() ? FileErrorReason(EISDIR, TFileAccess::Write) : NotARegularFileReason(0);
}

} // namespace

TFileSet::TFileSet() = default;

TFileSet::~TFileSet() {
    for (const std::unique_ptr<TStaged>& staged : fStaged) {
        if (!staged->temporary.isEmpty()) {
            QFile::remove(staged->temporary);
        }
    }
}

void TFileSet::Add(const TFileName& name, const std::function<void(QIODevice&)>& write) {
    if (name.Native().isEmpty()) {
        Fail(name, FileErrorReason(ENOENT, TFileAccess::Read));
    }
    const QFileInfo target = TargetOf(name);
    if (const std::string reason = NoFileReason(target); !reason.empty()) {
        Fail(name, reason);
    }
    auto staged = std::make_unique<TStaged>(TStaged{.name = name,
                                                    .target = target.absoluteFilePath(),
                                                    .temporary = {},
                                                    .existed = target.exists()});
    QFile file;
    for (int attempt = 0; attempt < 100 && !file.isOpen(); ++attempt) {
        staged->temporary =
            target.absolutePath() + '/' +
            FromUtf8(TemporaryName(static_cast<std::uint64_t>(GetCurrentProcessId())));
        file.setFileName(staged->temporary);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) &&
            !QFile::exists(staged->temporary)) {
            const DWORD code = GetLastError();
            staged->temporary.clear();
            Fail(name, WindowsReason(code));
        }
    }
    if (!file.isOpen()) {
        staged->temporary.clear();
        Fail(name, WindowsReason(ERROR_ACCESS_DENIED));
    }
    fStaged.push_back(std::move(staged));
    TStagingDevice device(file);
    WriteTo(device, write);
    if (!device.Finish() || !file.flush()) {
        Fail(name, FileErrorReason(device.Failed() ? device.Error() : ENOSPC, TFileAccess::Write));
    }
    file.close();
}

void TFileSet::Commit() {
    std::vector<const TFileName*> replaced;
    std::vector<TStaged*> made;
    for (const std::unique_ptr<TStaged>& staged : fStaged) {
        if (!MoveFileExW(Wide(staged->temporary).c_str(), Wide(staged->target).c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            const DWORD code = GetLastError();
            for (const TStaged* each : made) {
                QFile::remove(each->target);
            }
            QFile::remove(staged->temporary);
            staged->temporary.clear();
            FailCommit(staged->name, WindowsReason(code), replaced);
        }
        staged->temporary.clear();
        if (staged->existed) {
            replaced.push_back(&staged->name);
        } else {
            made.push_back(staged.get());
        }
    }
    fStaged.clear();
}

std::vector<TFileName> ExistingNames(const std::vector<TFileName>& names) {
    std::vector<TFileName> existing;
    for (const TFileName& name : names) {
        const QFileInfo info(QFile::decodeName(name.Native()));
        if (info.exists() || info.isSymLink()) {
            existing.push_back(name);
        }
    }
    return existing;
}

std::string WhyNotReplaceable(const TFileName& name) {
    return NoFileReason(TargetOf(name));
}

#endif

} // namespace gangflur
