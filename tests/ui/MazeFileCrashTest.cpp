// A save ended at any of its system calls, as a killed program ends it: the file is the old one
// or the new one, a private file is never readable by others on the way, and the next save into
// the folder leaves no temporary file behind.
#include <functional>
#include <stdexcept>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/MazeFile.h"
#include "support/FileBytes.h"

using namespace gangflur;
using gangflur::testing::ReadAll;

namespace {

// The file's permission bits, or -1 when it is not there.
int ModeOf(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0
               ? static_cast<int>(status.st_mode & 07777)
               : -1;
}

// The child's exit code where it may not be traced.
constexpr int NotTraced = 77;

// Runs `work` in a child that is stopped at the entry of every system call it makes and killed
// at the n-th, before that call runs. True when the child ended on its own before it.
bool EndedOnItsOwnBefore(int n, const std::function<void()>& work) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) {
            ::_exit(NotTraced);
        }
        ::raise(SIGSTOP);
        try {
            work();
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == NotTraced) {
        throw std::runtime_error("this machine lets no process trace its child (ptrace)");
    }
    if (::ptrace(PTRACE_SETOPTIONS, child, nullptr,
                 reinterpret_cast<void*>(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL)) != 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        throw std::runtime_error("the child could not be traced (ptrace)");
    }
    int calls = 0;
    bool entering = true;
    int signal = 0;
    while (true) {
        ::ptrace(PTRACE_SYSCALL, child, nullptr, reinterpret_cast<void*>(std::intptr_t{signal}));
        signal = 0;
        ::waitpid(child, &status, 0);
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            return true;
        }
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            signal = WSTOPSIG(status); // a signal of its own goes on to it
            continue;
        }
        if (entering && ++calls == n) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return false;
        }
        entering = !entering;
    }
}

// The number of a process that has ended, in base 36 as a temporary file's name carries it.
QString DeadProcess() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return QString::number(child, 36);
}

} // namespace

class MazeFileCrashTest : public QObject {
    Q_OBJECT

    // A save's temporary files, hidden as their names begin with a dot.
    QStringList TemporaryFiles() const {
        return QDir(fFolder.path())
            .entryList({QStringLiteral(".gangflur-*")}, QDir::Files | QDir::Hidden);
    }

private slots:
    void init() {
        QVERIFY(fFolder.isValid());
        ::umask(022);
    }

    void aSaveEndedAtAnySystemCall_data() {
        QTest::addColumn<int>("oldMode"); // -1: no old file
        QTest::addColumn<int>("newMode");
        QTest::newRow("a private file") << 0600 << 0600;
        QTest::newRow("a file for everyone") << 0644 << 0644;
        QTest::newRow("a new file") << -1 << 0644;
    }
    void aSaveEndedAtAnySystemCall() {
        QFETCH(int, oldMode);
        QFETCH(int, newMode);
        const QString path = fFolder.filePath(QStringLiteral("labyrinth.txt"));
        const QByteArray old("16\r\n0\r\n0\r\n1\r\n");
        const std::string next = "16\r\n0\r\n1\r\n01\r\n";
        int ended = 0;
        for (int n = 1; n < 1000 && ended == 0; ++n) {
            QFile::remove(path);
            if (oldMode >= 0) {
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(old);
                file.close();
                QCOMPARE(::chmod(QFile::encodeName(path).constData(), oldMode), 0);
            }
            try {
                if (EndedOnItsOwnBefore(n, [&] { WriteMazeFile(TFileName(path), next); })) {
                    ended = n;
                }
            } catch (const std::runtime_error& error) {
                QFAIL(error.what());
            }
            const QByteArray now = ReadAll(path);
            const QString at = QStringLiteral(" after system call %1").arg(n);
            if (now == old) {
                QVERIFY2(ModeOf(path) == oldMode, qPrintable("old file's mode" + at));
            } else if (now == QByteArray::fromStdString(next)) {
                QVERIFY2(ModeOf(path) == newMode, qPrintable("new file's mode" + at));
            } else {
                QVERIFY2(oldMode < 0 && ModeOf(path) == -1, qPrintable("half a file" + at));
            }
            // What is left on the way never allows what the file does not: a private file's is
            // the user's alone.
            for (const QString& left : TemporaryFiles()) {
                QVERIFY2((ModeOf(fFolder.filePath(left)) & ~newMode) == 0,
                         qPrintable(left + " allows more than the file" + at));
            }
            // The next save removes what this one left.
            WriteMazeFile(TFileName(path), next);
            QVERIFY2(TemporaryFiles().isEmpty(), qPrintable(TemporaryFiles().join(' ') + at));
            QCOMPARE(ModeOf(path), newMode);
        }
        QVERIFY2(ended > 5, "the save made hardly any system calls");
    }

    // Only what a save cut short left, of a process that is gone, and only the user's own, is
    // removed; a save still under way in another process keeps its files.
    void theNextSaveRemovesOnlyLeftoversOfSavesCutShort() {
        const QTemporaryDir folder;
        const QString gone = DeadProcess();
        const QString running = QString::number(::getpid(), 36);
        const QStringList removed{".gangflur-" + gone + "-1x9k", ".gangflur-" + gone + "-a"};
        const QStringList kept{".gangflur-" + running + "-1x9k",
                               ".gangflur-",
                               ".gangflur-" + gone + "-",
                               ".gangflur-" + gone + "-NICHT",
                               ".gangflur-" + gone + "-1x9k.bak",
                               ".gangflur-" + gone + "-1234567",
                               "a.txt.gangflur-1x9k"};
        for (const QString& name : removed + kept) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Someone else's, where the test may give it away (as root).
        const QString others = ".gangflur-" + gone + "-fremd";
        {
            QFile file(folder.filePath(others));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const bool othersOwn =
            ::chown(QFile::encodeName(folder.filePath(others)).constData(), 4711, 4711) == 0;
        WriteMazeFile(TFileName(folder.filePath(QStringLiteral("a.txt"))), "16\r\n0\r\n0\r\n0\r\n");
        QStringList expected = kept;
        expected << "a.txt";
        if (othersOwn) {
            expected << others;
        }
        expected.sort();
        QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        left.sort();
        QCOMPARE(left, expected);

        // A name without a folder: the current one.
        const QString current = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.path()));
        const QString leftover = ".gangflur-" + gone + "-abc";
        {
            QFile file(leftover);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        WriteMazeFile(TFileName(QStringLiteral("c.txt")), "16\r\n0\r\n0\r\n0\r\n");
        QVERIFY(!QFile::exists(leftover));
        QVERIFY(QDir::setCurrent(current));
    }

private:
    QTemporaryDir fFolder;
};

QTEST_GUILESS_MAIN(MazeFileCrashTest)
#include "MazeFileCrashTest.moc"
