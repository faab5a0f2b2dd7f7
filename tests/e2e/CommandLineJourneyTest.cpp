// The real program started from a terminal: usage errors, a missing display and one that does
// not answer get the program's own German words and exit code 2, with or without a display.
#include <fcntl.h>
#include <pty.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include "support/XServer.h"

namespace gangflur::e2e {
namespace {

struct TRun {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString out;
    QString err;
};

// Runs the program (or a shell that starts it) with this environment besides a plain one (no
// display unless given); `inChild` runs in the child before it starts.
TRun RunProgram(const QStringList& arguments, const QStringList& variables,
                const std::function<void()>& inChild = {},
                const QString& executable = QStringLiteral(GANGFLUR_PROGRAM)) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
        environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    for (const QString& variable : variables) {
        environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    if (inChild) {
        program.setChildProcessModifier(inChild);
    }
    program.start(executable, arguments);
    TRun run;
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        return run;
    }
    run.exitCode = program.exitCode();
    run.status = program.exitStatus();
    run.out = QString::fromUtf8(program.readAllStandardOutput());
    run.err = QString::fromUtf8(program.readAllStandardError());
    return run;
}

const QString Program = QStringLiteral(GANGFLUR_PROGRAM);

// A file of these bytes in the folder; its path.
QString WriteFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes) {
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        ADD_FAILURE() << path.toStdString() << " cannot be written";
    }
    return path;
}

TEST(CommandLineJourney, AnUnknownOptionIsAUsageErrorWithOrWithoutADisplay) {
    const testing::TXServer server;
    ASSERT_TRUE(server.Running()) << "Xvfb did not start";
    for (const QStringList& variables :
         {QStringList{}, QStringList{QStringLiteral("DISPLAY=") + server.Display()}}) {
        const TRun run = RunProgram({QStringLiteral("--gibt-es-nicht")}, variables);
        EXPECT_EQ(run.status, QProcess::NormalExit) << variables.join(' ').toStdString();
        EXPECT_EQ(run.exitCode, 2) << variables.join(' ').toStdString();
        EXPECT_EQ(run.err, Program +
                               QStringLiteral(": Unbekannte Option „--gibt-es-nicht“.\n"
                                              "Aufruf: ") +
                               Program +
                               QStringLiteral(" [OPTION ...] [--] [DATEI]\n"
                                              "Alle Optionen zeigt: ") +
                               Program + QStringLiteral(" --help\n"));
        EXPECT_TRUE(run.out.isEmpty());
    }
}

TEST(CommandLineJourney, HelpAndVersionNeedNoDisplay) {
    const TRun help = RunProgram({QStringLiteral("--help")}, {});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(
        help.out.startsWith(QStringLiteral("Aufruf: gangflur [OPTION ...] [--] [DATEI]\n")));
    const TRun version = RunProgram({QStringLiteral("-v")}, {});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith(QStringLiteral("Gangflur ")));
}

// A display that is named but does not answer: no Qt abort, no English notes (also none that
// the libraries under Qt write themselves), the program's own hint naming the program as it
// was started.
TEST(CommandLineJourney, ADisplayThatDoesNotAnswerGetsTheProgramsOwnHint) {
    struct TCase {
        QStringList arguments;
        QStringList variables;
        QString named;
    };
    const TCase cases[] = {
        {{}, {QStringLiteral("DISPLAY=:4711")}, QStringLiteral("DISPLAY=:4711")},
        {{QStringLiteral("-display"), QStringLiteral(":4711")},
         {},
         QStringLiteral("-display :4711")},
        {{},
         {QStringLiteral("WAYLAND_DISPLAY=gangflur-keine-anzeige")},
         QStringLiteral("WAYLAND_DISPLAY=gangflur-keine-anzeige")},
        {{},
         {QStringLiteral("QT_QPA_PLATFORM=wayland"),
          QStringLiteral("WAYLAND_DISPLAY=gangflur-keine-anzeige")},
         QStringLiteral("QT_QPA_PLATFORM=wayland, WAYLAND_DISPLAY=gangflur-keine-anzeige")},
    };
    for (const TCase& row : cases) {
        const TRun run = RunProgram(row.arguments, row.variables);
        const std::string context = (row.arguments + row.variables).join(' ').toStdString();
        EXPECT_EQ(run.status, QProcess::NormalExit) << context;
        EXPECT_EQ(run.exitCode, 2) << context;
        EXPECT_EQ(run.err,
                  QStringLiteral("Gangflur erreicht die grafische Anzeige nicht (%1).\n"
                                 "Läuft dort eine grafische Sitzung, und darf dieses Programm "
                                 "sie benutzen?\n"
                                 "Ohne Bildschirm starten Sie es zum Beispiel mit: xvfb-run %2\n")
                      .arg(row.named, Program))
            << context;
    }
}

