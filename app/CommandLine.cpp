// The program's command line, read before anything needs a display.
#include "app/CommandLine.h"

#include <algorithm>
#include <limits>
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

TCommandLine Failed(std::string error,
                    TCommandLine::TAction action = TCommandLine::TAction::UsageError) {
    TCommandLine failed;
    failed.action = action;
    failed.error = std::move(error);
    return failed;
}

// The program's own options that take a value, as "--order 3" or "--order=3".
constexpr std::string_view ValueOptions[] = {"--search", "--order", "--step", "--output"};

// The option of ValueOptions the argument names, or "".
std::string_view ValueOption(std::string_view argument, bool& withEquals) {
    for (const std::string_view option : ValueOptions) {
        withEquals = argument.size() > option.size() && argument.starts_with(option) &&
                     argument[option.size()] == '=';
        if (argument == option || withEquals) {
            return option;
        }
    }
    return {};
}

// A whole number of decimal digits, saturated at limit; nothing for anything else.
std::optional<std::int32_t> Digits(std::string_view text, std::int32_t limit) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char ch : text) {
        value = std::min<std::int64_t>(value * 10 + (ch - '0'), limit);
    }
    return static_cast<std::int32_t>(value);
}

// Checks the program's own options once all are read: what belongs together, then the values.
TCommandLine Completed(TCommandLine line, bool compare, const std::optional<std::string>& search,
                       const std::optional<std::string>& order,
                       const std::optional<std::string>& step) {
    using TAction = TCommandLine::TAction;
    if (line.action == TAction::ShowHelp || line.action == TAction::ShowVersion) {
        return line;
    }
    if (compare && search) {
        return Failed("Die Optionen „--compare“ und „--search“ schließen einander aus.");
    }
    if (!search && (order || step)) {
        return Failed("Die Option " + Quoted(order ? "--order" : "--step") +
                      " gilt nur mit „--search“.");
    }
    if (!compare && !search) {
        if (line.output) {
            return Failed("Die Option „--output“ gilt nur mit „--compare“ oder „--search“.");
        }
        return line;
    }
    const std::string mode = compare ? "--compare" : "--search";
    if (search && !line.output) {
        return Failed("Die Option „--search“ braucht „--output DATEI“.");
    }
    if (!line.mazeFile) {
        return Failed("Die Option " + Quoted(mode) + " braucht eine Labyrinth-Datei.");
    }
    line.action = compare ? TAction::Compare : TAction::Search;
    if (search) {
        const std::optional<TLabAlgorithm> algorithm = AlgorithmFromId(*search);
        if (!algorithm) {
            return Failed("Unbekannter Algorithmus " + Quoted(*search) +
                              ": bekannt sind dfs, bfs, astar, right-hand und left-hand.",
                          TAction::BadValue);
        }
        line.algorithm = *algorithm;
    }
    if (order) {
        const std::optional<std::int32_t> value = Digits(*order, 9);
        if (!value || *value < 1 || *value > 8) {
            return Failed("Die Reihenfolge muss eine Zahl von 1 bis 8 sein, nicht " +
                              Quoted(*order) + ".",
                          TAction::BadValue);
        }
        line.order = *value;
    }
    if (step) {
        line.step = Digits(*step, std::numeric_limits<std::int32_t>::max());
        if (!line.step) {
            return Failed("Der Schritt muss eine Zahl ab 0 sein, nicht " + Quoted(*step) + ".",
                          TAction::BadValue);
        }
    }
    return line;
}

} // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    TCommandLine line;
    bool optionsEnded = false;
    bool compare = false;
    std::optional<std::string> search;
    std::optional<std::string> order;
    std::optional<std::string> step;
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
        if (argument == "--compare") {
            compare = true;
            continue;
        }
        bool withEquals = false;
        if (const std::string_view name = ValueOption(argument, withEquals); !name.empty()) {
            if (!withEquals && i + 1 >= arguments.size()) {
                return Failed("Die Option " + Quoted(argument) + " braucht einen Wert.");
            }
            std::string value = withEquals ? argument.substr(name.size() + 1) : arguments[++i];
            (name == "--search"  ? search
             : name == "--order" ? order
             : name == "--step"  ? step
                                 : line.output) = std::move(value);
            continue;
        }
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
    return Completed(std::move(line), compare, search, order, step);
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
           "Ohne Fenster, auch ohne grafische Anzeige:\n"
           "  --compare [--output DATEI.csv] DATEI\n"
           "                 vergleicht die 26 Suchen des Suchlabors (dfs, bfs und astar in den\n"
           "                 Reihenfolgen 1 bis 8, right-hand, left-hand) auf dem Labyrinth;\n"
           "                 ohne --output als Tabelle, mit --output als CSV-Datei für eine\n"
           "                 Tabellenkalkulation\n"
           "  --search ALGORITHMUS [--order N] [--step K] --output DATEI.txt DATEI\n"
           "                 schreibt das Brett nach Schritt K (ohne --step: am Ende) einer Suche\n"
           "                 als Labyrinth-Datei, jedes Feld als Ziffer seines Zustands: 0 offen,\n"
           "                 1 Wand, 2 auf dem Weg, 3 erledigt, 4 wartet in der Liste;\n"
           "                 ALGORITHMUS ist dfs, bfs, astar, right-hand oder left-hand,\n"
           "                 N die Reihenfolge 1 bis 8 (ohne --order: 1)\n"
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
           "Endet mit 0, wenn das Fenster geschlossen wurde oder die Arbeit ohne Fenster getan "
           "ist,\n"
           "mit 1, wenn ein Wert nicht passt oder eine Datei nicht gelesen oder geschrieben "
           "werden\n"
           "kann, mit 2 bei einem Fehler im Aufruf oder ohne grafische Anzeige.\n";
}

std::string UsageErrorText(const std::string& program, const std::string& error) {
    return program + ": " + error + "\n" + "Aufruf: " + program + " [OPTION ...] [--] [DATEI]\n" +
           "Alle Optionen zeigt: " + program + " --help\n";
}

} // namespace gangflur
