// The command line: the program's options, the toolkit's, "--", and what is refused.
#include <gtest/gtest.h>

#include "app/CommandLine.h"

using namespace gangflur;
using TAction = TCommandLine::TAction;

namespace {

struct TCase {
    const char* name;
    std::vector<std::string> arguments;
    TAction action = TAction::OpenWindow;
    std::optional<std::string> mazeFile = {};
    std::vector<std::string> toolkit = {};
    std::string error = {};
};

const TCase Cases[] = {
    {.name = "nothing", .arguments = {}},
    {.name = "a file", .arguments = {"maze.txt"}, .mazeFile = "maze.txt"},
    {.name = "a file that is not UTF-8",
     .arguments = {"Irrgarten-\xe4.txt"},
     .mazeFile = "Irrgarten-\xe4.txt"},
    {.name = "a lone dash is a file", .arguments = {"-"}, .mazeFile = "-"},
    {.name = "help", .arguments = {"--help"}, .action = TAction::ShowHelp},
    {.name = "short help", .arguments = {"-h"}, .action = TAction::ShowHelp},
    {.name = "version", .arguments = {"--version"}, .action = TAction::ShowVersion},
    {.name = "help wins over version", .arguments = {"-v", "--help"}, .action = TAction::ShowHelp},
    {.name = "an unknown option",
     .arguments = {"--gibt-es-nicht"},
     .action = TAction::UsageError,
     .error = "Unbekannte Option „--gibt-es-nicht“."},
    {.name = "an unknown option after a file",
     .arguments = {"maze.txt", "-x"},
     .action = TAction::UsageError,
     .error = "Unbekannte Option „-x“."},
    {.name = "an unknown option is refused also beside --help",
     .arguments = {"--help", "--hilfe"},
     .action = TAction::UsageError,
     .error = "Unbekannte Option „--hilfe“."},
    {.name = "a program option with a value is unknown",
     .arguments = {"--help=all"},
     .action = TAction::UsageError,
     .error = "Unbekannte Option „--help=all“."},
    {.name = "-- ends the options",
     .arguments = {"--", "--gibt-es-nicht"},
     .mazeFile = "--gibt-es-nicht"},
    {.name = "a second -- is a file", .arguments = {"--", "--"}, .mazeFile = "--"},
    {.name = "a second file",
     .arguments = {"a.txt", "b.txt"},
     .action = TAction::UsageError,
     .error = "Nur eine Datei kann beim Start geladen werden, nicht auch „b.txt“."},
    {.name = "the toolkit's options go to the toolkit",
     .arguments = {"-platform", "offscreen", "maze.txt", "--style=fusion", "-reverse"},
     .mazeFile = "maze.txt",
     .toolkit = {"-platform", "offscreen", "--style=fusion", "-reverse"}},
    {.name = "a toolkit option's value may start with a dash",
     .arguments = {"-qwindowtitle", "-x-"},
     .toolkit = {"-qwindowtitle", "-x-"}},
    {.name = "a toolkit option without its value",
     .arguments = {"-display"},
     .action = TAction::UsageError,
     .error = "Die Option „-display“ braucht einen Wert."},
    {.name = "only -style and -stylesheet take =",
     .arguments = {"-platform=offscreen"},
     .action = TAction::UsageError,
     .error = "Unbekannte Option „-platform=offscreen“."},
    {.name = "the debugger's settings only after =",
     .arguments = {"-qmljsdebugger=port:1234", "-sync"},
     .toolkit = {"-qmljsdebugger=port:1234", "-sync"}},
    {.name = "the debugger's settings are no option's value",
     .arguments = {"-qmljsdebugger", "port:1234"},
     .action = TAction::UsageError,
     .error = "Unbekannte Option „-qmljsdebugger“."},
    {.name = "after -- a toolkit option is a file",
     .arguments = {"--", "-reverse"},
     .mazeFile = "-reverse"},
};

void PrintTo(const TCase& row, std::ostream* out) {
    *out << row.name;
}

class CommandLineTest : public testing::TestWithParam<TCase> {};

} // namespace

TEST_P(CommandLineTest, ReadsAsExpected) {
    const TCase& expected = GetParam();
    const TCommandLine line = ParseCommandLine(expected.arguments);
    EXPECT_EQ(line.action, expected.action);
    EXPECT_EQ(line.error, expected.error);
    if (expected.action != TAction::UsageError) {
        EXPECT_EQ(line.mazeFile, expected.mazeFile);
        EXPECT_EQ(line.toolkitArguments, expected.toolkit);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLineTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<TCase>& row) {
                             std::string name;
                             for (const char ch : std::string(row.param.name)) {
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             }
                             return name;
                         });

TEST(CommandLine, TellsThePlatformAndTheDisplayGiven) {
    EXPECT_EQ(ParseCommandLine({"--platform", "offscreen"}).platform, "offscreen");
    EXPECT_EQ(ParseCommandLine({"--platform", "offscreen"}).display, "");
    EXPECT_EQ(ParseCommandLine({"-display", ":3"}).display, ":3");
    EXPECT_EQ(ParseCommandLine({"--", "-display", ":3"}).display, "");
}

TEST(CommandLine, HelpListsEveryOption) {
    const std::string usage = UsageText();
    for (const char* option :
         {"DATEI", "--  ", "-h, --help", "-v, --version", "-platform NAME", "-display ANZEIGE",
          "-geometry", "-qwindowgeometry", "-style STIL", "-stylesheet", "-platformtheme",
          "-platformpluginpath", "-plugin", "-qwindowicon", "-qwindowtitle", "-session", "-reverse",
          "-widgetcount"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

TEST(CommandLine, AUsageErrorNamesTheProgramAsItWasStarted) {
    EXPECT_EQ(UsageErrorText("build/gangflur", "Unbekannte Option „-x“."),
              "build/gangflur: Unbekannte Option „-x“.\n"
              "Aufruf: build/gangflur [OPTION ...] [--] [DATEI]\n"
              "Alle Optionen zeigt: build/gangflur --help\n");
}