// Any other platform that cannot start: a German line, then what Qt says of it.
TEST(CommandLineJourney, APlatformThatCannotStartIsToldInGermanWithQtsWords) {
    const TRun run = RunProgram({QStringLiteral("-platform"), QStringLiteral("gibt-es-nicht")}, {});
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.startsWith(
        QStringLiteral("Gangflur kann seine Fenster nicht öffnen. Qt meldet:\n")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("gibt-es-nicht"))) << run.err.toStdString();
}

TEST(CommandLineJourney, NoDisplayAtAllNamesTheProgramAsItWasStarted) {
    const TRun run = RunProgram({}, {});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err,
              QStringLiteral("Gangflur braucht eine grafische Anzeige, aber DISPLAY ist nicht "
                             "gesetzt.\nOhne Bildschirm starten Sie es zum Beispiel mit: "
                             "xvfb-run ") +
                  Program + QStringLiteral("\n"));
}

// The lab's runs need no display: the comparison on the terminal, a search's board into a file,
// and a bad value told in one line with exit code 1.
TEST(CommandLineJourney, AClassSetOfWorksheetsIsPrintedWithoutADisplay) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("klassensatz.pdf"));
    const TRun run =
        RunProgram({QStringLiteral("--generate"), QStringLiteral("wilson"),
                    QStringLiteral("--seed"), QStringLiteral("2026"), QStringLiteral("--size"),
                    QStringLiteral("20x30"), QStringLiteral("--count"), QStringLiteral("30"),
                    QStringLiteral("--solution"), QStringLiteral("--output"), pdf},
                   {});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Nothing but the worksheet: no word of the toolkit's on the terminal.
    EXPECT_EQ(run.err, QString());
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    // 30 mazes two to a page, then their 30 solutions.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Pages:\\s+30\\n"))))
        << text.toStdString();
}

TEST(CommandLineJourney, TheLabRunsWithoutADisplay) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString maze =
        WriteFile(folder, QStringLiteral("irrgarten.txt"), "16\r\n1\r\n2\r\n000\r\n100\r\n");

    const TRun compare = RunProgram({QStringLiteral("--compare"), maze}, {});
    EXPECT_EQ(compare.exitCode, 0) << compare.err.toStdString();
    EXPECT_TRUE(compare.out.startsWith(QStringLiteral("Algorithmus    Reihenfolge  Ziel erreicht")))
        << compare.out.toStdString();
    EXPECT_EQ(compare.out.count('\n'), 51);

    const QString board = folder.filePath(QStringLiteral("zustand.txt"));
    const TRun search =
        RunProgram({QStringLiteral("--search"), QStringLiteral("bfs"), QStringLiteral("--step"),
                    QStringLiteral("2"), QStringLiteral("--output"), board, maze},
                   {});
    EXPECT_EQ(search.exitCode, 0) << search.err.toStdString();
    QFile written(board);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("16\r\n1\r\n2\r\n334\r\n140\r\n"));

    const TRun bad =
        RunProgram({QStringLiteral("--search"), QStringLiteral("dfs"), QStringLiteral("--order"),
                    QStringLiteral("9"), QStringLiteral("--output"), board, maze},
                   {});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_EQ(bad.err, Program + QStringLiteral(": Die Reihenfolge muss eine Zahl von 1 bis 8 "
                                                "sein, nicht „9“.\n"));
}

