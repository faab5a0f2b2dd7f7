// Program start: the command line, answered here where it needs no window, or handed to the
// part of the program with the toolkit (app/Toolkit.h).
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Headless.h"
#include "app/Toolkit.h"
#include "core/Memory.h"
#include "platform/Terminal.h"

int main(int argc, char* argv[]) {
    gangflur::KeepFreedMemoryForReuse();
    gangflur::HoldClosedStandardStreams();
    const std::string program = gangflur::ProgramAsStarted(argc, argv);
    const gangflur::TCommandLine line =
        gangflur::ParseCommandLine(gangflur::ArgumentsAfterProgram(argc, argv));

    // The command line is answered first, also where there is no display.
    switch (line.action) {
    case gangflur::TCommandLine::TAction::UsageError:
        gangflur::WriteText(stderr, gangflur::UsageErrorText(program, line.error));
        return gangflur::UsageExitCode;
    case gangflur::TCommandLine::TAction::ShowHelp:
        return gangflur::WriteStandardOutput(gangflur::UsageText(), program, 0);
    case gangflur::TCommandLine::TAction::ShowVersion:
        return gangflur::WriteStandardOutput(std::string("Gangflur ") + GANGFLUR_VERSION + "\n",
                                             program, 0);
    case gangflur::TCommandLine::TAction::BadValue:
        gangflur::WriteText(stderr, gangflur::ErrorLine(program, line.error));
        return line.exitCode;
    default:
        break;
    }
    if (!gangflur::NeedsToolkit(line)) {
        return gangflur::PrintResult(gangflur::RunWithoutWindow(line, program), program);
    }
    return gangflur::RunWithToolkit(argc, argv, program);
}
