// The safe writer on real files: a set is put in place whole or leaves every file as it was;
// links are followed as the system's own rule follows them; names as long as the file system
// takes; and every failure says why.
#include <map>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/Errors.h"
#include "platform/MazeFile.h"
#include "platform/SafeWriter.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"

using namespace gangflur;
using gangflur::testing::ReadAll;
using gangflur::testing::WriteAll;

namespace {

// Everything a folder holds: each entry's name with its content, or where a link points, or
// that it is a folder or a pipe. Hidden entries (temporary files) count too.
std::map<QString, QByteArray> Contents(const QString& folder) {
    std::map<QString, QByteArray> contents;
    const QDir dir(folder);
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QByteArray path = QFile::encodeName(entry.filePath());
        struct stat status {};
        ::lstat(path.constData(), &status);
        if (S_ISLNK(status.st_mode)) {
            char target[4096] = {};
            const ssize_t length = ::readlink(path.constData(), target, sizeof target - 1);
            contents[entry.fileName()] = "link to " + QByteArray(target, length > 0 ? length : 0);
        } else if (S_ISDIR(status.st_mode)) {
            contents[entry.fileName()] = "folder";
        } else if (S_ISFIFO(status.st_mode)) {
            contents[entry.fileName()] = "pipe";
        } else {
            contents[entry.fileName()] = ReadAll(entry.filePath());
        }
    }
    return contents;
}

// The message told in full of what the set raised; "" when it raised nothing.
QString Failure(const std::function<void()>& save) {
    try {
        save();
    } catch (const EGangflurError& error) {
        return QString::fromStdString(error.Detailed());
    }
    return {};
}

bool IsRoot() {
    return ::geteuid() == 0;
}

// A small file system of its own, where the test may mount one (as root); unmounted at the end.
class TTinyDisk {
public:
    TTinyDisk(const QString& folder, int kilobytes) : fFolder(QFile::encodeName(folder)) {
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        fMounted =
            IsRoot() && ::mount("tmpfs", fFolder.constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~TTinyDisk() {
        if (fMounted) {
            ::umount2(fFolder.constData(), MNT_DETACH);
        }
    }
    TTinyDisk(const TTinyDisk&) = delete;
    TTinyDisk& operator=(const TTinyDisk&) = delete;
    bool Mounted() const { return fMounted; }

private:
    QByteArray fFolder;
    bool fMounted = false;
};

} // namespace

class SafeWriterTest : public QObject {
    Q_OBJECT

    QString Path(const QString& name) const { return fFolder->filePath(name); }

    // The set of k-1.txt, k-2.txt and k-3.txt, each of `bytes` bytes.
    void WriteSet(std::size_t bytes) {
        TFileSet set;
        for (int k = 1; k <= 3; ++k) {
            set.Add(TFileName(Path("k.txt")).Numbered(k), std::string(bytes, char('0' + k)));
        }
        set.Commit();
    }

private slots:
    void init() {
        fFolder = std::make_unique<QTemporaryDir>();
        QVERIFY(fFolder->isValid());
    }
    void cleanup() { fFolder.reset(); }

    // What the question before a set asks about: what the set can replace (nothing, a file, a
    // link to a file) says nothing, what it cannot says why, also at the end of a link.
    void whatASetCannotReplaceSaysWhy_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("reason");
        QTest::newRow("nothing") << "nothing"
                                 << "";
        QTest::newRow("a file") << "file"
                                << "";
        QTest::newRow("a link to a file") << "link to a file"
                                          << "";
        QTest::newRow("a folder") << "folder"
                                  << "ist ein Ordner";
        QTest::newRow("a link to a folder") << "link to a folder"
                                            << "ist ein Ordner";
        QTest::newRow("a pipe") << "pipe"
                                << "ist eine Pipe (FIFO), keine gewöhnliche Datei";
    }
    void whatASetCannotReplaceSaysWhy() {
        QFETCH(QString, entry);
        QFETCH(QString, reason);
        WriteAll(Path("datei.txt"), "A\n");
        QVERIFY(QDir().mkdir(Path("ordner")));
        const QString name = Path("k.txt");
        if (entry == "file") {
            WriteAll(name, "B\n");
        } else if (entry == "link to a file") {
            QVERIFY(QFile::link(QStringLiteral("datei.txt"), name));
        } else if (entry == "folder") {
            QVERIFY(QDir().mkdir(name));
        } else if (entry == "link to a folder") {
            QVERIFY(QFile::link(QStringLiteral("ordner"), name));
        } else if (entry == "pipe") {
            QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
        }
        QCOMPARE(QString::fromStdString(WhyNotReplaceable(name)), reason);
    }