// The commands without a window load none of the toolkit's graphics: they run where the
// program's part with the toolkit is missing, which the window and a worksheet then say.
TEST(CommandLineJourney, TheCommandsWithoutAWindowNeedNoToolkit) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString alone = folder.filePath(QStringLiteral("gangflur"));
    ASSERT_TRUE(QFile::copy(Program, alone));
    const QString maze =
        WriteFile(folder, QStringLiteral("irrgarten.txt"), "16\r\n1\r\n2\r\n000\r\n100\r\n");

    const TRun loaded = RunProgram({}, {QStringLiteral("LD_TRACE_LOADED_OBJECTS=1")}, {}, alone);
    EXPECT_EQ(loaded.exitCode, 0) << loaded.err.toStdString();
    EXPECT_TRUE(loaded.out.contains(QStringLiteral("libQt6Core")));
    for (const char* graphics : {"libQt6Gui", "libQt6Widgets", "libfontconfig", "libX11"}) {
        EXPECT_FALSE(loaded.out.contains(QLatin1String(graphics))) << graphics;
    }

    const QString board = folder.filePath(QStringLiteral("zustand.txt"));
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("--search"), QStringLiteral("astar"),
                      QStringLiteral("--output"), board, maze},
          QStringList{QStringLiteral("--compare"), maze},
          QStringList{QStringLiteral("--generate"), QStringLiteral("eller"),
                      QStringLiteral("--seed"), QStringLiteral("1"), QStringLiteral("--output"),
                      folder.filePath(QStringLiteral("neu.txt"))},
          QStringList{QStringLiteral("--version")}}) {
        const TRun run = RunProgram(arguments, {}, {}, alone);
        EXPECT_EQ(run.exitCode, 0) << arguments.join(' ').toStdString() << run.err.toStdString();
        EXPECT_EQ(run.err, QString()) << arguments.join(' ').toStdString();
    }

    const QString missing =
        alone +
        QStringLiteral(": Der Programmteil für Fenster und Arbeitsblätter, "
                       "gangflur-fenster.so, fehlt (gesucht als ") +
        folder.filePath(QStringLiteral("gangflur-fenster.so")) + QStringLiteral(" und ") +
        QDir::cleanPath(folder.path() +
                        QStringLiteral("/../" GANGFLUR_TOOLKIT_DIR "/gangflur-fenster.so")) +
        QStringLiteral("). Bitte Gangflur neu installieren.\n");
    const QString sheet = folder.filePath(QStringLiteral("blatt.pdf"));
    for (const QStringList& arguments :
         {QStringList{}, QStringList{QStringLiteral("--output"), sheet, maze}}) {
        const TRun run =
            RunProgram(arguments, {QStringLiteral("QT_QPA_PLATFORM=offscreen")}, {}, alone);
        EXPECT_EQ(run.exitCode, 1) << arguments.join(' ').toStdString();
        EXPECT_EQ(run.err, missing);
    }
    EXPECT_FALSE(QFile::exists(sheet));
}

// Perfect mazes into files without a display; a bad value is one line and exit code 1.
TEST(CommandLineJourney, PerfectMazesIntoFilesWithoutADisplay) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString output = folder.filePath(QStringLiteral("klasse.txt"));
    const TRun run = RunProgram(
        {QStringLiteral("--generate"), QStringLiteral("wilson"), QStringLiteral("--seed"),
         QStringLiteral("12"), QStringLiteral("--size"), QStringLiteral("10x20"),
         QStringLiteral("--count"), QStringLiteral("2"), QStringLiteral("--output"), output},
        {});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    for (const char* name : {"klasse-1.txt", "klasse-2.txt"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        EXPECT_TRUE(file.readAll().startsWith("16\r\n10\r\n20\r\n")) << name;
    }
    const TRun bad = RunProgram({QStringLiteral("--generate"), QStringLiteral("labyrinth"),
                                 QStringLiteral("--output"), output},
                                {});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_TRUE(bad.err.startsWith(Program + QStringLiteral(": Unbekanntes Verfahren „labyrinth“")))
        << bad.err.toStdString();
    EXPECT_EQ(bad.err.count('\n'), 1);
    EXPECT_FALSE(QFile::exists(output));
}

// A table or help that does not reach standard output (a full disk, an output closed) ends with
// exit code 1 and says so, instead of a silent 0.
TEST(CommandLineJourney, StandardOutputThatCannotBeWrittenIsTold) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString maze =
        WriteFile(folder, QStringLiteral("m.txt"), "16\r\n1\r\n2\r\n000\r\n100\r\n");
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("\"$0\" --help > /dev/full"),
         QStringLiteral("kein Platz mehr auf dem Datenträger")},
        {QStringLiteral("\"$0\" --compare \"$1\" > /dev/full"),
         QStringLiteral("kein Platz mehr auf dem Datenträger")},
        {QStringLiteral("\"$0\" --version >&-"), QStringLiteral("sie ist geschlossen")},
        {QStringLiteral("\"$0\" --compare \"$1\" >&-"), QStringLiteral("sie ist geschlossen")},
    };
    for (const auto& [script, reason] : cases) {
        const TRun run = RunProgram({QStringLiteral("-c"), script, Program, maze}, {}, {},
                                    QStringLiteral("/bin/sh"));
        EXPECT_EQ(run.exitCode, 1) << script.toStdString();
        EXPECT_EQ(run.err,
                  Program + ": Die Standardausgabe ließ sich nicht schreiben: " + reason + ".\n")
            << script.toStdString();
    }
}

