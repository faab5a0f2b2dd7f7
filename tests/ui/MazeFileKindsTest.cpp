// Maze files of every kind a folder can hold, loaded and saved through the real main window:
// only regular files are read, without waiting on a pipe; what is not a regular file is never
// replaced; hard links, modes, owners and symbolic links survive a save; a byte-order mark and
// names that are not UTF-8 are read.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <memory>

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/FileDialogs.h"
#include "platform/Guard.h"
#include "platform/MazeFile.h"
#include "platform/MessageBox.h"
#include "support/FileSizeLimit.h"
#include "ui/Unit1.h"

using namespace gangflur;

namespace {

const QByteArray SmallMaze("16\r\n1\r\n2\r\n010\r\n001\r\n");
const QByteArray OldMaze("26\r\n1\r\n1\r\n11\r\n00\r\n");

// The file's bytes, by its name as the system has it.
QByteArray ReadAll(const QByteArray& path) {
    QByteArray bytes;
    const int descriptor = ::open(path.constData(), O_RDONLY);
    if (descriptor < 0) {
        return bytes;
    }
    char chunk[4096];
    for (ssize_t got; (got = ::read(descriptor, chunk, sizeof chunk)) > 0;) {
        bytes.append(chunk, got);
    }
    ::close(descriptor);
    return bytes;
}

bool WriteAll(const QByteArray& path, const QByteArray& bytes) {
    const int descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const bool written =
        descriptor >= 0 && ::write(descriptor, bytes.constData(), bytes.size()) == bytes.size();
    ::close(descriptor);
    return written;
}

struct stat StatusOf(const QByteArray& path) {
    struct stat status {};
    ::lstat(path.constData(), &status);
    return status;
}

} // namespace

class MazeFileKindsTest : public QObject {
    Q_OBJECT

    QByteArray Path(const char* name) const {
        return QFile::encodeName(fFolder->path()) + '/' + name;
    }

    // "Lade Gangflur" with the dialog answering this name; the messages it gave.
    QStringList Load(const TFileName& name) {
        fMessages.clear();
        SetFileDialogResponder([name](TFileDialogKind) { return name.Shown(); });
        QElapsedTimer clock;
        clock.start();
        if (name.Shown() == QDir::toNativeSeparators(QFile::decodeName(name.Native()))) {
            fForm->LadeGangflur1->trigger();
        } else {
            RunGuarded([&] { fForm->LoadMazeFile(name); });
        }
        fLastLoadTook = clock.elapsed();
        return fMessages;
    }
    QStringList Save(const QByteArray& path) {
        fMessages.clear();
        const QString name = QFile::decodeName(path);
        SetFileDialogResponder([name](TFileDialogKind) { return name; });
        fForm->SpeichereGangflur1->trigger();
        return fMessages;
    }

private slots:
    void init() {
        ResetState();
        ResetTermination();
        SetMessageBoxResponder(
            [this](const TMessageBoxRequest& request) { fMessages << request.text; });
        fForm = std::make_unique<TForm1>();
        fFolder = std::make_unique<QTemporaryDir>();
        QVERIFY(fFolder->isValid());
    }
    void cleanup() {
        if (fListening >= 0) {
            ::close(fListening);
            fListening = -1;
        }
        // The toolkit's removal goes by names it can decode, which a Latin-1 name is not.
        ::unlink(Path("lab\xe4.txt").constData());
        fFolder.reset();
        fForm.reset();
        SetMessageBoxResponder({});
        SetFileDialogResponder({});
    }