    // Whatever stops a set before its files are in place, every file that was there stays as
    // it was, and nothing is left of the set: the user's own files of the same names, a link
    // among them and the file it points to.
    void aSetThatFailsLeavesEveryFileAsItWas_data() {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("reason");
        QTest::newRow("its third name is a folder") << "folder"
                                                    << "ist ein Ordner";
        QTest::newRow("its third name is a pipe")
            << "pipe"
            << "ist eine Pipe (FIFO), keine gewöhnliche Datei";
        QTest::newRow("a file size limit") << "limit"
                                           << "die Datei wird zu groß für den Datenträger";
        QTest::newRow("a full disk") << "disk"
                                     << "kein Platz mehr auf dem Datenträger";
    }
    void aSetThatFailsLeavesEveryFileAsItWas() {
        QFETCH(QString, cause);
        QFETCH(QString, reason);
        std::optional<TTinyDisk> disk;
        if (cause == "disk") {
            disk.emplace(fFolder->path(), 64);
            if (!disk->Mounted()) {
                QSKIP("a small file system of its own needs root");
            }
        }
        WriteAll(Path("k-1.txt"), "A\n");
        WriteAll(Path("opfer.txt"), "B\n");
        QVERIFY(QFile::link(QStringLiteral("opfer.txt"), Path("k-2.txt")));
        if (cause == "folder") {
            QVERIFY(QDir().mkdir(Path("k-3.txt")));
        } else if (cause == "pipe") {
            QCOMPARE(::mkfifo(QFile::encodeName(Path("k-3.txt")).constData(), 0600), 0);
        } else {
            WriteAll(Path("k-3.txt"), "C\n");
        }
        const auto before = Contents(fFolder->path());
        QString failure;
        if (cause == "limit") {
            const gangflur::testing::TFileSizeLimit limit(20000);
            QVERIFY(limit.Set());
            failure = Failure([&] { WriteSet(30000); });
        } else {
            failure = Failure([&] { WriteSet(cause == "disk" ? 30000 : 10); });
        }
        QVERIFY2(failure.endsWith(reason), qPrintable(failure));
        QVERIFY2(failure.startsWith("Datei „" + Path("k-")), qPrintable(failure));
        QCOMPARE(Contents(fFolder->path()), before);
    }

    // A set put in place follows the user's own link, as a single save does: the link stays,
    // the file it points to has the new content.
    void aSetFollowsTheUsersOwnLink() {
        WriteAll(Path("opfer.txt"), "B\n");
        QVERIFY(QFile::link(QStringLiteral("opfer.txt"), Path("k-2.txt")));
        WriteSet(4);
        QCOMPARE(ReadAll(Path("opfer.txt")), QByteArray("2222"));
        QVERIFY(QFileInfo(Path("k-2.txt")).isSymLink());
        QCOMPARE(ReadAll(Path("k-1.txt")), QByteArray("1111"));
        QCOMPARE(ReadAll(Path("k-3.txt")), QByteArray("3333"));
        QCOMPARE(Contents(fFolder->path()).size(), std::size_t{4});
    }

