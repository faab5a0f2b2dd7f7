// The run with the toolkit: the main window and the message loop until the main window is
// closed, or a worksheet or picture painted without a display.
#include "app/Toolkit.h"

#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QTimer>

#include "app/CommandLine.h"
#include "app/Headless.h"
#include "app/HeadlessSheets.h"
#include "core/State.h"
#include "platform/Display.h"
#include "platform/FileDialogs.h"
#include "platform/FontsReadAhead.h"
#include "platform/GermanTexts.h"
#include "platform/Guard.h"
#include "platform/Identity.h"
#include "platform/Terminal.h"
#include "ui/Unit1.h"

namespace {

// What the window's run holds for as long as its message loop runs, the toolkit's arguments
// before the application that keeps them, the application before the main window.
struct TWindowRun {
    TWindowRun(char* program, gangflur::TCommandLine commandLine)
        : line(std::move(commandLine)), toolkitArguments(line.toolkitArguments) {
        // The toolkit sees its own options only: a file name never reaches it as an option.
        toolkitArgv.push_back(program);
        for (std::string& argument : toolkitArguments) {
            toolkitArgv.push_back(argument.data());
        }
        toolkitArgv.push_back(nullptr);
        toolkitArgc = static_cast<int>(toolkitArgv.size()) - 1;
    }

    const gangflur::TCommandLine line;
    std::vector<std::string> toolkitArguments;
    std::vector<char*> toolkitArgv;
    int toolkitArgc = 0;
    std::optional<QApplication> app;
    std::optional<gangflur::TForm1> form1;
};

int RunWindow(TWindowRun& run, const std::string& program) {
    const gangflur::TCommandLine& line = run.line;
    // The fonts are read while the application connects to the display, and are there before
    // the first text of the window is measured.
    gangflur::TFontsReadAhead fonts;
    // Qt aborts when it finds no display; say instead what to do.
    if (!gangflur::DisplayAvailable(!line.platform.empty() || !line.display.empty())) {
        gangflur::WriteText(stderr, gangflur::NoDisplayAdvice(program));
        return gangflur::UsageExitCode;
    }

    // What the command line named, for the hint when it does not answer.
    std::string named = line.platform.empty() ? "" : "-platform " + line.platform;
    if (!line.display.empty()) {
        named += (named.empty() ? "" : ", ") + std::string("-display ") + line.display;
    }
    std::optional<gangflur::TDisplayStartGuard> displayGuard(std::in_place, program, named);
    QApplication& app = run.app.emplace(run.toolkitArgc, run.toolkitArgv.data());
    displayGuard.reset();
    fonts.Wait();
    gangflur::UseProgramIdentity(GANGFLUR_VERSION);
    gangflur::UseGermanQtTexts(app);
    gangflur::KeepNoToolkitSettings();
    // The main window's close decides when the program ends (see TForm1::closeEvent).
    QApplication::setQuitOnLastWindowClosed(false);

    gangflur::TForm1& form1 = run.form1.emplace();
    // After the main window's menu bar, whose own icon has had the toolkit load its image
    // plugins.
    gangflur::UseProgramIcon();
    form1.show();

    // "gangflur FILE", as a file manager's "Open with" starts it: the maze is loaded once the
    // window is up, so that a bad file's message stands over the default board. The name as the
    // system has it: it need not be valid UTF-8.
    if (line.action == gangflur::TCommandLine::TAction::Generate) {
        const gangflur::TChosenSeed chosen = gangflur::ChosenSeed(line);
        gangflur::WriteText(stderr, chosen.notice);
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
        const gangflur::TFileName name = gangflur::TFileName::FromNativeString(*line.mazeFile);
        QTimer::singleShot(0, &form1,
                           gangflur::Guarded([&form1, name] { form1.LoadMazeFile(name); }));
    }
    return QApplication::exec();
}

} // namespace

extern "C" int gangflur_run_with_toolkit(int argc, char* argv[]) {
    const std::string program = gangflur::ProgramAsStarted(argc, argv);
    const gangflur::TCommandLine line =
        gangflur::ParseCommandLine(gangflur::ArgumentsAfterProgram(argc, argv));
    if (gangflur::OpensWindow(line)) {
#if defined(Q_OS_WASM)
        // In the browser exec() hands the loop to the page and leaves this function at once,
        // its frame given up while the page's loop goes on: the window's run lives on the heap
        // for good.
        return RunWindow(*new TWindowRun(argv[0], line), program);
#else
        TWindowRun run(argv[0], line);
        return RunWindow(run, program);
#endif
    }
    return gangflur::PrintResult(
        gangflur::RunWithoutWindow(line, program, &gangflur::WriteSheetWithoutDisplay), program);
}
