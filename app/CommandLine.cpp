// The program's command line, read before anything needs a display.
#include "app/CommandLine.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "core/FileNames.h"
#include "core/IntText.h"

namespace gangflur {

namespace {

// The ids of every value, "a, b und c", for a message that names what is known.
template <class TValues, class TId> std::string KnownIds(const TValues& values, TId id) {
    // The separator goes before each id, chosen by its index: nothing before the first, " und "
    // before the last, ", " before the others. The test for the first comes first, so a single id
    // gets no " und ". No values give "".
    std::string known;
    for (std::size_t i = 0; i < values.size(); ++i) {
        known += (i == 0                   ? ""
                  : i + 1 == values.size() ? " und "
                                           : ", ") +
                 std::string(id(values[i]));
    }
    return known;
}

// The options every Qt program knows, which the toolkit takes out of the arguments itself. Qt
// accepts them with one dash or two.
enum class TValue {
    None,         // "-reverse"
    Next,         // "-platform offscreen"
    NextOrEquals, // "-style fusion" or "-style=fusion"
    EqualsOnly,   // "-qmljsdebugger=port:1234"
};

// One row of the table below. The kind of value decides in ParseCommandLine whether the argument
// after the option belongs to it too.
struct TToolkitOption {
    std::string_view name; // without its dashes
    TValue value;
};

// The order of the rows does not matter, although some names begin with others ("style",
// "stylesheet"): ToolkitOption wants the whole name, or the name with "=" right behind it.
// UsageText lists the same names by hand, so a change here needs one there.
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
    // Set before the search, so the caller gets false both for a plain match and for no match.
    withEquals = false;
    for (const TToolkitOption& option : ToolkitOptions) {
        const bool takesEquals =
            option.value == TValue::NextOrEquals || option.value == TValue::EqualsOnly;
        // A name that takes its value only after "=" does not match bare: "-qmljsdebugger" alone
        // runs through to nullptr and ends as an unknown option.
        if (name == option.name && option.value != TValue::EqualsOnly) {
            return &option;
        }
        // The size is tested first so that the index behind the name exists. "stylesheet=x" does
        // not match "style", since the character at index 5 is "s", and is found at its own row.
        // An option of kind Next is not tried with "=", so "-platform=xcb" is unknown.
        if (takesEquals && name.size() > option.name.size() &&
            name.substr(0, option.name.size()) == option.name && name[option.name.size()] == '=') {
            withEquals = true;
            return &option;
        }
    }
    // An empty name, as WithoutDashes gives for a non-option, matches no row and ends here too.
    return nullptr;
}

// "-x" and "--x" alike, for the toolkit's options; "" for what is not an option.
std::string_view WithoutDashes(std::string_view argument) {
    // The size test also keeps argument[1] below within bounds.
    if (argument.size() < 2 || argument[0] != '-') {
        return {};
    }
    // At most two dashes go: "---x" becomes "-x", which no table name matches. The result still
    // points into the caller's text and must not outlive it.
    argument.remove_prefix(argument[1] == '-' ? 2 : 1);
    return argument;
}

// The text goes in as it was given, control characters included; ErrorLine escapes them when the
// message is written.
std::string Quoted(std::string_view text) {
    return "„" + std::string(text) + "“";
}

// One rule for every mode: a value that does not fit ends with 1, a usage error with 2.
TCommandLine Failed(std::string error,
                    TCommandLine::TAction action = TCommandLine::TAction::UsageError) {
    // A fresh result, not the one read so far: a failure carries only its action, error and exit
    // code, and all options already taken in, the toolkit's included, are dropped.
    TCommandLine failed;
    failed.action = action;
    failed.error = std::move(error);
    // Derived from the action so that the two cannot disagree; callers choose BadValue or leave
    // the default UsageError.
    failed.exitCode = action == TCommandLine::TAction::BadValue ? FailureExitCode : UsageExitCode;
    return failed;
}

// A maze file's name as --search and --generate write it: without an extension or with .txt.
bool IsMazeFileName(std::string_view name) {
    // The extension is compared without its dot. CompletedTerrain and the --search part of
    // Completed refuse an output name that fails this.
    const std::string extension = LowerExtensionOf(name);
    return extension.empty() || extension == "txt";
}

// The program's own options that take a value, as "--order 3" or "--order=3".
constexpr std::string_view ValueOptions[] = {
    "--search", "--order",     "--step",     "--output", "--generate", "--seed",   "--size",
    "--count",  "--cell-size", "--per-page", "--paper",  "--title",    "--terrain"};

// The program's own options as they were given, before they are checked together.
struct TRawOptions {
    // Values are kept as text while the arguments are read, so that Completed can first judge
    // which options go together, whatever their order on the command line.
    bool compare = false;
    // An empty optional means the option was not given, which is not the same as an empty value:
    // "--title=" stores "" and so replaces the default title.
    std::optional<std::string> search;
    std::optional<std::string> order;
    std::optional<std::string> step;
    std::optional<std::string> generate;
    std::optional<std::string> seed;
    std::optional<std::string> size;
    std::optional<std::string> count;
    std::optional<std::string> cellSize;
    bool solution = false;
    std::optional<std::string> perPage;
    std::optional<std::string> paper;
    std::optional<std::string> title;
    std::optional<std::string> terrain;