// A long job tells how far it is on a terminal, and says nothing into a pipe or a file. The job
// is long enough (about 2 s on a fast machine) for both of its parts to outlast the half second
// before the first line and the tenth between lines.
TEST(CommandLineJourney, ALongJobShowsItsProgressOnATerminalOnly) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QStringList arguments{QStringLiteral("--generate"),
                                QStringLiteral("prim"),
                                QStringLiteral("--seed"),
                                QStringLiteral("1"),
                                QStringLiteral("--size"),
                                QStringLiteral("300x300"),
                                QStringLiteral("--count"),
                                QStringLiteral("24"),
                                QStringLiteral("--solution"),
                                QStringLiteral("--output"),
                                folder.filePath(QStringLiteral("satz.pdf"))};
    int terminal = -1;
    int side = -1;
    ASSERT_EQ(::openpty(&terminal, &side, nullptr, nullptr, nullptr), 0);
    const TRun watched = RunProgram(arguments, {}, [side] { ::dup2(side, STDERR_FILENO); });
    ::close(side);
    ::fcntl(terminal, F_SETFL, O_NONBLOCK);
    QByteArray shown;
    char chunk[4096];
    for (ssize_t got; (got = ::read(terminal, chunk, sizeof chunk)) > 0;) {
        shown.append(chunk, got);
    }
    ::close(terminal);
    EXPECT_EQ(watched.exitCode, 0);
    EXPECT_TRUE(shown.contains("\rArbeitsblatt ")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("Lösung ")) << shown.toStdString();
    // The line is cleared at the end: the terminal is left as it was.
    EXPECT_TRUE(shown.endsWith(" \r")) << shown.toStdString();

    const TRun piped = RunProgram(arguments, {});
    EXPECT_EQ(piped.exitCode, 0);
    EXPECT_EQ(piped.err, QString());
}

