// The command line: the program's options, the toolkit's, "--", and what is refused.
#include <gtest/gtest.h>

#include <limits>

#include "app/CommandLine.h"

using namespace gangflur;
using TAction = TCommandLine::TAction;

namespace {

// A row's name as GoogleTest allows it: letters and digits, the rest "_".
template <class Case> std::string CaseName(const testing::TestParamInfo<Case>& row) {
    std::string name;
    // The name is copied into a string so that the loop ends at its last letter and not at the
    // terminating zero of a char array.
    for (const char ch : std::string(row.param.name)) {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can hold for a byte such as 0xE4. "a file" becomes "a_file" and "-- ends the options"
        // becomes "___ends_the_options". GoogleTest wants unique names within a suite, so two rows
        // must not differ in punctuation alone.
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    }
    return name;
}

// A command line and what ParseCommandLine should make of it. The defaults describe a start
// without arguments, so a row states only what differs. Designated initialisers must follow the
// order of the fields, which matters when a field is added or moved.
struct TCase {
    const char* name;
    // Without the program's own name: the first entry is already the first option or file.
    std::vector<std::string> arguments;
    TAction action = TAction::OpenWindow;
    // No value means that no file was given.
    std::optional<std::string> mazeFile = {};
    // The arguments handed on to the toolkit, in the order given; an option and its separate value
    // stay two entries.
    std::vector<std::string> toolkit = {};
    // The whole message, compared word for word, so a changed wording in the parser has to be
    // changed here as well.
    std::string error = {};
};

// Shows which rule wins where several could apply. An unknown option is refused even beside
// --help, while --help beats -v although it comes later. In "-platform offscreen maze.txt" the
// toolkit option uses up "offscreen"; otherwise that word would be the file and "maze.txt" a
// refused second one. Of two "--" the first ends the options and the second is a file's name. The
// byte \xe4 alone is not valid UTF-8 and has to come through unchanged.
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

// GoogleTest finds this function through the namespace of TCase, so the two have to stay together.
// Without it a failing row would be printed as raw bytes instead of by its name.
void PrintTo(const TCase& row, std::ostream* out) {
    *out << row.name;
}

// Adds nothing of its own; it ties the parameter type to a suite name. Each table has its own row
// type and so needs its own class.
class CommandLineTest : public testing::TestWithParam<TCase> {};

} // namespace

// Runs once for each row of Cases. EXPECT is used instead of ASSERT, so one run shows every field
// that differs in a row.
TEST_P(CommandLineTest, ReadsAsExpected) {
    const TCase& expected = GetParam();
    const TCommandLine line = ParseCommandLine(expected.arguments);
    EXPECT_EQ(line.action, expected.action);
    EXPECT_EQ(line.error, expected.error);
    // After a usage error the file and the toolkit's arguments are left open. The row "an unknown
    // option after a file" passes "maze.txt" and yet names no mazeFile, so comparing here would
    // tie the parser to what it had read before it gave up.
    if (expected.action != TAction::UsageError) {
        EXPECT_EQ(line.mazeFile, expected.mazeFile);
        EXPECT_EQ(line.toolkitArguments, expected.toolkit);
    }
}

// CaseName turns the row's name into the last part of the test's name, as in
// "Cases/CommandLineTest.ReadsAsExpected/a_file", by which a single row can be run with a filter.
INSTANTIATE_TEST_SUITE_P(Cases, CommandLineTest, testing::ValuesIn(Cases), CaseName<TCase>);

// The table compares only the list passed to the toolkit; platform and display are told by the
// parser in fields of their own and are checked here.
TEST(CommandLine, TellsThePlatformAndTheDisplayGiven) {
    // Two dashes are read as one is: the rows above use "-platform", this line "--platform".
    EXPECT_EQ(ParseCommandLine({"--platform", "offscreen"}).platform, "offscreen");
    EXPECT_EQ(ParseCommandLine({"--platform", "offscreen"}).display, "");
    EXPECT_EQ(ParseCommandLine({"-display", ":3"}).display, ":3");
    // After "--" the same words are file names, so no display may be taken from them. Two files
    // are more than are accepted, but only the display is looked at here.
    EXPECT_EQ(ParseCommandLine({"--", "-display", ":3"}).display, "");
}