    // Where to store the value of a named option, as a pointer into this object. "--output" has no
    // field here and gives nullptr, upon which ParseCommandLine stores into line.output. A new
    // entry in ValueOptions therefore needs its own branch here, or its value would land in the
    // output name.
    std::optional<std::string>* Value(std::string_view name) {
        return name == "--search"      ? &search
               : name == "--order"     ? &order
               : name == "--step"      ? &step
               : name == "--generate"  ? &generate
               : name == "--seed"      ? &seed
               : name == "--size"      ? &size
               : name == "--count"     ? &count
               : name == "--cell-size" ? &cellSize
               : name == "--per-page"  ? &perPage
               : name == "--paper"     ? &paper
               : name == "--title"     ? &title
               : name == "--terrain"   ? &terrain
                                       : nullptr;
    }
};

// The option of ValueOptions the argument names, or "".
std::string_view ValueOption(std::string_view argument, bool& withEquals) {
    for (const std::string_view option : ValueOptions) {
        // Set anew for each option, so on return it belongs to the one that matched, and it is
        // false when none did. "--size=3x4" matches "--size" with a value; "--sizes" matches
        // nothing, because the next character has to be "=".
        withEquals = argument.size() > option.size() && argument.starts_with(option) &&
                     argument[option.size()] == '=';
        if (argument == option || withEquals) {
            return option;
        }
    }
    return {};
}

// A number of decimal digits from least to greatest; nothing for anything else.
std::optional<std::int64_t> InRange(std::string_view text, std::int64_t least,
                                    std::int64_t greatest) {
    // The limit is one above the greatest allowed value, so a result that reaches the limit still
    // fails the test below: for 1 to 500 it is 501. The addition means greatest must stay below
    // the largest std::int64_t.
    const std::optional<std::int64_t> value = DecimalDigits(text, greatest + 1);
    if (!value || *value < least || *value > greatest) {
        return std::nullopt;
    }
    return value;
}

// The worksheet's options, once the output is known to be a worksheet or a picture (or not);
// bad values end with the given exit code. Nothing when all is well.
std::optional<TCommandLine> CheckSheetOptions(TCommandLine& line, const TRawOptions& raw) {
    using TAction = TCommandLine::TAction;
    // Whether one was given at all counts here, not whether its value is good.
    const bool sheetOption = raw.solution || raw.perPage || raw.paper || raw.title;
    // The caller must have set line.sheet before. CompletedTerrain leaves it empty, as do
    // --compare and --search, so there each of these options is a usage error.
    if (!line.sheet) {
        if (sheetOption) {
            return Failed("Die Optionen „--solution“, „--per-page“, „--paper“ und „--title“ "
                          "gelten nur mit „--output DATEI.pdf“, „.svg“ oder „.png“.");
        }
        return std::nullopt;
    }
    // Tested before the values are read: "--per-page 3" with a PNG ends as a usage error with 2,
    // not as a bad value with 1.
    if (line.sheet == TSheetFormat::Png && (raw.perPage || raw.paper || raw.title)) {
        return Failed("Ein PNG-Bild zeigt nur das Brett: „--per-page“, „--paper“ und „--title“ "
                      "gelten nur für PDF und SVG.");
    }
    line.solution = raw.solution;
    if (raw.perPage) {
        // Compared as text, so "02" or "+2" is refused as well, and exactly one character is left
        // for the conversion below.
        if (*raw.perPage != "1" && *raw.perPage != "2" && *raw.perPage != "4") {
            return Failed("Auf eine Seite passen 1, 2 oder 4 Labyrinthe, nicht " +
                              Quoted(*raw.perPage) + ".",
                          TAction::BadValue);
        }
        // The digits follow one another in the character set, so '4' - '0' is 4. Without the
        // option perPage stays 0, which leaves the number to the layout.
        line.perPage = (*raw.perPage)[0] - '0';
    }
    if (raw.paper) {
        const std::optional<TPaper> paper = PaperFromId(*raw.paper);
        if (!paper) {
            return Failed("Unbekanntes Papier " + Quoted(*raw.paper) +
                              ": bekannt sind a4, a4-portrait, a4-landscape, letter, "
                              "letter-portrait und letter-landscape.",
                          TAction::BadValue);
        }
        line.paper = *paper;
    }
    // Any text will do, even an empty one; without the option the default from TCommandLine stays.
    if (raw.title) {
        line.title = *raw.title;
    }
    return std::nullopt;
}

// --size, --cell-size and --terrain, which a maze and a board of terrain share; nothing when all
// is well.
std::optional<TCommandLine> ReadBoardOptions(TCommandLine& line, const TRawOptions& raw) {
    // Every failure in this function is a value out of range, hence exit code 1; whether the
    // options belong here was settled by Completed.
    const auto bad = [](std::string error) {
        return Failed(std::move(error), TCommandLine::TAction::BadValue);
    };
    if (raw.size) {
        // The text is split at the first "x" or "X": "40x60" gives "40" and "60". With "40x60x2"
        // the second part is "60x2", which is not all digits and is refused.
        const std::size_t by = raw.size->find_first_of("xX");
        // substr makes a temporary string that InRange sees only through a view. That holds
        // because the string lives to the end of this statement and what is kept is a number.
        const std::optional<std::int64_t> rows =
            by == std::string::npos ? std::nullopt : InRange(raw.size->substr(0, by), 1, 500);
        const std::optional<std::int64_t> cols =
            by == std::string::npos ? std::nullopt : InRange(raw.size->substr(by + 1), 1, 500);
        if (!rows || !cols) {
            return bad("Die Größe muss REIHExSPALTE mit Zahlen von 1 bis 500 sein, etwa 40x60, "
                       "nicht " +
                       Quoted(*raw.size) + ".");
        }
        // These are the highest row and column, not counts. InRange has held both to 500, so the
        // casts lose nothing.
        line.maxRow = static_cast<std::int32_t>(*rows);
        line.maxCol = static_cast<std::int32_t>(*cols);
    }
    // Without the option cellSize stays empty, so whoever writes the maze can tell "not given"
    // from a chosen size.
    if (raw.cellSize) {
        const std::optional<std::int64_t> size = InRange(*raw.cellSize, 1, 30);
        if (!size) {
            return bad("Die Feldgröße muss eine Zahl von 1 bis 30 sein, nicht " +
                       Quoted(*raw.cellSize) + ".");
        }
        line.cellSize = static_cast<std::int32_t>(*size);
    }
    if (raw.terrain) {
        line.terrain = SeedFromText(*raw.terrain);
        // This asks whether there is a value, not whether it is other than zero: 0 is a valid
        // start value.
        if (!line.terrain) {
            return bad("Der Startwert des Geländes muss eine Zahl von 0 bis 4294967295 sein, "
                       "nicht " +
                       Quoted(*raw.terrain) + ".");
        }
    }
    return std::nullopt;
}

// --terrain alone: an open board with terrain, into a maze file.
TCommandLine CompletedTerrain(TCommandLine line, const TRawOptions& raw) {
    using TAction = TCommandLine::TAction;
    // Completed comes here only without --generate, --compare and --search. What is missing or too
    // much is a usage error and is tested before the board's values are read.
    if (line.mazeFile) {
        return Failed("Die Option „--terrain“ macht ein neues Brett und braucht keine "
                      "Labyrinth-Datei, nicht " +
                      Quoted(*line.mazeFile) + ".");
    }
    if (!line.output) {
        return Failed("Die Option „--terrain“ braucht „--generate“ oder „--output DATEI.txt“.");
    }
    // The output is known to be there from the test above. This comes before the worksheet
    // options, so a PDF name together with --title is reported as a wrong name, with 1.
    if (!IsMazeFileName(*line.output)) {
        return Failed("Ein Brett mit Gelände wird als Labyrinth-Datei geschrieben: der Name endet "
                      "auf .txt oder hat keine Endung, nicht " +
                          Quoted(*line.output) + ".",
                      TAction::BadValue);
    }
    // line.sheet is still empty here, so this only refuses the worksheet options; a board of
    // terrain takes none of them.
    if (std::optional<TCommandLine> failed = CheckSheetOptions(line, raw)) {
        return *failed;
    }
    // This also reads the start value of the terrain into line.terrain.
    if (std::optional<TCommandLine> failed = ReadBoardOptions(line, raw)) {
        return *failed;
    }
    // Set last, once nothing can fail any more.
    line.action = TAction::Terrain;
    return line;
}

// --generate and its values.
TCommandLine CompletedGenerate(TCommandLine line, const TRawOptions& raw) {
    using TAction = TCommandLine::TAction;
    const auto bad = [](std::string error) { return Failed(std::move(error), TAction::BadValue); };
    if (line.mazeFile) {
        return Failed("Die Option „--generate“ braucht keine Labyrinth-Datei, nicht " +
                      Quoted(*line.mazeFile) + ".");
    }
    // A set of mazes is written as numbered files made from the output name, so a count without a
    // name has nothing to number.
    if (raw.count && !line.output) {
        return Failed("Die Option „--count“ braucht „--output DATEI“.");
    }
    line.action = TAction::Generate;
    // Has to come before CheckSheetOptions, which goes by line.sheet. Without an output, or with a
    // name that is no sheet format, it stays empty and the worksheet options are refused.
    if (line.output) {
        line.sheet = SheetFormatOfName(*line.output);
    }
    if (std::optional<TCommandLine> failed = CheckSheetOptions(line, raw)) {
        return *failed;
    }
    // raw.generate is set whenever Completed calls this, so it can be read without a test.
    const std::optional<TMazeGenerator> generator = GeneratorFromId(*raw.generate);
    if (!generator) {
        return bad("Unbekanntes Verfahren " + Quoted(*raw.generate) + ": bekannt sind " +
                   KnownIds(AllGenerators, GeneratorId) + ".");
    }
    line.generator = *generator;
    // Without --seed the field stays empty, which tells the caller to take a start value from the
    // clock.
    if (raw.seed) {
        line.seed = SeedFromText(*raw.seed);
        if (!line.seed) {
            return bad("Der Startwert muss eine Zahl von 0 bis 4294967295 sein, nicht " +
                       Quoted(*raw.seed) + ".");
        }
    }
    // Reads --terrain too; given along with --generate it lies on the maze instead of on an open
    // board.
    if (std::optional<TCommandLine> failed = ReadBoardOptions(line, raw)) {
        return *failed;
    }
    // An empty count is not the same as 1: without the option the single maze goes into the output
    // as named, without a number.
    if (raw.count) {
        const std::optional<std::int64_t> count = InRange(*raw.count, 1, MostMazesInASet);
        if (!count) {
            return bad("Die Anzahl muss eine Zahl von 1 bis " + std::to_string(MostMazesInASet) +
                       " sein, nicht " + Quoted(*raw.count) + ".");
        }
        line.count = static_cast<std::int32_t>(*count);
    }
    return line;
}

// Checks the program's own options once all are read: what belongs together, then the values.
TCommandLine Completed(TCommandLine line, const TRawOptions& raw) {
    using TAction = TCommandLine::TAction;
    const bool compare = raw.compare;
    // These are other names for fields of raw, not copies; raw belongs to the caller and outlives
    // them.
    const std::optional<std::string>& search = raw.search;
    const std::optional<std::string>& order = raw.order;
    const std::optional<std::string>& step = raw.step;
    // Help and version win over everything tested below: "--help --seed 5" shows the help although
    // --seed lacks --generate. Errors found while reading, such as an unknown option, have already
    // ended ParseCommandLine before this.
    if (line.action == TAction::ShowHelp || line.action == TAction::ShowVersion) {
        return line;
    }
    // Each mode given counts 1, so "--compare --search dfs" makes 2 and fails. The same option
    // twice still counts once, since the second value replaced the first.
    if ((compare ? 1 : 0) + (search ? 1 : 0) + (raw.generate ? 1 : 0) > 1) {
        return Failed("Die Optionen „--compare“, „--search“ und „--generate“ schließen einander "
                      "aus.");
    }
    // With both given the message names --order. After this test, order and step imply search in
    // the rest of the function.
    if (!search && (order || step)) {
        return Failed("Die Option " + Quoted(order ? "--order" : "--step") +
                      " gilt nur mit „--search“.");
    }
    if (raw.terrain && (compare || search)) {
        return Failed("Die Option „--terrain“ gilt nur mit „--generate“ oder allein mit "
                      "„--output DATEI.txt“.");
    }
    // The first pair is written out because its type is deduced from it; the braced ones are
    // converted to that type. The pointers spare copies and tell the options apart in the loop.
    for (const auto& [name, value] : {std::pair{"--seed", &raw.seed},
                                      {"--size", &raw.size},
                                      {"--count", &raw.count},
                                      {"--cell-size", &raw.cellSize}}) {
        // A board of terrain has a size and a cell size too.
        const bool withTerrain = raw.terrain && value != &raw.seed && value != &raw.count;
        // "--terrain 7 --size 20x30" passes, whereas "--terrain 7 --seed 3" fails, as an open
        // board has no maze to draw from a seed.
        if (!raw.generate && !withTerrain && *value) {
            return Failed("Die Option " + Quoted(name) + " gilt nur mit „--generate“.");
        }
    }
    // Must come before the test for --terrain: with both given, CompletedTerrain would make an
    // open board and ignore the generator.
    if (raw.generate) {
        return CompletedGenerate(std::move(line), raw);
    }
    if (raw.terrain) {
        return CompletedTerrain(std::move(line), raw);
    }
    // An output with no mode beside it; --generate and --terrain have already returned.
    const bool worksheet = !compare && !search && line.output;
    if (worksheet) {
        // A worksheet of the maze file, or its board as a picture.
        line.sheet = SheetFormatOfName(*line.output);
        // The name is judged before the maze file is missed, so an unknown extension without a
        // maze file ends with 1 and not with 2.
        if (!line.sheet) {
            return Failed(
                UnknownSheetExtensionText(
                    *line.output, "Labyrinth-Dateien schreiben „--search“ und „--generate“"),
                TAction::BadValue);
        }
        if (!line.mazeFile) {
            return Failed("Die Option „--output DATEI“ braucht eine Labyrinth-Datei oder "
                          "„--generate“.");
        }
    }
    // With --compare or --search line.sheet was never set, so a worksheet option is refused there
    // even if the output is named .pdf.
    if (std::optional<TCommandLine> failed = CheckSheetOptions(line, raw)) {
        return *failed;
    }
    // Without a mode and without an output the action stays OpenWindow, with or without a maze
    // file.
    if (!compare && !search) {
        if (worksheet) {
            line.action = TAction::Worksheet;
        }
        return line;
    }
    const std::string mode = compare ? "--compare" : "--search";
    // The test of the name further down relies on this one when it reads line.output. --compare
    // may go without an output, and its own test of the name allows for that.
    if (search && !line.output) {
        return Failed("Die Option „--search“ braucht „--output DATEI“.");
    }
    if (!line.mazeFile) {
        return Failed("Die Option " + Quoted(mode) + " braucht eine Labyrinth-Datei.");
    }
    line.action = compare ? TAction::Compare : TAction::Search;
    // What is written must be what the name says.
    if (compare && line.output && LowerExtensionOf(*line.output) != "csv") {
        return Failed("Der Vergleich wird als CSV-Datei geschrieben: der Name muss auf .csv "
                      "enden, nicht " +
                          Quoted(*line.output) + ".",
                      TAction::BadValue);
    }
    if (search && !IsMazeFileName(*line.output)) {
        return Failed("Das Brett einer Suche wird als Labyrinth-Datei geschrieben: der Name endet "
                      "auf .txt oder hat keine Endung, nicht " +
                          Quoted(*line.output) + ".",
                      TAction::BadValue);
    }
    if (search) {
        const std::optional<TLabAlgorithm> algorithm = AlgorithmFromId(*search);
        if (!algorithm) {
            return Failed("Unbekannter Algorithmus " + Quoted(*search) + ": bekannt sind " +
                              KnownIds(AllLabAlgorithms, AlgorithmId) + ".",
                          TAction::BadValue);
        }
        line.algorithm = *algorithm;
    }
    // Without --order the default of 1 from TCommandLine stays.
    if (order) {
        const std::optional<std::int64_t> value = InRange(*order, 1, 8);
        if (!value) {
            return Failed("Die Reihenfolge muss eine Zahl von 1 bis 8 sein, nicht " +
                              Quoted(*order) + ".",
                          TAction::BadValue);
        }
        line.order = static_cast<std::int32_t>(*value);
    }
    // Unlike the order, the step has no range in its message; only text that gives no number is
    // refused. The limit handed over is the greatest value line.step can hold. Without --step the
    // field stays empty, which stands for the end of the search.
    if (step) {
        const std::optional<std::int64_t> value =
            DecimalDigits(*step, std::numeric_limits<std::int32_t>::max());
        if (!value) {
            return Failed("Der Schritt muss eine Zahl ab 0 sein, nicht " + Quoted(*step) + ".",
                          TAction::BadValue);
        }
        line.step = static_cast<std::int32_t>(*value);
    }
    return line;
}

} // namespace