// Ctrl+C in the middle of a class set: the set is dropped, no file is written or left behind.
TEST(CommandLineJourney, CtrlCStopsASetWithNothingLeft) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcess program;
    program.start(Program,
                  {QStringLiteral("--generate"), QStringLiteral("prim"), QStringLiteral("--seed"),
                   QStringLiteral("1"), QStringLiteral("--size"), QStringLiteral("500x500"),
                   QStringLiteral("--count"), QStringLiteral("100"), QStringLiteral("--solution"),
                   QStringLiteral("--output"), folder.filePath(QStringLiteral("satz.pdf"))});
    ASSERT_TRUE(program.waitForStarted());
    // Once the set is being written, its temporary file is there.
    QElapsedTimer waited;
    waited.start();
    while (QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty() &&
           waited.elapsed() < 30000) {
        QThread::msleep(20);
    }
    ASSERT_FALSE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    ::kill(static_cast<pid_t>(program.processId()), SIGINT);
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 130);
    EXPECT_EQ(QString::fromUtf8(program.readAllStandardError()),
              Program + QStringLiteral(": Abgebrochen; keine Datei wurde geschrieben.\n"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// The least address space the program paints the smallest worksheet in, in bytes: its start
// with the toolkit. `environment` names the font library's own configuration.
rlim_t LeastAddressSpace(const QStringList& environment) {
    const QTemporaryDir folder;
    const QString sheet = folder.filePath(QStringLiteral("klein.pdf"));
    rlim_t works = 1024ULL << 20;
    rlim_t fails = 16ULL << 20;
    while (works - fails > (1ULL << 20)) {
        const rlim_t tried = (works + fails) / 2;
        const TRun run =
            RunProgram({QStringLiteral("--generate"), QStringLiteral("prim"),
                        QStringLiteral("--size"), QStringLiteral("2x2"), QStringLiteral("--seed"),
                        QStringLiteral("1"), QStringLiteral("--output"), sheet},
                       environment, [tried] {
                           const rlimit limit{tried, tried};
                           ::setrlimit(RLIMIT_AS, &limit);
                       });
        (run.exitCode == 0 ? works : fails) = tried;
    }
    return works;
}

// Memory that runs out in the middle of a worksheet: one German line, exit code 1, and no file.
TEST(CommandLineJourney, RunningOutOfMemoryIsOneLineAndNoFile) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Short of memory, the font library finds no fonts and writes that into its cache: for root
    // the system's own, which then has no fonts for every program after. Its cache goes here.
    const QTemporaryDir fonts;
    ASSERT_TRUE(fonts.isValid());
    const QString configuration =
        WriteFile(fonts, QStringLiteral("fonts.conf"),
                  "<?xml version=\"1.0\"?>\n<fontconfig>\n  <cachedir>" +
                      QFile::encodeName(fonts.filePath(QStringLiteral("cache"))) +
                      "</cachedir>\n  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf"
                      "</include>\n</fontconfig>\n");
    const QStringList fontsHere{QStringLiteral("FONTCONFIG_FILE=") + configuration};
    // Enough to start and paint, far too little for the mazes. Each try short of memory writes
    // into the cache here too.
    const rlim_t least = LeastAddressSpace(fontsHere);
    const rlim_t limit = least + (2ULL << 20);
    for (const QString& name : {QStringLiteral("satz.pdf"), QStringLiteral("satz.svg")}) {
        const TRun run = RunProgram(
            {QStringLiteral("--generate"), QStringLiteral("prim"), QStringLiteral("--size"),
             QStringLiteral("500x500"), QStringLiteral("--count"), QStringLiteral("3"),
             QStringLiteral("--seed"), QStringLiteral("1"), QStringLiteral("--solution"),
             QStringLiteral("--output"), folder.filePath(name)},
            fontsHere, [limit] {
                const rlimit bound{limit, limit};
                ::setrlimit(RLIMIT_AS, &bound);
            });
        EXPECT_EQ(run.status, QProcess::NormalExit) << name.toStdString();
        EXPECT_EQ(run.exitCode, 1) << name.toStdString();
        EXPECT_EQ(run.err, Program + QStringLiteral(": Der Arbeitsspeicher reicht für diese Arbeit "
                                                    "nicht; keine Datei wurde geschrieben.\n"));
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
    // Wherever it runs out, from the toolkit's loading and the first maze to the painting and
    // the file's end: the job is done or says so, and never ends the program by a signal.
    for (const QString& name : {QStringLiteral("blatt.pdf"), QStringLiteral("blatt.svg")}) {
        for (rlim_t extra = 0; extra <= 60; extra += 5) {
            const rlim_t bound = least - (10ULL << 20) + (extra << 20);
            const TRun run = RunProgram({QStringLiteral("--generate"), QStringLiteral("prim"),
                                         QStringLiteral("--size"), QStringLiteral("500x500"),
                                         QStringLiteral("--seed"), QStringLiteral("2"),
                                         QStringLiteral("--output"), folder.filePath(name)},
                                        fontsHere, [bound] {
                                            const rlimit limited{bound, bound};
                                            ::setrlimit(RLIMIT_AS, &limited);
                                        });
            const std::string what = name.toStdString() + " at " + std::to_string(extra) + " MiB";
            ASSERT_EQ(run.status, QProcess::NormalExit) << what;
            const QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
            if (run.exitCode == 0) {
                EXPECT_EQ(files, QStringList{name}) << what;
                QFile::remove(folder.filePath(name));
            } else {
                EXPECT_EQ(run.exitCode, 1) << what;
                EXPECT_EQ(files, QStringList()) << what;
            }
        }
    }
}

// What a maze file holds reaches the terminal with its control characters shown, not obeyed.
TEST(CommandLineJourney, ControlCharactersOfAFileAreShownNotObeyed) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString maze =
        WriteFile(folder, QStringLiteral("m.txt"), "\x1b]0;gekapert\x07\x1b[2J\r\n5\r\n5\r\n");
    const TRun run = RunProgram({QStringLiteral("--compare"), maze}, {});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, Program + ": " + maze +
                           ", Zeile 1: '\\x1B]0;gekapert\\x07\\x1B[2J' ist kein gültiger "
                           "Integerwert.\n");
    EXPECT_FALSE(run.err.contains(QChar(0x1b)));
}

} // namespace
} // namespace gangflur::e2e