    void onlyRegularFilesAreRead_data() {
        // A name of the scratch folder's, or a name of the system's.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("isMaze");
        QTest::newRow("a pipe") << QByteArray("rohr") << false;
        QTest::newRow("/dev/null") << QByteArray("/dev/null") << false;
        QTest::newRow("/dev/zero") << QByteArray("/dev/zero") << false;
        QTest::newRow("a folder") << QByteArray("ordner") << false;
        QTest::newRow("a socket") << QByteArray("sockel") << false;
        QTest::newRow("Notepad's byte-order mark") << QByteArray("notepad.txt") << true;
        QTest::newRow("1,100 blanks before 16") << QByteArray("leerzeichen.txt") << true;
        QTest::newRow("a Latin-1 name") << QByteArray("lab\xe4.txt") << true;
    }
    void MakeFilesOfEveryKind() {
        QCOMPARE(::mkfifo(Path("rohr").constData(), 0644), 0);
        QCOMPARE(::mkdir(Path("ordner").constData(), 0755), 0);
        const QByteArray socket = Path("sockel");
        fListening = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, socket.constData(), sizeof address.sun_path - 1);
        QCOMPARE(::bind(fListening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        QVERIFY(WriteAll(Path("notepad.txt"), "\xEF\xBB\xBF" + SmallMaze));
        QVERIFY(WriteAll(Path("leerzeichen.txt"), QByteArray(1100, ' ') + SmallMaze));
        QVERIFY(WriteAll(Path("lab\xe4.txt"), SmallMaze));
    }
    void onlyRegularFilesAreRead() {
        QFETCH(QByteArray, file);
        QFETCH(bool, isMaze);
        MakeFilesOfEveryKind();
        const QByteArray path = file.startsWith('/') ? file : Path(file.constData());
        // The command line hands the name over as its bytes, the dialog as Qt shows it.
        for (const TFileName& name :
             {TFileName::FromNative(path), TFileName(QFile::decodeName(path))}) {
            ResetState();
            const QStringList messages = Load(name);
            // Whatever the file, the answer comes at once: nothing waits on a pipe.
            QVERIFY2(fLastLoadTook < 1000, qPrintable(QString::number(fLastLoadTook)));
            if (isMaze) {
                QCOMPARE(messages, QStringList{});
                QCOMPARE(FieldSize, 16);
                QCOMPARE(MaxCol, 2);
                QCOMPARE(Grid(0, 1), cellWall);
                QCOMPARE(Grid(1, 2), cellWall);
            } else {
                QCOMPARE(
                    messages,
                    QStringList{
                        QStringLiteral("Datei %1 kann nicht geöffnet werden.").arg(name.Shown())});
                QCOMPARE(MaxCol, 60); // the board as it was
            }
        }
    }

    void savingNeverReplacesWhatIsNoRegularFile() {
        const QByteArray fifo = Path("rohr");
        QCOMPARE(::mkfifo(fifo.constData(), 0644), 0);
        QCOMPARE(Save(fifo), QStringList{QStringLiteral("Datei %1 kann nicht erstellt werden.")
                                             .arg(QFile::decodeName(fifo))});
        QVERIFY(S_ISFIFO(StatusOf(fifo).st_mode));
        // A device node of the scratch folder's own, as root can make one: /dev/null's twin.
        const QByteArray device = Path("geraet");
        if (::mknod(device.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
            QCOMPARE(Save(device),
                     QStringList{QStringLiteral("Datei %1 kann nicht erstellt werden.")
                                     .arg(QFile::decodeName(device))});
            QVERIFY(S_ISCHR(StatusOf(device).st_mode));
        }
        // Nothing else was made beside them.
        const QStringList left =
            QDir(fFolder->path())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                           QDir::Name);
        QVERIFY(left == QStringList({"geraet", "rohr"}) || left == QStringList{"rohr"});
    }

    void aSaveKeepsLinksModesAndOwners() {
        const QByteArray expected = QByteArray::fromStdString(MazeText());
        // Two hard links: both names show the new maze, and they stay one file.
        const QByteArray first = Path("erster.txt");
        const QByteArray second = Path("zweiter.txt");
        QVERIFY(WriteAll(first, OldMaze));
        QCOMPARE(::link(first.constData(), second.constData()), 0);
        QCOMPARE(Save(second), QStringList{});
        QCOMPARE(ReadAll(first), expected);
        QCOMPARE(StatusOf(first).st_ino, StatusOf(second).st_ino);
        QCOMPARE(StatusOf(first).st_nlink, nlink_t{2});

        // A file only its owner may read stays so; another user's file stays theirs.
        const QByteArray own = Path("privat.txt");
        QVERIFY(WriteAll(own, OldMaze));
        QCOMPARE(::chmod(own.constData(), 0600), 0);
        const bool root = ::geteuid() == 0;
        if (root) {
            QCOMPARE(::chown(own.constData(), 4321, 4321), 0);
        }
        QCOMPARE(Save(own), QStringList{});
        QCOMPARE(ReadAll(own), expected);
        QCOMPARE(StatusOf(own).st_mode & 07777, mode_t{0600});
        if (root) {
            QCOMPARE(StatusOf(own).st_uid, uid_t{4321});
            QCOMPARE(StatusOf(own).st_gid, gid_t{4321});
        }

        // Through a symbolic link: the link stays, its target gets the maze.
        const QByteArray target = Path("ziel.txt");
        const QByteArray link = Path("verweis.txt");
        QVERIFY(WriteAll(target, OldMaze));
        QCOMPARE(::symlink("ziel.txt", link.constData()), 0);
        QCOMPARE(Save(link), QStringList{});
        QVERIFY(S_ISLNK(StatusOf(link).st_mode));
        QCOMPARE(ReadAll(target), expected);

        // A name that is not UTF-8, as the dialog hands it over.
        const QByteArray latin = Path("lab\xe4.txt");
        QVERIFY(WriteAll(latin, OldMaze));
        fMessages.clear();
        SetFileDialogResponder([latin](TFileDialogKind) { return QFile::decodeName(latin); });
        RunGuarded([&] { WriteMazeFile(TFileName(QFile::decodeName(latin)), MazeText()); });
        QCOMPARE(ReadAll(latin), expected);

        // No file of the program's own is left beside them.
        QCOMPARE(QDir(fFolder->path()).entryList({"*gangflur*"}, QDir::Files | QDir::Hidden),
                 QStringList{});
    }

    void aSaveCutShortLeavesEveryNameAsItWas() {
        // The file size limit, which holds for root too, cuts the write off part way.
        const QByteArray single = Path("einzeln.txt");
        const QByteArray first = Path("erster.txt");
        const QByteArray second = Path("zweiter.txt");
        QVERIFY(WriteAll(single, OldMaze));
        QVERIFY(WriteAll(first, OldMaze));
        QCOMPARE(::link(first.constData(), second.constData()), 0);
        QStringList onSingle;
        QStringList onLinked;
        {
            const testing::TFileSizeLimit limit(100);
            QVERIFY(limit.Set());
            onSingle = Save(single);
            onLinked = Save(second);
        }
        QCOMPARE(onSingle.size(), 1);
        QCOMPARE(onLinked, QStringList{QStringLiteral("Datei %1 kann nicht erstellt werden.")
                                           .arg(QFile::decodeName(second))});
        for (const QByteArray& path : {single, first, second}) {
            QCOMPARE(ReadAll(path), OldMaze);
        }
        QCOMPARE(StatusOf(first).st_nlink, nlink_t{2});
        QCOMPARE(QDir(fFolder->path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
    }

private:
    std::unique_ptr<TForm1> fForm;
    std::unique_ptr<QTemporaryDir> fFolder;
    int fListening = -1;
    QStringList fMessages;
    qint64 fLastLoadTook = 0;
};

QTEST_MAIN(MazeFileKindsTest)
#include "MazeFileKindsTest.moc"