std::string ProgramAsStarted(int argc, char* argv[]) {
    return argc > 0 && argv[0][0] != '\0' ? argv[0] : "gangflur";
}

std::vector<std::string> ArgumentsAfterProgram(int argc, char* argv[]) {
    return {argv + (argc > 0 ? 1 : 0), argv + argc};
}

// Works in two passes: the loop sorts the arguments into line and raw and stops at the first one
// it cannot place, then Completed checks the options against one another and converts their
// values. So an unknown option is reported ahead of a bad value that stands before it.
TCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    TCommandLine line;
    bool optionsEnded = false;
    TRawOptions raw;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-" is a file name, as "" is.
        const bool isOption = !optionsEnded && argument.size() > 1 && argument[0] == '-';
        // An empty argument comes here too, since it is no option, and gets its own message; a
        // lone "-" is taken as the file.
        if (!isOption) {
            if (argument.empty()) {
                return Failed("Ein leerer Dateiname ist keine Labyrinth-Datei.");
            }
            if (line.mazeFile) {
                return Failed("Nur eine Datei kann beim Start geladen werden, nicht auch " +
                              Quoted(argument) + ".");
            }
            line.mazeFile = argument;
            continue;
        }
        // Only the first "--" ends the options. Behind it nothing counts as an option, so a second
        // "--" is a file name.
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "-h" || argument == "--help") {
            line.action = TCommandLine::TAction::ShowHelp;
            continue;
        }
        if (argument == "-v" || argument == "--version") {
            // Help wins over the version in either order: "-h -v" keeps the help here, and "-v -h"
            // overwrites the version above.
            if (line.action != TCommandLine::TAction::ShowHelp) {
                line.action = TCommandLine::TAction::ShowVersion;
            }
            continue;
        }
        // Matched as a whole, so "--compare=x" is not taken here and ends as an unknown option.
        if (argument == "--compare") {
            raw.compare = true;
            continue;
        }
        if (argument == "--solution") {
            raw.solution = true;
            continue;
        }
        bool withEquals = false;
        // The program's own options are tried before the toolkit's and need both dashes: "-size
        // 3x4" is not found here, nor in the toolkit's table, and is unknown.
        if (const std::string_view name = ValueOption(argument, withEquals); !name.empty()) {
            if (!withEquals && i + 1 >= arguments.size()) {
                return Failed("Die Option " + Quoted(argument) + " braucht einen Wert.");
            }
            // "--order=3" is cut behind the name and the "=", 7 + 1 characters, leaving "3".
            // Otherwise the next argument is the value, whatever it looks like: "--title
            // --solution" makes "--solution" the title. The increment keeps the loop from reading
            // it again as an argument.
            std::string value = withEquals ? argument.substr(name.size() + 1) : arguments[++i];
            if (name == "--output" && value.empty()) {
                return Failed("Die Option „--output“ braucht einen Dateinamen, keinen leeren.");
            }
            // nullptr here means --output. An option given twice keeps its last value.
            std::optional<std::string>* option = raw.Value(name);
            (option != nullptr ? *option : line.output) = std::move(value);
            continue;
        }
        const TToolkitOption* option = ToolkitOption(WithoutDashes(argument), withEquals);
        if (option == nullptr) {
            return Failed("Unbekannte Option " + Quoted(argument) + ".");
        }
        // Passed on as written, with its dashes and any "=value", because the toolkit reads it
        // again itself.
        line.toolkitArguments.push_back(argument);
        // A separate value is passed on as a second entry: "-platform offscreen" adds two,
        // "-style=fusion" only one.
        if (option->value != TValue::None && !withEquals) {
            if (i + 1 >= arguments.size()) {
                return Failed("Die Option " + Quoted(argument) + " braucht einen Wert.");
            }
            line.toolkitArguments.push_back(arguments[++i]);
            // The table's name has no dashes, so "-platform" and "--platform" both come here.
            // Neither this option nor display takes "=", so the value is always the argument just
            // read.
            if (option->name == "platform") {
                line.platform = arguments[i];
            } else if (option->name == "display") {
                line.display = arguments[i];
            }
        }
    }
    return Completed(std::move(line), raw);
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
           "                 vergleicht die 50 Suchen des Suchlabors (dfs, bfs, astar, dijkstra,\n"
           "                 greedy und bidirectional in den Reihenfolgen 1 bis 8, right-hand,\n"
           "                 left-hand) auf dem Labyrinth, mit den Kosten der Wege; ohne\n"
           "                 --output als Tabelle, mit --output als CSV-Datei für eine\n"
           "                 Tabellenkalkulation\n"
           "  --search ALGORITHMUS [--order N] [--step K] --output DATEI.txt DATEI\n"
           "                 schreibt das Brett nach Schritt K (ohne --step: am Ende) einer Suche\n"
           "                 als Labyrinth-Datei, jedes Feld als Ziffer seines Zustands: 0 offen,\n"
           "                 1 Wand, 2 auf dem Weg, 3 erledigt, 4 wartet in der Liste;\n"
           "                 ALGORITHMUS ist dfs, bfs, astar, dijkstra, greedy, bidirectional,\n"
           "                 right-hand oder left-hand, N die Reihenfolge 1 bis 8 (ohne\n"
           "                 --order: 1)\n"
           "  --generate ALGORITHMUS [--seed WERT] [--size ZxS] [--count N] [--cell-size N]\n"
           "             [--terrain GELÄNDE] [--output DATEI.txt]\n"
           "                 ein perfekter Irrgarten: ALGORITHMUS ist backtracker, prim, kruskal,\n"
           "                 wilson, aldous-broder, eller, hunt-and-kill, sidewinder, "
           "binary-tree,\n"
           "                 growing-tree oder recursive-division; WERT der Startwert 0 bis\n"
           "                 4294967295 (ohne --seed: von der Uhr, auf der Konsole genannt); ZxS\n"
           "                 die Nummern der letzten Reihe und Spalte, je 1 bis 500 (ohne --size:\n"
           "                 40x60); mit --output die Labyrinth-Datei (Feldgröße 16 oder\n"
           "                 --cell-size 1 bis 30), mit --count N die N Irrgärten der Startwerte\n"
           "                 WERT, WERT+1, ... in DATEI-1.txt, DATEI-2.txt, ...; ohne --output\n"
           "                 öffnet sich das Fenster mit dem Irrgarten; --terrain legt Gelände\n"
           "                 des Startwerts GELÄNDE (GELÄNDE+1, ... im Klassensatz) auf ihn:\n"
           "                 Felder, die 2 bis 9 kosten\n"
           "  --terrain GELÄNDE [--size ZxS] [--cell-size N] --output DATEI.txt\n"
           "                 ein offenes Brett mit Gelände des Startwerts GELÄNDE als\n"
           "                 Labyrinth-Datei\n"
           "  --output DATEI.pdf|DATEI.svg|DATEI.png [--solution] [--per-page N]\n"
           "           [--paper PAPIER] [--title TITEL] DATEI\n"
           "                 ein Arbeitsblatt des Labyrinths (mit --generate und --count ein\n"
           "                 Klassensatz von Irrgärten statt DATEI): PDF mit allen Seiten, SVG\n"
           "                 eine Datei je Seite (DATEI-1.svg, DATEI-2.svg, ...); --solution fügt\n"
           "                 die Lösungen an, den kürzesten Weg (bei Kosten den günstigsten); N\n"
           "                 ist 1, 2 oder 4 Labyrinthe je Seite (ohne --per-page: so viele, wie\n"
           "                 mit Feldern ab 4 mm passen); PAPIER ist a4 (so ohne --paper) oder\n"
           "                 letter, hoch oder quer, wie ein Labyrinth allein auf der Seite\n"
           "                 größere Felder bekommt, fest hoch a4-portrait oder letter-portrait,\n"
           "                 fest quer a4-landscape oder letter-landscape; TITEL steht über dem\n"
           "                 Labyrinth (ohne --title: Labyrinth, im Klassensatz TITEL – Nr. 1,\n"
           "                 ...); PNG ist das Brett allein, wie das Fenster es zeigt, mit\n"
           "                 --solution samt Weg\n"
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
           "Eine lange Arbeit zeigt auf einem Terminal, wie weit sie ist; Strg+C hält sie an,\n"
           "ohne dass eine Datei geschrieben wird.\n"
           "\n"
           "Endet mit 0, wenn das Fenster geschlossen wurde oder die Arbeit ohne Fenster getan "
           "ist,\n"
           "mit 1, wenn ein Wert nicht passt oder eine Datei nicht gelesen oder geschrieben "
           "werden\n"
           "kann, mit 2 bei einem Fehler im Aufruf oder ohne grafische Anzeige, mit 130 nach "
           "Strg+C.\n";
}