// Looks for each option's spelling in the help text, not for its explanation or its place. An
// option added to the parser is checked only once it is added to this list too.
TEST(CommandLine, HelpListsEveryOption) {
    const std::string usage = UsageText();
    for (const char* option :
         {"DATEI", "--  ", "-h, --help", "-v, --version", "-platform NAME", "-display ANZEIGE",
          "-geometry", "-qwindowgeometry", "-style STIL", "-stylesheet", "-platformtheme",
          "-platformpluginpath", "-plugin", "-qwindowicon", "-qwindowtitle", "-session", "-reverse",
          "-widgetcount"}) {
        // The option is printed on failure, as the loop alone would not tell which one is missing;
        // the remaining ones are still checked.
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

// The name as started has to stand in three places: before the message, in the usage line and in
// the hint to --help. The path "build/gangflur" shows that it is not shortened to its last part,
// so the hint can be copied into the terminal as it stands. Each of the three lines ends with a
// newline.
TEST(CommandLine, AUsageErrorNamesTheProgramAsItWasStarted) {
    EXPECT_EQ(UsageErrorText("build/gangflur", "Unbekannte Option „-x“."),
              "build/gangflur: Unbekannte Option „-x“.\n"
              "Aufruf: build/gangflur [OPTION ...] [--] [DATEI]\n"
              "Alle Optionen zeigt: build/gangflur --help\n");
}

namespace {

// The runs without a window: --compare and --search with their values.
struct THeadlessCase {
    // Also becomes the test's name through CaseName, so it has to stay unique within its table.
    const char* name;
    std::vector<std::string> arguments;
    // Has no default, unlike in TCase, so each row says which run it expects.
    TAction action;
    std::string error = {};
    // The defaults of algorithm and order hold for comparisons too: ReadAsExpected compares them
    // in those rows, so --compare must leave them untouched.
    TLabAlgorithm algorithm = TLabAlgorithm::Dfs;
    // Counted from 1; the values accepted are 1 to 8.
    std::int32_t order = 1;
    // No value means that --step was not given. That has to differ from 0, which is a step of its
    // own, the one before the first.
    std::optional<std::int32_t> step = {};
    // The name exactly as given, capitals included; without a value the comparison goes to the
    // terminal.
    std::optional<std::string> output = {};
};

// Separates a wrong use of the options (UsageError) from a value that cannot be read (BadValue).
// Numbers are judged by their value, not their length: "--order=00000000000000000001" is 1, while
// "99999999999999" does not fit 32 bits and becomes the largest step, 2147483647. A value may
// start with a dash, as "-o.txt" does. Extensions are compared without regard to case, and a name
// without one will do for a search but not for a comparison.
const THeadlessCase HeadlessCases[] = {
    {.name = "compare to the terminal",
     .arguments = {"--compare", "m.txt"},
     .action = TAction::Compare},
    {.name = "compare into a file",
     .arguments = {"--compare", "--output", "v.csv", "m.txt"},
     .action = TAction::Compare,
     .output = "v.csv"},
    {.name = "search with every value after =",
     .arguments = {"--search=bfs", "--order=3", "--step=17", "--output=b.txt", "m.txt"},
     .action = TAction::Search,
     .algorithm = TLabAlgorithm::Bfs,
     .order = 3,
     .step = 17,
     .output = "b.txt"},
    {.name = "search with the defaults",
     .arguments = {"m.txt", "--search", "right-hand", "--output", "-o.txt"},
     .action = TAction::Search,
     .algorithm = TLabAlgorithm::RightHand,
     .output = "-o.txt"},
    {.name = "a step past every board is the end",
     .arguments = {"--search", "astar", "--step", "99999999999999", "--output", "o", "m"},
     .action = TAction::Search,
     .algorithm = TLabAlgorithm::AStar,
     .step = std::numeric_limits<std::int32_t>::max(),
     .output = "o"},
    {.name = "step 0 is before the first",
     .arguments = {"--search", "left-hand", "--step", "0", "--output", "o", "m"},
     .action = TAction::Search,
     .algorithm = TLabAlgorithm::LeftHand,
     .step = 0,
     .output = "o"},
    {.name = "help wins", .arguments = {"--compare", "--help"}, .action = TAction::ShowHelp},
    {.name = "after -- an option of the lab is a file",
     .arguments = {"--", "--compare"},
     .action = TAction::OpenWindow},
    {.name = "compare and search at once",
     .arguments = {"--compare", "--search", "dfs", "--output", "o", "m"},
     .action = TAction::UsageError,
     .error = "Die Optionen „--compare“, „--search“ und „--generate“ schließen einander aus."},
    {.name = "an order without a search",
     .arguments = {"--compare", "--order", "2", "m"},
     .action = TAction::UsageError,
     .error = "Die Option „--order“ gilt nur mit „--search“."},
    {.name = "a step without a search",
     .arguments = {"--step", "2", "m"},
     .action = TAction::UsageError,
     .error = "Die Option „--step“ gilt nur mit „--search“."},
    {.name = "a search without an output",
     .arguments = {"--search", "dfs", "m"},
     .action = TAction::UsageError,
     .error = "Die Option „--search“ braucht „--output DATEI“."},
    {.name = "a comparison without a maze",
     .arguments = {"--compare"},
     .action = TAction::UsageError,
     .error = "Die Option „--compare“ braucht eine Labyrinth-Datei."},
    {.name = "an option of the lab without its value",
     .arguments = {"--compare", "m", "--output"},
     .action = TAction::UsageError,
     .error = "Die Option „--output“ braucht einen Wert."},
    {.name = "an unknown algorithm",
     .arguments = {"--search", "bellman-ford", "--output", "o", "m"},
     .action = TAction::BadValue,
     .error = "Unbekannter Algorithmus „bellman-ford“: bekannt sind dfs, bfs, astar, dijkstra, "
              "greedy, bidirectional, right-hand und left-hand."},
    {.name = "a search of the costs",
     .arguments = {"--search", "dijkstra", "--output", "o", "m"},
     .action = TAction::Search,
     .algorithm = TLabAlgorithm::Dijkstra,
     .output = "o"},
    {.name = "order 9",
     .arguments = {"--search", "dfs", "--order", "9", "--output", "o", "m"},
     .action = TAction::BadValue,
     .error = "Die Reihenfolge muss eine Zahl von 1 bis 8 sein, nicht „9“."},
    {.name = "order 0",
     .arguments = {"--search", "dfs", "--order=0", "--output", "o", "m"},
     .action = TAction::BadValue,
     .error = "Die Reihenfolge muss eine Zahl von 1 bis 8 sein, nicht „0“."},
    {.name = "an order of many digits",
     .arguments = {"--search", "dfs", "--order=00000000000000000001", "--output", "o", "m"},
     .action = TAction::Search,
     .output = "o"},
    {.name = "a negative step",
     .arguments = {"--search", "dfs", "--step", "-1", "--output", "o", "m"},
     .action = TAction::BadValue,
     .error = "Der Schritt muss eine Zahl ab 0 sein, nicht „-1“."},
    {.name = "a step that is no whole number",
     .arguments = {"--search", "dfs", "--step", "1,5", "--output", "o", "m"},
     .action = TAction::BadValue,
     .error = "Der Schritt muss eine Zahl ab 0 sein, nicht „1,5“."},
    // What is written is what the name says.
    {.name = "the comparison into a name in capitals",
     .arguments = {"--compare", "--output", "VERGLEICH.CSV", "m"},
     .action = TAction::Compare,
     .output = "VERGLEICH.CSV"},
    {.name = "the comparison into a PDF",
     .arguments = {"--compare", "--output", "a.pdf", "m"},
     .action = TAction::BadValue,
     .error = "Der Vergleich wird als CSV-Datei geschrieben: der Name muss auf .csv enden, nicht "
              "„a.pdf“."},
    {.name = "the comparison into a name without an extension",
     .arguments = {"--compare", "--output", "vergleich", "m"},
     .action = TAction::BadValue,
     .error = "Der Vergleich wird als CSV-Datei geschrieben: der Name muss auf .csv enden, nicht "
              "„vergleich“."},
    {.name = "a search's board into a maze file",
     .arguments = {"--search", "bfs", "--output", "zustand.TXT", "m"},
     .action = TAction::Search,
     .algorithm = TLabAlgorithm::Bfs,
     .output = "zustand.TXT"},
    {.name = "a search's board into a picture",
     .arguments = {"--search", "bfs", "--output", "a.png", "m"},
     .action = TAction::BadValue,
     .error = "Das Brett einer Suche wird als Labyrinth-Datei geschrieben: der Name endet auf "
              ".txt oder hat keine Endung, nicht „a.png“."},
    {.name = "an empty output",
     .arguments = {"--compare", "--output", "", "m"},
     .action = TAction::UsageError,
     .error = "Die Option „--output“ braucht einen Dateinamen, keinen leeren."},
    {.name = "an empty output after equals",
     .arguments = {"--output=", "m"},
     .action = TAction::UsageError,
     .error = "Die Option „--output“ braucht einen Dateinamen, keinen leeren."},
    {.name = "an empty maze file",
     .arguments = {"--compare", ""},
     .action = TAction::UsageError,
     .error = "Ein leerer Dateiname ist keine Labyrinth-Datei."},
};

// An overload for this row type, needed beside the one for TCase because GoogleTest picks it by
// the parameter's type.
void PrintTo(const THeadlessCase& row, std::ostream* out) {
    *out << row.name;
}

// Takes its rows from HeadlessCases; GetParam returns a THeadlessCase here.
class HeadlessOptionsTest : public testing::TestWithParam<THeadlessCase> {};

} // namespace

// Action and message are compared in each row, the values only where a run without a window
// follows.
TEST_P(HeadlessOptionsTest, ReadAsExpected) {
    const THeadlessCase& expected = GetParam();
    const TCommandLine line = ParseCommandLine(expected.arguments);
    EXPECT_EQ(line.action, expected.action);
    EXPECT_EQ(line.error, expected.error);
    // For the other actions the values are not compared. The row "after -- an option of the lab is
    // a file" therefore checks only that the window opens; that such a word becomes the file is
    // checked in Cases, with "-reverse" and "--gibt-es-nicht".
    if (expected.action == TAction::Compare || expected.action == TAction::Search) {
        EXPECT_EQ(line.algorithm, expected.algorithm);
        EXPECT_EQ(line.order, expected.order);
        EXPECT_EQ(line.step, expected.step);
        EXPECT_EQ(line.output, expected.output);
        // The row has no field for the maze file, so only its presence is checked. Both runs need
        // one: "--compare" alone is a usage error.
        EXPECT_TRUE(line.mazeFile.has_value());
    }
}

// The prefix Cases may be used again because the suite's name differs; the two together have to be
// unique.
INSTANTIATE_TEST_SUITE_P(Cases, HeadlessOptionsTest, testing::ValuesIn(HeadlessCases),
                         CaseName<THeadlessCase>);

namespace {

// Worksheets and pictures: the output's extension decides, the options belong to them alone.
struct TSheetCase {
    const char* name;
    std::vector<std::string> arguments;
    // Worksheet for a maze that is read from a file, Generate for mazes that are made first, even
    // when both end up in a PDF.
    TAction action;
    // Decides in the test whether the remaining fields are compared, so a row that expects a
    // refusal must give its message.
    std::string error = {};
    // 0 for the runs that are accepted; the rows with an error state 1 for a bad value and 2 for a
    // usage error.
    int exitCode = 0;
    std::optional<TSheetFormat> sheet = {}; // none: maze files
    // Set by --solution alone, which is accepted for pictures as well as for worksheets.
    bool solution = false;
    // 0 means that --per-page was not given; 1, 2 and 4 are the numbers it takes.
    std::int32_t perPage = 0;
    // Paper with and without a fixed direction are different values: "letter" gives Letter,
    // "letter-portrait" gives LetterPortrait.
    TPaper paper = TPaper::A4;
    // Expected wherever --title is not given, also for pictures and for generated maze files,
    // where a title given would be refused for a picture.
    std::string title = "Labyrinth";
};

// The same extension can be right or wrong depending on the run: "irrgarten.doc" is accepted with
// --generate, which then writes maze files, whereas "blatt.doc" for a maze file is a bad value. An
// extension needs its dot, so the name "pdf" has none. A picture takes --solution but refuses
// --paper, because it shows the board without a page. With --generate and "satz.pdf" the action
// stays Generate and only the sheet's format tells that worksheets are wanted.
const TSheetCase SheetCases[] = {
    {.name = "a worksheet of a maze file",
     .arguments = {"--output", "blatt.pdf", "m.txt"},
     .action = TAction::Worksheet,
     .sheet = TSheetFormat::Pdf},
    {.name = "the extension in capitals",
     .arguments = {"--output", "BLATT.SVG", "m.txt"},
     .action = TAction::Worksheet,
     .sheet = TSheetFormat::Svg},
    {.name = "the board as a picture with its way",
     .arguments = {"--solution", "--output", "brett.png", "m.txt"},
     .action = TAction::Worksheet,
     .sheet = TSheetFormat::Png,
     .solution = true},
    {.name = "every layout option",
     .arguments = {"--output=b.pdf", "--per-page", "4", "--paper=a4-landscape", "--title", "Probe",
                   "m.txt"},
     .action = TAction::Worksheet,
     .sheet = TSheetFormat::Pdf,
     .perPage = 4,
     .paper = TPaper::A4Landscape,
     .title = "Probe"},
    {.name = "paper fixed upright",
     .arguments = {"--output", "b.pdf", "--paper", "letter-portrait", "m.txt"},
     .action = TAction::Worksheet,
     .sheet = TSheetFormat::Pdf,
     .paper = TPaper::LetterPortrait},
    {.name = "a class set with its solutions",
     .arguments = {"--generate", "prim", "--count", "30", "--solution", "--paper", "letter",
                   "--output", "satz.pdf"},
     .action = TAction::Generate,
     .sheet = TSheetFormat::Pdf,
     .solution = true,
     .paper = TPaper::Letter},
    {.name = "generated maze files stay maze files",
     .arguments = {"--generate", "prim", "--output", "irrgarten.doc"},
     .action = TAction::Generate},
    {.name = "an unknown extension",
     .arguments = {"--output", "blatt.doc", "m.txt"},
     .action = TAction::BadValue,
     .error = "Unbekannte Endung von „blatt.doc“: ein Arbeitsblatt wird als .pdf oder .svg "
              "geschrieben, das Brett als Bild .png; Labyrinth-Dateien schreiben „--search“ "
              "und „--generate“.",
     .exitCode = 1},
    {.name = "no extension at all",
     .arguments = {"--output", "pdf", "m.txt"},
     .action = TAction::BadValue,
     .error = "Unbekannte Endung von „pdf“: ein Arbeitsblatt wird als .pdf oder .svg "
              "geschrieben, das Brett als Bild .png; Labyrinth-Dateien schreiben „--search“ "
              "und „--generate“.",
     .exitCode = 1},
    {.name = "a worksheet without a maze",
     .arguments = {"--output", "blatt.pdf"},
     .action = TAction::UsageError,
     .error = "Die Option „--output DATEI“ braucht eine Labyrinth-Datei oder „--generate“.",
     .exitCode = 2},
    {.name = "three to a page",
     .arguments = {"--per-page", "3", "--output", "blatt.pdf", "m.txt"},
     .action = TAction::BadValue,
     .error = "Auf eine Seite passen 1, 2 oder 4 Labyrinthe, nicht „3“.",
     .exitCode = 1},
    {.name = "three to a page of a class set",
     .arguments = {"--generate", "prim", "--per-page", "3", "--output", "satz.pdf"},
     .action = TAction::BadValue,
     .error = "Auf eine Seite passen 1, 2 oder 4 Labyrinthe, nicht „3“.",
     .exitCode = 1},
    {.name = "an unknown paper",
     .arguments = {"--paper", "a3", "--output", "blatt.pdf", "m.txt"},
     .action = TAction::BadValue,
     .error = "Unbekanntes Papier „a3“: bekannt sind a4, a4-portrait, a4-landscape, letter, "
              "letter-portrait und letter-landscape.",
     .exitCode = 1},
    {.name = "a solution without a worksheet",
     .arguments = {"--solution", "m.txt"},
     .action = TAction::UsageError,
     .error = "Die Optionen „--solution“, „--per-page“, „--paper“ und „--title“ gelten nur mit "
              "„--output DATEI.pdf“, „.svg“ oder „.png“.",
     .exitCode = 2},
    {.name = "a solution of a search",
     .arguments = {"--search", "bfs", "--solution", "--output", "o.txt", "m.txt"},
     .action = TAction::UsageError,
     .error = "Die Optionen „--solution“, „--per-page“, „--paper“ und „--title“ gelten nur mit "
              "„--output DATEI.pdf“, „.svg“ oder „.png“.",
     .exitCode = 2},
    {.name = "paper for a picture",
     .arguments = {"--paper", "a4", "--output", "brett.png", "m.txt"},
     .action = TAction::UsageError,
     .error = "Ein PNG-Bild zeigt nur das Brett: „--per-page“, „--paper“ und „--title“ gelten "
              "nur für PDF und SVG.",
     .exitCode = 2},
};

// Takes its rows from SheetCases; being a class of its own, it can share the test name
// ReadAsExpected with the other suites.
class SheetOptionsTest : public testing::TestWithParam<TSheetCase> {};

} // namespace

// Action, message and exit code are compared in each row, so an accepted command line has to leave
// the exit code at 0.
TEST_P(SheetOptionsTest, ReadAsExpected) {
    const TSheetCase& expected = GetParam();
    const TCommandLine line = ParseCommandLine(expected.arguments);
    EXPECT_EQ(line.action, expected.action);
    EXPECT_EQ(line.error, expected.error);
    EXPECT_EQ(line.exitCode, expected.exitCode);
    // Once a command line is refused its layout values are left open. In the row "three to a page"
    // the error leaves perPage at its default in the table, which says nothing about what the
    // parser holds.
    if (expected.error.empty()) {
        EXPECT_EQ(line.sheet, expected.sheet);
        EXPECT_EQ(line.solution, expected.solution);
        EXPECT_EQ(line.perPage, expected.perPage);
        EXPECT_EQ(line.paper, expected.paper);
        EXPECT_EQ(line.title, expected.title);
    }
}

// Rows are copied out of the array by ValuesIn, and each becomes a test of its own.
INSTANTIATE_TEST_SUITE_P(Cases, SheetOptionsTest, testing::ValuesIn(SheetCases),
                         CaseName<TSheetCase>);

// Looks for whole phrases, so the order of the options and the spaces between them count. A line
// break put inside one of them, for instance between "[--step K]" and "--output", would make the
// test fail although the option is still listed.
TEST(CommandLine, HelpListsTheRunsWithoutAWindow) {
    const std::string usage = UsageText();
    for (const char* option :
         {"--compare [--output DATEI.csv] DATEI",
          "--search ALGORITHMUS [--order N] [--step K] --output DATEI.txt DATEI", "right-hand",
          "left-hand", "astar", "dijkstra", "greedy", "bidirectional",
          "--terrain GELÄNDE [--size ZxS] [--cell-size N] --output DATEI.txt",
          "--output DATEI.pdf|DATEI.svg|DATEI.png [--solution] [--per-page N]", "a4-landscape"}) {
        // Prints the phrase that was not found; the others are still looked for.
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

namespace {

// --generate and its values: bad ones end with exit code 2.
struct TGenerateCase {
    const char* name;
    std::vector<std::string> arguments;
    // Generate also covers --generate together with --terrain; Terrain is expected only where
    // --terrain stands alone.
    TAction action;
    std::string error = {};
    // Also expected in the row for terrain alone, where no generator is named: the parser leaves
    // the default in place.
    TMazeGenerator generator = TMazeGenerator::Backtracker;
    // No value means that --seed was not given; 0 is a seed like any other and must not be taken
    // for a missing one.
    std::optional<std::uint32_t> seed = {};
    // The size is given as row by column, so "7X9" is maxRow 7 and maxCol 9; exchanging the two
    // would turn the board. 40 and 60 are expected when --size is missing.
    std::int32_t maxRow = 40;
    std::int32_t maxCol = 60;
    // Stays without a value unless --count is given, so that a count of 1 asked for can be told
    // from none. It needs an output, as the row "a count without an output" shows.
    std::optional<std::int32_t> count = {};
    // Accepted from 1 to 30; without --cell-size there is no value.
    std::optional<std::int32_t> cellSize = {};
    // Missing in the first row: generating without an output is accepted, and the maze goes into
    // the window.
    std::optional<std::string> output = {};
    // A seed of its own, apart from the generator's: "--generate prim --terrain 12" sets this to
    // 12 and leaves seed without a value.
    std::optional<std::uint32_t> terrain = {};
};

const TGenerateCase GenerateCases[] = {
    {.name = "the defaults, into the window",
     .arguments = {"--generate", "prim"},
     .action = TAction::Generate,
     .generator = TMazeGenerator::Prim},
    {.name = "every value",
     .arguments = {"--generate=wilson", "--seed=4294967295", "--size", "1x500", "--count", "1000",
                   "--cell-size", "30", "--output", "k.txt"},
     .action = TAction::Generate,
     .generator = TMazeGenerator::Wilson,
     .seed = 4294967295U,
     .maxRow = 1,
     .maxCol = 500,
     .count = 1000,
     .cellSize = 30,
     .output = "k.txt"},
    {.name = "seed 0 and a capital X",
     .arguments = {"--generate", "recursive-division", "--seed", "0", "--size", "7X9"},
     .action = TAction::Generate,
     .generator = TMazeGenerator::RecursiveDivision,
     .seed = 0U,
     .maxRow = 7,
     .maxCol = 9},
    {.name = "an unknown generator",
     .arguments = {"--generate", "dfs"},
     .action = TAction::BadValue,
     .error = "Unbekanntes Verfahren „dfs“: bekannt sind backtracker, prim, kruskal, wilson, "
              "aldous-broder, eller, hunt-and-kill, sidewinder, binary-tree, growing-tree und "
              "recursive-division."},
    {.name = "a seed past 32 bits",
     .arguments = {"--generate", "prim", "--seed", "4294967296"},
     .action = TAction::BadValue,
     .error = "Der Startwert muss eine Zahl von 0 bis 4294967295 sein, nicht „4294967296“."},
    {.name = "a negative seed",
     .arguments = {"--generate", "prim", "--seed", "-1"},
     .action = TAction::BadValue,
     .error = "Der Startwert muss eine Zahl von 0 bis 4294967295 sein, nicht „-1“."},
    {.name = "a size of 0",
     .arguments = {"--generate", "prim", "--size", "0x60"},
     .action = TAction::BadValue,
     .error = "Die Größe muss REIHExSPALTE mit Zahlen von 1 bis 500 sein, etwa 40x60, nicht "
              "„0x60“."},
    {.name = "a size past the store",
     .arguments = {"--generate", "prim", "--size", "40x501"},
     .action = TAction::BadValue,
     .error = "Die Größe muss REIHExSPALTE mit Zahlen von 1 bis 500 sein, etwa 40x60, nicht "
              "„40x501“."},
    {.name = "a size with a star",
     .arguments = {"--generate", "prim", "--size", "40*60"},
     .action = TAction::BadValue,
     .error = "Die Größe muss REIHExSPALTE mit Zahlen von 1 bis 500 sein, etwa 40x60, nicht "
              "„40*60“."},
    {.name = "a count of 0",
     .arguments = {"--generate", "prim", "--count", "0", "--output", "k.txt"},
     .action = TAction::BadValue,
     .error = "Die Anzahl muss eine Zahl von 1 bis 1000 sein, nicht „0“."},
    {.name = "a cell size of 31",
     .arguments = {"--generate", "prim", "--cell-size", "31", "--output", "k.txt"},
     .action = TAction::BadValue,
     .error = "Die Feldgröße muss eine Zahl von 1 bis 30 sein, nicht „31“."},
    {.name = "into a maze file without an extension",
     .arguments = {"--generate", "prim", "--output", "irrgarten"},
     .action = TAction::Generate,
     .generator = TMazeGenerator::Prim,
     .output = "irrgarten"},
    {.name = "a count without an output",
     .arguments = {"--generate", "prim", "--count", "3"},
     .action = TAction::UsageError,
     .error = "Die Option „--count“ braucht „--output DATEI“."},
    {.name = "a maze file beside",
     .arguments = {"--generate", "prim", "m.txt"},
     .action = TAction::UsageError,
     .error = "Die Option „--generate“ braucht keine Labyrinth-Datei, nicht „m.txt“."},
    {.name = "a seed without generating",
     .arguments = {"--seed", "5"},
     .action = TAction::UsageError,
     .error = "Die Option „--seed“ gilt nur mit „--generate“."},
    {.name = "terrain on a maze",
     .arguments = {"--generate", "prim", "--terrain", "12", "--output", "k.pdf"},
     .action = TAction::Generate,
     .generator = TMazeGenerator::Prim,
     .output = "k.pdf",
     .terrain = 12U},
    {.name = "terrain alone, with a size and a cell size",
     .arguments = {"--terrain=4294967295", "--size", "9x14", "--cell-size", "8", "--output",
                   "gelaende.txt"},
     .action = TAction::Terrain,
     .maxRow = 9,
     .maxCol = 14,
     .cellSize = 8,
     .output = "gelaende.txt",
     .terrain = 4294967295U},
    {.name = "terrain of no number",
     .arguments = {"--terrain", "Sumpf", "--output", "g.txt"},
     .action = TAction::BadValue,
     .error = "Der Startwert des Geländes muss eine Zahl von 0 bis 4294967295 sein, nicht "
              "„Sumpf“."},
    {.name = "terrain alone into no file",
     .arguments = {"--terrain", "3"},
     .action = TAction::UsageError,
     .error = "Die Option „--terrain“ braucht „--generate“ oder „--output DATEI.txt“."},
    {.name = "terrain alone into a picture",
     .arguments = {"--terrain", "3", "--output", "g.png"},
     .action = TAction::BadValue,
     .error = "Ein Brett mit Gelände wird als Labyrinth-Datei geschrieben: der Name endet auf "
              ".txt oder hat keine Endung, nicht „g.png“."},
    {.name = "terrain alone with a seed",
     .arguments = {"--terrain", "3", "--seed", "4", "--output", "g.txt"},
     .action = TAction::UsageError,
     .error = "Die Option „--seed“ gilt nur mit „--generate“."},
    {.name = "terrain on a maze file",
     .arguments = {"--terrain", "3", "--output", "g.txt", "m.txt"},
     .action = TAction::UsageError,
     .error = "Die Option „--terrain“ macht ein neues Brett und braucht keine Labyrinth-Datei, "
              "nicht „m.txt“."},
    {.name = "terrain for a comparison",
     .arguments = {"--compare", "--terrain", "3", "m.txt"},
     .action = TAction::UsageError,
     .error = "Die Option „--terrain“ gilt nur mit „--generate“ oder allein mit „--output "
              "DATEI.txt“."},
    {.name = "generate and compare",
     .arguments = {"--generate", "prim", "--compare", "m.txt"},
     .action = TAction::UsageError,
     .error = "Die Optionen „--compare“, „--search“ und „--generate“ schließen einander aus."},
};

// Kept in the same unnamed namespace as TGenerateCase, where GoogleTest looks for it.
void PrintTo(const TGenerateCase& row, std::ostream* out) {
    *out << row.name;
}

// Takes its rows from GenerateCases; the rows for --terrain alone run here too, as they share the
// size, cell size and output.
class GenerateOptionsTest : public testing::TestWithParam<TGenerateCase> {};

} // namespace

// Checks each row in three steps: action and message always, the exit code for refusals, the
// values for the two runs that make a board.
TEST_P(GenerateOptionsTest, ReadAsExpected) {
    const TGenerateCase& expected = GetParam();
    const TCommandLine line = ParseCommandLine(expected.arguments);
    EXPECT_EQ(line.action, expected.action);
    EXPECT_EQ(line.error, expected.error);
    // One rule in every mode: a bad value ends with 1, a usage error with 2.
    if (expected.action == TAction::BadValue) {
        // Derived from the action, so the rows need no field for the exit code and a new one is
        // covered as soon as it names BadValue.
        EXPECT_EQ(line.exitCode, 1);
    }
    if (expected.action == TAction::UsageError) {
        EXPECT_EQ(line.exitCode, 2);
    }
    // Rows with an error are left out, since their values stay at the table's defaults whatever
    // was read before the refusal: "a maze file beside" names prim but expects no generator.
    if (expected.action == TAction::Generate || expected.action == TAction::Terrain) {
        // Compared for both actions: a row without --terrain demands that no value was set, so
        // terrain cannot slip into a plain maze.
        EXPECT_EQ(line.terrain, expected.terrain);
        // Fields a row leaves out are compared against their defaults, which also proves that one
        // option does not change the value of another.
        EXPECT_EQ(line.generator, expected.generator);
        EXPECT_EQ(line.seed, expected.seed);
        EXPECT_EQ(line.maxRow, expected.maxRow);
        EXPECT_EQ(line.maxCol, expected.maxCol);
        EXPECT_EQ(line.count, expected.count);
        EXPECT_EQ(line.cellSize, expected.cellSize);
        EXPECT_EQ(line.output, expected.output);
    }
}

// The fourth table under the prefix Cases; a filter such as "Cases/GenerateOptionsTest.*" runs it
// alone.
INSTANTIATE_TEST_SUITE_P(Cases, GenerateOptionsTest, testing::ValuesIn(GenerateCases),
                         CaseName<TGenerateCase>);

TEST(CommandLine, ControlCharactersReachTheTerminalAsVisibleEscapes) {
    // Text on the left, what the terminal gets on the right. Tab and line breaks are escaped like
    // the rest, so a text stays on one line. The bytes C2 9B are the single character U+009B and
    // show as \x9B, not as two escapes; U+00A0, just past that range, stays. The literal is split
    // before "2J" because a hexadecimal escape takes in every hexadecimal digit that follows and
    // would swallow the 2. The length 5 keeps the zero byte, at which a plain literal would end.
    const std::pair<std::string, std::string> cases[] = {
        {"Irrgarten 5a", "Irrgarten 5a"},
        {"Größe „ä“", "Größe „ä“"},
        // A title and a clear screen, as a hostile first line would set them.
        {"\x1b]0;weg\x07\x1b[2J", "\\x1B]0;weg\\x07\\x1B[2J"},
        {"a\tb\r\nc\x7f", "a\\x09b\\x0D\\x0Ac\\x7F"},
        // The second range of control characters, in UTF-8; the letters beside them stay.
        {"\xc2\x9b"
         "2J \xc2\xa0 \xc3\xa4",
         "\\x9B"
         "2J \xc2\xa0 \xc3\xa4"},
        {std::string("nul\0!", 5), "nul\\x00!"},
    };
    for (const auto& [text, shown] : cases) {
        // Both sides are whole strings, so the zero byte and what follows it are compared too.
        EXPECT_EQ(TerminalText(text), shown);
    }
    // The message is escaped before the line is put together: the escape character in it becomes
    // visible, while the newline that ends the line stays a real one.
    EXPECT_EQ(ErrorLine("gangflur", "Zeile\x1b[2J"), "gangflur: Zeile\\x1B[2J\n");
}

// The rows of HeadlessCases carry no exit code, so it is checked here for a search: "x" is an
// unknown algorithm, a bad value, and ends with 1 as bad values of --generate do.
TEST(CommandLine, TheLabsBadValuesEndWithOne) {
    EXPECT_EQ(ParseCommandLine({"--search", "x", "--output", "o", "m"}).exitCode, 1);
}
