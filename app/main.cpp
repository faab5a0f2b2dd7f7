// Program start: the command line, then the main window and the message loop until the main
// window is closed.
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include <QApplication>
#include <QTimer>

#include "app/CommandLine.h"
#include "app/Headless.h"
#include "core/Memory.h"
#include "core/PerfectMaze.h"
#include "core/State.h"
#include "platform/Display.h"
#include "platform/FileDialogs.h"
#include "platform/FileReasons.h"
#include "platform/GermanTexts.h"
#include "platform/Guard.h"
#include "platform/Identity.h"
#include "platform/Terminal.h"
#include "ui/Unit1.h"

namespace {

// Writes text to standard output, and tells on standard error when it did not get there (a
// full disk, a closed output): exit code 1 then, else `exitCode`.
int WriteOut(const std::string& text, const std::string& program, int exitCode) {
    if (text.empty()) {
        return exitCode;
    }
    errno = 0;
    const bool written = std::fputs(text.c_str(), stdout) >= 0;
    if (written && std::fflush(stdout) == 0 && std::ferror(stdout) == 0) {
        return exitCode;
    }
    const int error = errno;
    const std::string reason =
        error == EBADF
            ? "sie ist geschlossen"
            : gangflur::FileErrorReason(error == 0 ? EIO : error, gangflur::TFileAccess::Write);
    std::fputs(gangflur::ErrorLine(program,
                                   "Die Standardausgabe ließ sich nicht schreiben: " + reason + ".")
                   .c_str(),
               stderr);
    return gangflur::FailureExitCode;
}

} // namespace

int main(int argc, char* argv[]) {
    gangflur::KeepFreedMemoryForReuse();
    gangflur::HoldClosedStandardStreams();
    // The program as it was started, for what it says about itself.
    const std::string program = argc > 0 && argv[0][0] != '\0' ? argv[0] : "gangflur";
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const gangflur::TCommandLine line = gangflur::ParseCommandLine(arguments);

    // The command line is answered first, also where there is no display.
    switch (line.action) {
    case gangflur::TCommandLine::TAction::UsageError:
        std::fputs(gangflur::UsageErrorText(program, line.error).c_str(), stderr);
        return gangflur::UsageExitCode;
    case gangflur::TCommandLine::TAction::ShowHelp:
        return WriteOut(gangflur::UsageText(), program, 0);
    case gangflur::TCommandLine::TAction::ShowVersion:
        return WriteOut(std::string("Gangflur ") + GANGFLUR_VERSION + "\n", program, 0);
    case gangflur::TCommandLine::TAction::BadValue:
        std::fputs(gangflur::ErrorLine(program, line.error).c_str(), stderr);
        return line.exitCode;
    case gangflur::TCommandLine::TAction::Generate:
        if (!line.output) {
            break; // the window opens with the maze
        }
        [[fallthrough]];
    case gangflur::TCommandLine::TAction::Compare:
    case gangflur::TCommandLine::TAction::Search:
    case gangflur::TCommandLine::TAction::Terrain:
    case gangflur::TCommandLine::TAction::Worksheet: {
        const gangflur::THeadlessResult result = gangflur::RunWithoutWindow(line, program);
        std::fputs(result.err.c_str(), stderr);
        return WriteOut(result.out, program, result.exitCode);
    }
    case gangflur::TCommandLine::TAction::OpenWindow:
        break;
    }
    // Qt aborts when it finds no display; say instead what to do.
    if (!gangflur::DisplayAvailable(!line.platform.empty() || !line.display.empty())) {
        std::fputs(gangflur::NoDisplayAdvice(program).c_str(), stderr);
        return gangflur::UsageExitCode;
    }

    // The toolkit sees its own options only: a file name never reaches it as an option.
    std::vector<char*> toolkitArgv{argv[0]};
    std::vector<std::string> toolkitArguments = line.toolkitArguments;
    for (std::string& argument : toolkitArguments) {
        toolkitArgv.push_back(argument.data());
    }
    toolkitArgv.push_back(nullptr);
    int toolkitArgc = static_cast<int>(toolkitArgv.size()) - 1;

    // What the command line named, for the hint when it does not answer.
    std::string named = line.platform.empty() ? "" : "-platform " + line.platform;
    if (!line.display.empty()) {
        named += (named.empty() ? "" : ", ") + std::string("-display ") + line.display;
    }
    std::optional<gangflur::TDisplayStartGuard> displayGuard(std::in_place, program, named);
    QApplication app(toolkitArgc, toolkitArgv.data());
    displayGuard.reset();
    gangflur::UseProgramIdentity(GANGFLUR_VERSION);
    gangflur::UseGermanQtTexts(app);
    gangflur::KeepNoToolkitSettings();
    // The main window's close decides when the program ends (see TForm1::closeEvent).
    QApplication::setQuitOnLastWindowClosed(false);

    gangflur::TForm1 form1;
    form1.show();

    // "gangflur FILE", as a file manager's "Open with" starts it: the maze is loaded once the
    // window is up, so that a bad file's message stands over the default board. The name as the
    // system has it: it need not be valid UTF-8.
    if (line.action == gangflur::TCommandLine::TAction::Generate) {
        const gangflur::TChosenSeed chosen = gangflur::ChosenSeed(line);
        std::fputs(chosen.notice.c_str(), stderr);
        const std::uint32_t seed = chosen.seed;
        QTimer::singleShot(
            0, &form1, gangflur::Guarded([&form1, &line, seed] {
                gangflur::FieldSize = line.cellSize.value_or(gangflur::FieldSize);
                form1.MakePerfectMaze(line.generator, seed, std::pair{line.maxRow, line.maxCol});
                if (line.terrain) {
                    form1.LayTerrainOnBoard(*line.terrain);
                }
            }));
    }
    if (line.mazeFile) {
        const gangflur::TFileName name =
            gangflur::TFileName::FromNative(QByteArray::fromStdString(*line.mazeFile));
        QTimer::singleShot(0, &form1,
                           gangflur::Guarded([&form1, name] { form1.LoadMazeFile(name); }));
    }
    return QApplication::exec();
}
