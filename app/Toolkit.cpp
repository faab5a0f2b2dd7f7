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
#include "platform/GermanTexts.h"
#include "platform/Guard.h"
#include "platform/Identity.h"
#include "ui/Unit1.h"

namespace {

int RunWindow(char* argv[], const gangflur::TCommandLine& line, const std::string& program) {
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

} // namespace

extern "C" int gangflur_run_with_toolkit(int argc, char* argv[]) {
    const std::string program = argc > 0 && argv[0][0] != '\0' ? argv[0] : "gangflur";
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const gangflur::TCommandLine line = gangflur::ParseCommandLine(arguments);
    if (line.action == gangflur::TCommandLine::TAction::OpenWindow ||
        (line.action == gangflur::TCommandLine::TAction::Generate && !line.output)) {
        return RunWindow(argv, line, program);
    }
    return gangflur::PrintResult(
        gangflur::RunWithoutWindow(line, program, &gangflur::WriteSheetWithoutDisplay), program);
}
