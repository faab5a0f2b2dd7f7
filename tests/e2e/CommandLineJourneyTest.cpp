// The real program started from a terminal: usage errors, a missing display and one that does
// not answer get the program's own German words and exit code 2, with or without a display.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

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

// Runs the program with this environment besides a plain one (no display unless given).
TRun RunProgram(const QStringList& arguments, const QStringList& variables) {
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
    program.start(QStringLiteral(GANGFLUR_PROGRAM), arguments);
    TRun run;
    if (!program.waitForFinished(15000)) {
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
    const QString maze = folder.filePath(QStringLiteral("irrgarten.txt"));
    QFile file(maze);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("16\r\n1\r\n2\r\n000\r\n100\r\n");
    file.close();

    const TRun compare = RunProgram({QStringLiteral("--compare"), maze}, {});
    EXPECT_EQ(compare.exitCode, 0) << compare.err.toStdString();
    EXPECT_TRUE(compare.out.startsWith(QStringLiteral("Algorithmus  Reihenfolge  Ziel erreicht")))
        << compare.out.toStdString();
    EXPECT_EQ(compare.out.count('\n'), 27);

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

// Perfect mazes into files without a display; a bad value is one line and exit code 2.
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

} // namespace
} // namespace gangflur::e2e
