// The program's command line, read before anything needs a display.
#include "app/CommandLine.h"

#include <string_view>

namespace gangflur {

namespace {

// The options every Qt program knows, which the toolkit takes out of the arguments itself. Qt
// accepts them with one dash or two; "-style" and "-stylesheet" also as "-style=NAME".
struct TToolkitOption {
    std::string_view name; // without its dashes
    bool takesValue;
    bool valueAfterEquals; // "-style=fusion" as well as "-style fusion"
};

constexpr TToolkitOption ToolkitOptions[] = {
    {"platform", true, false},
    {"platformpluginpath", true, false},
    {"platformtheme", true, false},
    {"plugin", true, false},
    {"display", true, false},
    {"geometry", true, false},
    {"qwindowgeometry", true, false},
    {"qwindowicon", true, false},
    {"qwindowtitle", true, false},
    {"session", true, false},
    {"style", true, true},
    {"stylesheet", true, true},
    {"reverse", false, false},
    {"widgetcount", false, false},
};

const TToolkitOption* ToolkitOption(std::string_view name, bool& withEquals) {
    withEquals = false;
    for (const TToolkitOption& option : ToolkitOptions) {
        if (name == option.name) {
            return &option;
        }
        if (option.valueAfterEquals && name.size() > option.name.size() &&
            name.substr(0, option.name.size()) == option.name && name[option.name.size()] == '=') {
            withEquals = true;
            return &option;
        }
    }
    return nullptr;
}

// "-x" and "--x" alike, for the toolkit's options; "" for what is not an option.
std::string_view WithoutDashes(std::string_view argument) {
    if (argument.size() < 2 || argument[0] != '-') {
        return {};
    }
    argument.remove_prefix(argument[1] == '-' ? 2 : 1);
    return argument;
}

std::string Quoted(std::string_view text) {
    return "„" + std::string(text) + "“";
}

TCommandLine Failed(std::string error) {
    TCommandLine failed;
    failed.action = TCommandLine::TAction::UsageError;
    failed.error = std::move(error);
    return failed;
}

} // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    TCommandLine line;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-" is a file name, as "" is.
        const bool isOption = !optionsEnded && argument.size() > 1 && argument[0] == '-';
        if (!isOption) {
            if (line.mazeFile) {
                return Failed("Nur eine Datei kann beim Start geladen werden, nicht auch " +
                              Quoted(argument) + ".");
            }
            line.mazeFile = argument;
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "-h" || argument == "--help") {
            line.action = TCommandLine::TAction::ShowHelp;
            continue;
        }
        if (argument == "-v" || argument == "--version") {
            if (line.action != TCommandLine::TAction::ShowHelp) {
                line.action = TCommandLine::TAction::ShowVersion;
            }
            continue;
        }
        bool withEquals = false;
        const TToolkitOption* option = ToolkitOption(WithoutDashes(argument), withEquals);
        if (option == nullptr) {
            return Failed("Unbekannte Option " + Quoted(argument) + ".");
        }
        line.toolkitArguments.push_back(argument);
        if (option->takesValue && !withEquals) {
            if (i + 1 >= arguments.size()) {
                return Failed("Die Option " + Quoted(argument) + " braucht einen Wert.");
            }
            line.toolkitArguments.push_back(arguments[++i]);
        }
        line.platformGiven = line.platformGiven || option->name == "platform";
        line.displayGiven = line.displayGiven || option->name == "display";
    }
    return line;
}

std::string UsageText() {
    return "Aufruf: gangflur [OPTION ...] [--] [DATEI]\n"
           "Gangflur: Labyrinthe zeichnen, mit der Kugel durchwandern und dem Computer bei der\n"
           "Tiefensuche zusehen.\n"
           "\n"
           "  DATEI          lädt dieses Labyrinth beim Start\n"
           "  --             beendet die Optionen: was folgt, ist ein Dateiname, auch wenn er\n"
           "                 mit \"-\" beginnt\n"
           "  -h, --help     zeigt diese Hilfe\n"
           "  -v, --version  zeigt die Version\n"
           "\n"
           "Dazu die Optionen, die jedes Qt-Programm kennt (mit einem oder zwei \"-\"):\n"
           "  -platform NAME            die Anzeige-Plattform, etwa xcb, wayland, offscreen\n"
           "  -display ANZEIGE          der X-Server, etwa :0\n"
           "  -geometry GEOMETRIE, -qwindowgeometry GEOMETRIE\n"
           "                            Größe und Lage des Fensters, etwa 800x600+0+0\n"
           "  -style STIL, -stylesheet DATEI, -platformtheme NAME, -platformpluginpath ORDNER,\n"
           "  -plugin NAME, -qwindowicon DATEI, -qwindowtitle TITEL, -session NAME,\n"
           "  -reverse, -widgetcount\n"
           "\n"
           "Endet mit 0, wenn das Fenster geschlossen wurde, mit 2 bei einem Fehler im Aufruf\n"
           "oder ohne grafische Anzeige.\n";
}

std::string UsageErrorText(const std::string& program, const std::string& error) {
    return program + ": " + error + "\n" + "Aufruf: " + program + " [OPTION ...] [--] [DATEI]\n" +
           "Alle Optionen zeigt: " + program + " --help\n";
}

} // namespace gangflur