    // A rename that fails part way: the new files put in place before it go again, and the
    // message names what had been replaced already.
    void aCommitCutShortTakesItsNewFilesBackAndNamesWhatItReplaced() {
        WriteAll(Path("a-1.txt"), "alt");
        TFileSet set;
        set.Add(TFileName(Path("a-1.txt")), std::string("neu 1"));
        set.Add(TFileName(Path("a-2.txt")), std::string("neu 2"));
        set.Add(TFileName(Path("a-3.txt")), std::string("neu 3"));
        // Someone makes a folder of the third name in the meantime.
        QVERIFY(QDir().mkdir(Path("a-3.txt")));
        const QString failure = Failure([&] { set.Commit(); });
        QCOMPARE(failure, "Datei „" + Path("a-3.txt") +
                              "“ kann nicht erstellt werden: ist ein Ordner; ersetzt ist schon „" +
                              Path("a-1.txt") + "“");
        const std::map<QString, QByteArray> expected{{"a-1.txt", "neu 1"}, {"a-3.txt", "folder"}};
        QCOMPARE(Contents(fFolder->path()), expected);
    }

    // In a folder that everybody may write to and nobody may clear of others' files (as /tmp),
    // a link of another user is not followed: that is how another user could make root write
    // over a file of root's. The user's own links, and the folder owner's, are.
    void linksInAFolderEverybodyWritesTo_data() {
        QTest::addColumn<int>("folderOwner");
        QTest::addColumn<int>("linkOwner");
        QTest::addColumn<bool>("followed");
        QTest::newRow("another user's link") << 0 << 65534 << false;
        QTest::newRow("the user's own link") << 0 << 0 << true;
        QTest::newRow("the folder owner's link") << 65534 << 65534 << true;
    }
    void linksInAFolderEverybodyWritesTo() {
        QFETCH(int, folderOwner);
        QFETCH(int, linkOwner);
        QFETCH(bool, followed);
        if (!IsRoot()) {
            QSKIP("links of other users need root to be made");
        }
        const QByteArray shared = QFile::encodeName(Path("geteilt"));
        QVERIFY(QDir().mkdir(Path("geteilt")));
        QCOMPARE(::chown(shared.constData(), folderOwner, folderOwner), 0);
        QCOMPARE(::chmod(shared.constData(), 01777), 0);
        WriteAll(Path("wichtig.txt"), "root's own");
        const QByteArray link = shared + "/blatt.txt";
        QCOMPARE(::symlink(QFile::encodeName(Path("wichtig.txt")).constData(), link.constData()),
                 0);
        QCOMPARE(::lchown(link.constData(), linkOwner, linkOwner), 0);
        const QString failure =
            Failure([&] { WriteFileSafely(TFileName::FromNative(link), "neu"); });
        if (followed) {
            QCOMPARE(failure, QString());
            QCOMPARE(ReadAll(Path("wichtig.txt")), QByteArray("neu"));
        } else {
            QCOMPARE(failure, "Datei „" + QFile::decodeName(link) +
                                  "“ kann nicht erstellt werden: sie ist eine Verknüpfung eines "
                                  "anderen Benutzers in einem Ordner, in den alle schreiben "
                                  "dürfen; ihr wird nicht gefolgt");
            QCOMPARE(ReadAll(Path("wichtig.txt")), QByteArray("root's own"));
        }
        QVERIFY(QFileInfo(QFile::decodeName(link)).isSymLink());
        QCOMPARE(Contents(QFile::decodeName(shared)).size(), std::size_t{1});
    }

    // Links that lead back to themselves are an error, and stay links.
    void aLoopOfLinksIsAnError() {
        QVERIFY(QFile::link(QStringLiteral("b.txt"), Path("a.txt")));
        QVERIFY(QFile::link(QStringLiteral("a.txt"), Path("b.txt")));
        QVERIFY(QFile::link(QStringLiteral("selbst.txt"), Path("selbst.txt")));
        const auto before = Contents(fFolder->path());
        for (const char* name : {"a.txt", "selbst.txt"}) {
            QCOMPARE(Failure([&] { WriteFileSafely(TFileName(Path(name)), "neu"); }),
                     "Datei „" + Path(name) +
                         "“ kann nicht erstellt werden: die Verknüpfungen bilden eine Schleife");
        }
        QCOMPARE(Contents(fFolder->path()), before);
    }