std::string UsageErrorText(const std::string& program, const std::string& error) {
    // Needed for the two lines added here; ErrorLine gets the program's name as it is, because it
    // does its own escaping.
    const std::string shown = TerminalText(program);
    return ErrorLine(program, error) + "Aufruf: " + shown + " [OPTION ...] [--] [DATEI]\n" +
           "Alle Optionen zeigt: " + shown + " --help\n";
}

std::string TerminalText(std::string_view text) {
    std::string shown;
    // Enough when nothing is escaped; each escape takes four characters, and the string then grows
    // by itself.
    shown.reserve(text.size());
    constexpr char Hex[] = "0123456789ABCDEF";
    // Writes one byte as two hexadecimal digits, the upper four bits first: 0x1B gives 1 and 11,
    // so "\x1B".
    const auto escaped = [&](unsigned char byte) {
        shown += "\\x";
        shown += Hex[byte >> 4];
        shown += Hex[byte & 0xF];
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        // char may be signed; without the cast a byte from 0x80 up could be negative, count as
        // below 0x20 and break up every umlaut.
        const auto byte = static_cast<unsigned char>(text[i]);
        // Line ends and tabs are escaped as well ("\x0A", "\x09"), so a message stays on one line
        // whatever a file name contains.
        if (byte < 0x20 || byte == 0x7F) {
            escaped(byte);
        } else if (byte == 0xC2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            // A control character of the second range, written in UTF-8.
            escaped(static_cast<unsigned char>(text[++i]));
        } else {
            // All other bytes pass unchanged, so longer UTF-8 characters such as the quotation
            // marks of Quoted come out whole. A 0xC2 at the very end also comes here, as no byte
            // follows it to look at.
            shown += text[i];
        }
    }
    return shown;
}

std::string ErrorLine(const std::string& program, const std::string& message) {
    // The line end is added after the escaping; inside the call it would be shown as "\x0A".
    return TerminalText(program + ": " + message) + "\n";
}

} // namespace gangflur
