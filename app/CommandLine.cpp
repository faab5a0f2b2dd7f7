// The program's command line, read before anything needs a display.
#include "app/CommandLine.h"

#include <string_view>

namespace gangflur {

namespace {

// The options every Qt program knows, which the toolkit takes out of the arguments itself. Qt
// accepts them with one dash or two.
enum class TValue {
    None,         // "-reverse"
    Next,         // "-platform offscreen"
    NextOrEquals, // "-style fusion" or "-style=fusion"
    EqualsOnly,   // "-qmljsdebugger=port:1234"
};

struct TToolkitOption {
    std::string_view name; // without its dashes
    TValue value;
};

constexpr TToolkitOption ToolkitOptions[] = {
    {"platform", TValue::Next},
    {"platformpluginpath", TValue::Next},
    {"platformtheme", TValue::Next},
    {"plugin", TValue::Next},
    {"display", TValue::Next},
    {"geometry", TValue::Next},
    {"qwindowgeometry", TValue::Next},
    {"qwindowicon", TValue::Next},
    {"qwindowtitle", TValue::Next},
    {"session", TValue::Next},
    {"name", TValue::Next},
    {"style", TValue::NextOrEquals},
    {"stylesheet", TValue::NextOrEquals},
    {"qmljsdebugger", TValue::EqualsOnly},
    {"reverse", TValue::None},
    {"widgetcount", TValue::None},
    {"sync", TValue::None},
    {"nograb", TValue::None},
    {"dograb", TValue::None},
};

// The option of this name (without its dashes), and whether its value came after "=".
const TToolkitOption* ToolkitOption(std::string_view name, bool& withEquals) {
    withEquals = false;
    for (const TToolkitOption& option : ToolkitOptions) {
        const bool takesEquals =
            option.value == TValue::NextOrEquals || option.value == TValue::EqualsOnly;
        if (name == option.name && option.value != TValue::EqualsOnly) {
            return &option;
        }
        if (takesEquals && name.size() > option.name.size() &&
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
        if (option->value != TValue::None && !withEquals) {
            if (i + 1 >= arguments.size()) {
                return Failed("Die Option " + Quoted(argument) + " braucht einen Wert.");
            }
            line.toolkitArguments.push_back(arguments[++i]);
            if (option->name == "platform") {
                line.platform = arguments[i];
            } else if (option->name == "display") {
                line.display = arguments[i];
            }
        }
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
           "  -plugin NAME, -qwindowicon DATEI, -qwindowtitle TITEL, -session NAME, -name NAME,\n"
           "  -qmljsdebugger=EINSTELLUNG, -reverse, -widgetcount, -sync, -nograb, -dograb\n"
           "\n"
           "Endet mit 0, wenn das Fenster geschlossen wurde, mit 2 bei einem Fehler im Aufruf\n"
           "oder ohne grafische Anzeige.\n";
}

std::string UsageErrorText(const std::string& program, const std::string& error) {
    return program + ": " + error + "\n" + "Aufruf: " + program + " [OPTION ...] [--] [DATEI]\n" +
           "Alle Optionen zeigt: " + program + " --help\n";
}

} // namespace gangflur