    // Any name the file system takes, up to 255 bytes, alone and in a set; one longer is told.
    void namesAsLongAsTheFileSystemTakes() {
        const QString longest = QString(251, 'n') + ".txt";
        WriteFileSafely(TFileName(Path(longest)), "lang");
        QCOMPARE(ReadAll(Path(longest)), QByteArray("lang"));
        TFileSet set;
        const QString base = QString(249, 's') + ".txt"; // -1.txt makes it 255
        set.Add(TFileName(Path(base)).Numbered(1), std::string("eins"));
        set.Commit();
        QCOMPARE(ReadAll(Path(QString(249, 's') + "-1.txt")), QByteArray("eins"));
        const QString tooLong = QString(252, 'n') + ".txt";
        QCOMPARE(Failure([&] { WriteFileSafely(TFileName(Path(tooLong)), "x"); }),
                 "Datei „" + Path(tooLong) + "“ kann nicht erstellt werden: Name zu lang");
        QCOMPARE(Contents(fFolder->path()).size(), std::size_t{2});
    }

    // Why a file cannot be written, and why one cannot be read.
    void everyFailureSaysWhy_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("writing");
        QTest::addColumn<QString>("reading");
        QTest::newRow("a folder") << "ordner"
                                  << "ist ein Ordner"
                                  << "ist ein Ordner";
        QTest::newRow("a pipe") << "rohr"
                                << "ist eine Pipe (FIFO), keine gewöhnliche Datei"
                                << "ist eine Pipe (FIFO), keine gewöhnliche Datei";
        QTest::newRow("a device") << "/dev/null"
                                  << "ist ein Gerät, keine gewöhnliche Datei"
                                  << "ist ein Gerät, keine gewöhnliche Datei";
        QTest::newRow("a folder that is not there") << "fehlt/a.txt"
                                                    << "den Ordner gibt es nicht"
                                                    << "gibt es nicht";
        QTest::newRow("a file as a folder") << "datei/a.txt"
                                            << "ein Teil des Pfads ist kein Ordner"
                                            << "ein Teil des Pfads ist kein Ordner";
        QTest::newRow("a folder without rights") << "gesperrt/a.txt"
                                                 << "keine Schreibrechte"
                                                 << "keine Leserechte";
    }
    void everyFailureSaysWhy() {
        QFETCH(QString, name);
        QFETCH(QString, writing);
        QFETCH(QString, reading);
        QVERIFY(QDir().mkdir(Path("ordner")));
        QCOMPARE(::mkfifo(QFile::encodeName(Path("rohr")).constData(), 0600), 0);
        WriteAll(Path("datei"), "x");
        QVERIFY(QDir().mkdir(Path("gesperrt")));
        WriteAll(Path("gesperrt/a.txt"), "16\r\n0\r\n0\r\n0\r\n");
        QCOMPARE(::chmod(QFile::encodeName(Path("gesperrt")).constData(), 0), 0);
        if (name.startsWith("gesperrt") && IsRoot()) {
            QCOMPARE(::chmod(QFile::encodeName(Path("gesperrt")).constData(), 0700), 0);
            QSKIP("root may write and read everywhere");
        }
        const QString path = name.startsWith('/') ? name : Path(name);
        QCOMPARE(Failure([&] { WriteFileSafely(TFileName(path), "neu"); }),
                 "Datei „" + path + "“ kann nicht erstellt werden: " + writing);
        QCOMPARE(Failure([&] { (void)ReadMazeFile(TFileName(path)); }),
                 "Datei „" + path + "“ kann nicht geöffnet werden: " + reading);
        QCOMPARE(::chmod(QFile::encodeName(Path("gesperrt")).constData(), 0700), 0);
    }

    // A write-protected file stays as it is, whoever saves: its folder's rights would let a
    // rename replace it, and so would root's. Asked before a set, it is named as one that cannot
    // be replaced.
    void aWriteProtectedFileIsNotReplaced() {
        for (const mode_t mode : {mode_t{0444}, mode_t{0400}}) {
            const QString path = Path(QStringLiteral("geschuetzt-%1.txt").arg(mode, 0, 8));
            WriteAll(path, "alt");
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
            QCOMPARE(Failure([&] { WriteFileSafely(TFileName(path), "neu"); }),
                     "Datei „" + path + "“ kann nicht erstellt werden: ist schreibgeschützt");
            QCOMPARE(WhyNotReplaceable(TFileName(path)), std::string("ist schreibgeschützt"));
            QCOMPARE(ReadAll(path), QByteArray("alt"));
            QCOMPARE(QDir(Path(".")).entryList(QDir::Files | QDir::Hidden).size(), 1);
            QVERIFY(QFile::remove(path));
        }
        // Writable by its owner only: replaced as before.
        WriteAll(Path("eigen.txt"), "alt");
        QCOMPARE(::chmod(QFile::encodeName(Path("eigen.txt")).constData(), 0600), 0);
        WriteFileSafely(TFileName(Path("eigen.txt")), "neu");
        QCOMPARE(ReadAll(Path("eigen.txt")), QByteArray("neu"));
    }

    // Small pieces wait in a buffer, large ones go out at once: the file still holds every
    // piece in the order written.
    void piecesSmallAndLargeKeepTheirOrder() {
        QByteArray expected;
        TFileSet set;
        set.Add(TFileName(Path("stuecke.txt")), [&](QIODevice& device) {
            for (const qsizetype size : {1, 100 * 1024, 3, 300 * 1024, 64 * 1024 - 1, 64 * 1024,
                                         200 * 1024, 70 * 1024, 5}) {
                const QByteArray piece(size, static_cast<char>('a' + expected.size() % 26));
                device.write(piece);
                expected += piece;
            }
        });
        set.Commit();
        QCOMPARE(ReadAll(Path("stuecke.txt")), expected);
    }

    // A writer that stops once its file cannot take more: not every piece is written first.
    void aLongWriterStopsAtTheFirstFailedWrite() {
        const gangflur::testing::TFileSizeLimit limit(1 << 20);
        QVERIFY(limit.Set());
        int pieces = 0;
        const QString failure = Failure([&] {
            TFileSet set;
            set.Add(TFileName(Path("gross.pdf")), [&](QIODevice& device) {
                const QByteArray piece(1 << 20, 'x');
                for (; pieces < 100; ++pieces) {
                    TFileSet::StopIfFailed(device);
                    device.write(piece);
                }
            });
        });
        QCOMPARE(failure, "Datei „" + Path("gross.pdf") +
                              "“ kann nicht erstellt werden: die Datei wird zu groß für den "
                              "Datenträger");
        QVERIFY2(pieces < 5, qPrintable(QString::number(pieces)));
        QCOMPARE(Contents(fFolder->path()).size(), std::size_t{0});
    }

    // A file that keeps its data back (as /proc/kmsg does, for root) is given up, not waited on
    // for good.
    void aFileThatNeverAnswersIsGivenUp() {
        const int kmsg = ::open("/proc/kmsg", O_RDONLY | O_NONBLOCK);
        if (kmsg < 0) {
            QSKIP("/proc/kmsg cannot be opened here");
        }
        ::close(kmsg);
        const QString failure = Failure([] { (void)ReadMazeFile(TFileName("/proc/kmsg")); });
        QVERIFY2(!failure.isEmpty(), "the kernel's messages read as a maze");
    }

private:
    std::unique_ptr<QTemporaryDir> fFolder;
};

QTEST_GUILESS_MAIN(SafeWriterTest)
#include "SafeWriterTest.moc"
