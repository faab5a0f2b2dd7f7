// The runs without a window on real files: the comparison's CSV and table, a search's board as
// a maze file the program reads back, and what is refused with nothing left behind.
#include <gtest/gtest.h>

#include <filesystem>

#include <QXmlStreamReader>

#include "app/Headless.h"
#include "app/HeadlessSheets.h"
#include "core/FileNames.h"
#include "core/LabSearch.h"
#include "core/PerfectMaze.h"
#include "core/Terrain.h"
#include "files/MazeText.h"
#include "platform/MazeFile.h"
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

using namespace gangflur;

namespace {

// Binary mode keeps each \r\n as it is, so tests can compare exact bytes. A file that cannot be
// opened yields an empty string rather than an error, and a comparison with expected content then
// fails.
std::string ReadAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The temporary stream is flushed and closed at the end of the statement, so a run started
// afterwards sees all the bytes. An existing file is truncated first. A failed write goes
// unreported.
void WriteAll(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// 0 0 0
// 1 0 0
constexpr const char* SmallMaze = "16\r\n1\r\n2\r\n000\r\n100\r\n";

class HeadlessTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        // Tests within one process run one after another and reuse the name, which works because
        // TearDown removes the folder with all its content.
        fFolder = std::filesystem::temp_directory_path() /
                  ("gangflur-headless-" + std::to_string(::getpid()));
        std::filesystem::create_directories(fFolder);
        WriteAll(Path("maze.txt"), SmallMaze);
    }
    void TearDown() override { std::filesystem::remove_all(fFolder); }

    std::string Path(const std::string& name) const { return (fFolder / name).string(); }

    THeadlessResult Run(const std::vector<std::string>& arguments) const {
        const TCommandLine line = ParseCommandLine(arguments);
        EXPECT_TRUE(line.action == TCommandLine::TAction::Compare ||
                    line.action == TCommandLine::TAction::Search ||
                    line.action == TCommandLine::TAction::Generate ||
                    line.action == TCommandLine::TAction::Terrain ||
                    line.action == TCommandLine::TAction::Worksheet)
            << line.error;
        return RunWithoutWindow(line, "gangflur", &WriteSheetWithoutDisplay);
    }

    std::filesystem::path fFolder;
};

TEST_F(HeadlessTest, theComparisonAsCsvForGermanSpreadsheets) {
    const THeadlessResult result =
        Run({"--compare", "--output", Path("vergleich.csv"), Path("maze.txt")});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "");
    const std::string csv = ReadAll(Path("vergleich.csv"));
    // The byte order mark stands in a literal of its own because a hex escape takes every hex
    // digit that follows: "\xBFA" would swallow the A of Algorithmus. In the dfs row the way has 4
    // cells and costs 3, one less, since SmallMaze leads over three cells of the upper row and
    // down to the last one.
    ASSERT_TRUE(csv.starts_with("\xEF\xBB\xBF"
                                "Algorithmus;Reihenfolge;Ziel erreicht;Felder betreten;Weglänge;"
                                "Schritte;Größte Liste;Kosten des Weges\r\n"
                                "dfs;1;ja;4;4;5;4;3\r\n"))
        << csv;
    // The leading \r\n ties the match to the start of a row, so a name ending in "bfs" could not
    // match. Breadth-first enters 5 cells against 4 for dfs because it also visits the dead end in
    // the middle of the lower row.
    EXPECT_NE(csv.find("\r\nbfs;1;ja;5;4;5;2;3\r\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\r\ndijkstra;8;ja;"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\r\nbidirectional;1;ja;"), std::string::npos) << csv;
    // The wall followers close the table and have no order of directions, so their second field
    // stays empty but keeps its semicolon. Without it the later columns would shift.
    EXPECT_TRUE(csv.ends_with("\r\nright-hand;;ja;4;4;3;4;3\r\nleft-hand;;ja;4;4;3;4;3\r\n"))
        << csv;
    // The heading and 50 rows, the last one ended by a line break too.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 51);
}

TEST_F(HeadlessTest, theComparisonAsATableOnTheTerminal) {
    const THeadlessResult result = Run({"--compare", Path("maze.txt")});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // Widths count characters, not bytes. Weglänge is 8 characters but 9 bytes in UTF-8; its value
    // stands after 9 blanks, which with the digit fill the gap of 2 and the 8 characters. Padding
    // by bytes would push the columns apart.
    EXPECT_TRUE(result.out.starts_with(
        "Algorithmus    Reihenfolge  Ziel erreicht  Felder betreten  Weglänge  Schritte  Größte "
        "Liste  Kosten des Weges\n"
        "dfs                      1  ja                           4         4         5            "
        " "
        "4                 3\n"))
        << result.out;
    // The empty order is padded with blanks: 15 for the first column with its gap, 11 for
    // Reihenfolge and 2 more put "ja" at offset 28.
    EXPECT_NE(result.out.find("\nleft-hand                   ja  "), std::string::npos)
        << result.out;
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 51);
}

TEST_F(HeadlessTest, aSearchsBoardIsAMazeFileOfStatesThatReadsBackAsTheMaze) {
    struct TCase {
        std::vector<std::string> options;
        std::string rows;
    };
    const TCase cases[] = {
        {{"--search", "bfs", "--step", "2"}, "334\r\n140\r\n"},
        {{"--search", "bfs", "--step", "0"}, "400\r\n100\r\n"},
        {{"--search", "dfs"}, "222\r\n102\r\n"},
        {{"--search", "left-hand", "--step", "999"}, "222\r\n102\r\n"},
    };
    for (const TCase& c : cases) {
        std::vector<std::string> arguments = c.options;
        arguments.insert(arguments.end(), {"--output", Path("zustand.txt"), Path("maze.txt")});
        const THeadlessResult result = Run(arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(ReadAll(Path("zustand.txt")), "16\r\n1\r\n2\r\n" + c.rows);
        EXPECT_EQ(BoardOfMaze(ReadMazeFile(QString::fromStdString(Path("zustand.txt")))),
                  BoardOfMaze(ReadMazeText(SmallMaze)));
    }
    // A board with costs keeps them: its states, then its costs as a maze file has them.
    WriteAll(Path("gelaende.txt"), "16\r\n1\r\n2\r\n000\r\n100\r\nKosten\r\n192\r\n111\r\n");
    const THeadlessResult result =
        Run({"--search", "dijkstra", "--output", Path("zustand.txt"), Path("gelaende.txt")});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(ReadAll(Path("zustand.txt")),
              "16\r\n1\r\n2\r\n223\r\n122\r\nKosten\r\n192\r\n111\r\n");
    EXPECT_EQ(BoardOfMaze(ReadMazeFile(QString::fromStdString(Path("zustand.txt")))),
              BoardOfMaze(ReadMazeText(ReadAll(Path("gelaende.txt")))));
}

TEST_F(HeadlessTest, whatFailsIsToldInOneLineAndLeavesNoFile) {
    // Three broken inputs: a second line that is no number, no content at all, and a third line
    // missing. With maze.txt from SetUp they make the four files counted at the end.
    WriteAll(Path("kaputt.txt"), "16\r\nzwanzig\r\n2\r\n");
    WriteAll(Path("leer.txt"), "");
    WriteAll(Path("kurz.txt"), "16\r\n2\r\n");
    struct TCase {
        std::vector<std::string> arguments;
        std::string err;
    };
    // Messages are compared whole, with the path as given and the final line break. The cases
    // cover both sides: inputs that cannot be read or parsed, then outputs that cannot be created.
    // The last name has 260 bytes, above the 255 that common Linux file systems allow for one
    // name.
    const TCase cases[] = {
        {{"--compare", "--output", Path("v.csv"), Path("fehlt.txt")},
         "gangflur: Datei „" + Path("fehlt.txt") +
             "“ kann nicht geöffnet werden: gibt es nicht.\n"},
        {{"--compare", "--output", Path("v.csv"), fFolder.string()},
         "gangflur: Datei „" + fFolder.string() +
             "“ kann nicht geöffnet werden: ist ein Ordner.\n"},
        // The file and the line of what is wrong in it.
        {{"--compare", "--output", Path("v.csv"), Path("kaputt.txt")},
         "gangflur: " + Path("kaputt.txt") +
             ", Zeile 2: 'zwanzig' ist kein gültiger Integerwert.\n"},
        {{"--search", "dfs", "--output", Path("v.txt"), Path("kaputt.txt")},
         "gangflur: " + Path("kaputt.txt") +
             ", Zeile 2: 'zwanzig' ist kein gültiger Integerwert.\n"},
        {{"--compare", Path("leer.txt")},
         "gangflur: " + Path("leer.txt") +
             ": Die Datei ist leer; eine Labyrinth-Datei beginnt mit drei Zeilen: Feldgröße, "
             "letzte Reihe, letzte Spalte.\n"},
        {{"--compare", Path("kurz.txt")},
         "gangflur: " + Path("kurz.txt") +
             ", Zeile 3: Die Zeile fehlt; eine Labyrinth-Datei beginnt mit drei Zeilen: "
             "Feldgröße, letzte Reihe, letzte Spalte.\n"},
        // Why a file cannot be written.
        {{"--compare", "--output", Path("kein-ordner/v.csv"), Path("maze.txt")},
         "gangflur: Datei „" + Path("kein-ordner/v.csv") +
             "“ kann nicht erstellt werden: den Ordner gibt es nicht.\n"},
        {{"--compare", "--output", Path("maze.txt/v.csv"), Path("maze.txt")},
         "gangflur: Datei „" + Path("maze.txt/v.csv") +
             "“ kann nicht erstellt werden: ein Teil des Pfads ist kein Ordner.\n"},
        {{"--compare", "--output", Path(std::string(256, 'n') + ".csv"), Path("maze.txt")},
         "gangflur: Datei „" + Path(std::string(256, 'n') + ".csv") +
             "“ kann nicht erstellt werden: Name zu lang.\n"},
    };
    for (const TCase& c : cases) {
        const THeadlessResult result = Run(c.arguments);
        EXPECT_EQ(result.exitCode, FailureExitCode);
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(result.out, "");
        // Checked after every case, so an output opened before its input was found to be bad would
        // show up here as an empty file.
        EXPECT_FALSE(std::filesystem::exists(Path("v.csv")));
        EXPECT_FALSE(std::filesystem::exists(Path("v.txt")));
        // A missing output folder is an error and must not be created on the way.
        EXPECT_FALSE(std::filesystem::exists(fFolder / "kein-ordner"));
    }
    // Only the inputs are left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(fFolder),
                            std::filesystem::directory_iterator()),
              4);
}

TEST_F(HeadlessTest, generatedMazesIntoFilesNumberedForASet) {
    const THeadlessResult one = Run({"--generate", "kruskal", "--seed", "77", "--size", "9x14",
                                     "--cell-size", "5", "--output", Path("irrgarten.txt")});
    EXPECT_EQ(one.exitCode, 0) << one.err;
    // A seed given by the user is not repeated; only one taken from the clock is reported.
    EXPECT_EQ(one.err, "");
    EXPECT_EQ(ReadAll(Path("irrgarten.txt")),
              StateText(GeneratePerfectMaze(TMazeGenerator::Kruskal, 9, 14, 77), 5));
    // A set: the seeds one after another, numbered before the extension; from 4294967295 on to 0.
    const THeadlessResult set = Run({"--generate", "eller", "--seed", "4294967294", "--count", "3",
                                     "--output", Path("klasse.txt")});
    EXPECT_EQ(set.exitCode, 0) << set.err;
    // Seeds are 32-bit and unsigned, so the third is 4294967294 + 2, which wraps to 0.
    const std::uint32_t seeds[] = {4294967294U, 4294967295U, 0U};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(ReadAll(Path("klasse-" + std::to_string(k) + ".txt")),
                  StateText(GeneratePerfectMaze(TMazeGenerator::Eller, 40, 60, seeds[k - 1]), 16));
    }
    // In a set each file gets a number, and the plain name is never written.
    EXPECT_FALSE(std::filesystem::exists(Path("klasse.txt")));
    // A seed from the clock is told, and it makes the same maze again.
    const THeadlessResult clock = Run({"--generate", "prim", "--output", Path("uhr.txt")});
    // ASSERT, because the next step cuts off the 10 characters of "Startwert " and would throw on
    // a shorter message.
    ASSERT_TRUE(clock.err.starts_with("Startwert ")) << clock.err;
    // stoul reads the digits and stops at the first other character, so text after the seed does
    // no harm.
    const auto seed = static_cast<std::uint32_t>(std::stoul(clock.err.substr(10)));
    EXPECT_EQ(ReadAll(Path("uhr.txt")),
              StateText(GeneratePerfectMaze(TMazeGenerator::Prim, 40, 60, seed), 16));
    // A set that cannot be written whole leaves none of its files.
    std::filesystem::create_directories(Path("satz-2.txt"));
    // A folder occupies the name of the second file. The first must be gone afterwards and the
    // third must not appear, although nothing stands in the way of either.
    const THeadlessResult cut =
        Run({"--generate", "prim", "--seed", "1", "--count", "3", "--output", Path("satz.txt")});
    EXPECT_EQ(cut.exitCode, FailureExitCode);
    EXPECT_FALSE(std::filesystem::exists(Path("satz-1.txt")));
    EXPECT_FALSE(std::filesystem::exists(Path("satz-3.txt")));
    // An unwritable folder: one German line after the notice, exit code 1.
    const THeadlessResult failed =
        Run({"--generate", "prim", "--seed", "1", "--output", Path("fehlt/x.txt")});
    EXPECT_EQ(failed.exitCode, FailureExitCode);
    EXPECT_EQ(failed.err, "gangflur: Datei „" + Path("fehlt/x.txt") +
                              "“ kann nicht erstellt werden: den Ordner gibt es nicht.\n");
}

// Terrain from its seed: alone on an open board, and on each maze of a set a terrain of its own.
TEST_F(HeadlessTest, terrainOfASeedIntoMazeFiles) {
    const THeadlessResult alone = Run(
        {"--terrain", "5", "--size", "6x9", "--cell-size", "12", "--output", Path("gelaende.txt")});
    EXPECT_EQ(alone.exitCode, 0) << alone.err;
    TBoard open(6, 9);
    LayTerrain(open, 5);
    // Without this check a terrain that laid no costs would let the comparisons below pass while
    // proving nothing.
    ASSERT_TRUE(open.HasCosts());
    EXPECT_EQ(ReadAll(Path("gelaende.txt")), MazeTextOf(open, 12));
    EXPECT_TRUE(BoardOfMaze(ReadMazeText(ReadAll(Path("gelaende.txt")))) == open);

    const THeadlessResult set = Run({"--generate", "wilson", "--seed", "30", "--size", "10x12",
                                     "--terrain", "7", "--count", "2", "--output", Path("k.txt")});
    EXPECT_EQ(set.exitCode, 0) << set.err;
    // Both seeds advance together: k-1.txt is maze 30 with terrain 7, k-2.txt is maze 31 with
    // terrain 8. File numbers start at 1, the offsets at 0.
    for (const std::uint32_t k : {0U, 1U}) {
        TBoard maze = GeneratePerfectMaze(TMazeGenerator::Wilson, 10, 12, 30 + k);
        LayTerrain(maze, 7 + k);
        EXPECT_EQ(ReadAll(Path("k-" + std::to_string(k + 1) + ".txt")), MazeTextOf(maze, 16));
    }
    // The searches of the lab pay for it: Dijkstra's way costs what the comparison says.
    const THeadlessResult compare = Run({"--compare", Path("gelaende.txt")});
    EXPECT_EQ(compare.exitCode, 0) << compare.err;
    const std::string expected =
        std::to_string(RunLabSearch(open, TLabAlgorithm::Dijkstra, 1).stats.wayCost) + "\n";
    // The line break in front skips any mention inside a row, and the blank behind it excludes
    // longer names. This finds the first dijkstra row.
    const std::size_t line = compare.out.find("\ndijkstra ");
    ASSERT_NE(line, std::string::npos) << compare.out;
    // Cuts out the row with both of its line breaks; the search for the second starts at line + 1
    // because line itself points at one. The cost is the last column, and the blank before it
    // keeps an expected 12 from matching 112.
    EXPECT_TRUE(compare.out.substr(line, compare.out.find('\n', line + 1) - line + 1)
                    .ends_with(" " + expected))
        << compare.out;
}

TEST_F(HeadlessTest, worksheetsAndPicturesAreWrittenWholeOrNotAtAll) {
    // A worksheet of the maze file, a class set's pages and pictures, each numbered.
    const THeadlessResult sheet = Run({"--output", Path("blatt.pdf"), Path("maze.txt")});
    EXPECT_EQ(sheet.exitCode, 0) << sheet.err;
    EXPECT_EQ(sheet.err, "");
    EXPECT_TRUE(ReadAll(Path("blatt.pdf")).starts_with("%PDF-")) << sheet.err;
    // Six mazes at four per page need two pages, the second holding two. So satz-1.svg and
    // satz-2.svg must exist, and neither a third page nor the unnumbered name.
    const THeadlessResult pages = Run({"--generate", "kruskal", "--seed", "3", "--count", "6",
                                       "--per-page", "4", "--output", Path("satz.svg")});
    EXPECT_EQ(pages.exitCode, 0) << pages.err;
    for (const char* name : {"satz-1.svg", "satz-2.svg"}) {
        EXPECT_NE(ReadAll(Path(name)).find("<svg"), std::string::npos) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(Path("satz-3.svg")));
    EXPECT_FALSE(std::filesystem::exists(Path("satz.svg")));
    const THeadlessResult pictures =
        Run({"--generate", "kruskal", "--seed", "3", "--count", "2", "--size", "4x6", "--cell-size",
             "5", "--solution", "--output", Path("bild.png")});
    EXPECT_EQ(pictures.exitCode, 0) << pictures.err;
    // The eight signature bytes that begin every PNG file. Looking at the second picture also
    // shows that the set was numbered.
    EXPECT_TRUE(ReadAll(Path("bild-2.png")).starts_with("\x89PNG\r\n\x1a\n"));

    // A set whose second page cannot be written leaves none of its files.
    std::filesystem::create_directories(Path("kaputt-2.svg"));
    const THeadlessResult cut = Run({"--generate", "kruskal", "--seed", "3", "--count", "6",
                                     "--per-page", "4", "--output", Path("kaputt.svg")});
    EXPECT_EQ(cut.exitCode, FailureExitCode);
    EXPECT_EQ(cut.err, "gangflur: Datei „" + Path("kaputt-2.svg") +
                           "“ kann nicht erstellt werden: ist ein Ordner.\n");
    // The first page has nothing wrong with it, yet it must not remain once the second fails.
    EXPECT_FALSE(std::filesystem::exists(Path("kaputt-1.svg")));

    // A folder that is not there, and a pipe, which is never replaced by a file.
    const THeadlessResult missing = Run({"--output", Path("fehlt/blatt.pdf"), Path("maze.txt")});
    EXPECT_EQ(missing.exitCode, FailureExitCode);
    EXPECT_EQ(missing.err, "gangflur: Datei „" + Path("fehlt/blatt.pdf") +
                               "“ kann nicht erstellt werden: den Ordner gibt es nicht.\n");
    // Opening a pipe for writing normally blocks until someone reads it. Nobody does here, so the
    // program must recognise it by its type, or this test would hang.
    ASSERT_EQ(::mkfifo(Path("rohr.pdf").c_str(), 0600), 0);
    const THeadlessResult pipe = Run({"--output", Path("rohr.pdf"), Path("maze.txt")});
    EXPECT_EQ(pipe.exitCode, FailureExitCode);
    EXPECT_EQ(pipe.err, "gangflur: Datei „" + Path("rohr.pdf") +
                            "“ kann nicht erstellt werden: ist eine Pipe (FIFO), keine "
                            "gewöhnliche Datei.\n");
    // Still a pipe: it was neither deleted nor replaced by renaming a finished file over it.
    EXPECT_TRUE(std::filesystem::is_fifo(Path("rohr.pdf")));
    // A maze file that cannot be read writes nothing.
    const THeadlessResult broken = Run({"--output", Path("leer.pdf"), Path("gibtsnicht.txt")});
    EXPECT_EQ(broken.exitCode, FailureExitCode);
    EXPECT_FALSE(std::filesystem::exists(Path("leer.pdf")));
}

// The user's own files of a set's names, one of them a folder that stops the set: each kind of
// set leaves them byte for byte and adds nothing.
TEST_F(HeadlessTest, aSetThatFailsKeepsTheFilesThatWereThere) {
    struct TCase {
        std::string extension;
        std::vector<std::string> options;
    };
    // Each case comes to exactly three files, so that the third name, the folder, is what stops
    // it. For .svg that is six mazes at two per page; the others write one file per maze.
    const TCase cases[] = {
        {".txt", {"--count", "3"}},
        {".png", {"--count", "3", "--size", "4x6", "--cell-size", "2"}},
        {".svg", {"--count", "6", "--per-page", "2"}},
        {".png", {"--count", "3", "--solution", "--size", "4x6"}},
    };
    for (const TCase& c : cases) {
        // Both .png cases share this folder. Creating it again is harmless, and the two files are
        // written afresh, but anything the earlier case left behind would be counted in the later
        // one.
        const std::filesystem::path folder = fFolder / ("satz" + c.extension);
        std::filesystem::create_directories(folder);
        const auto name = [&](int k) {
            return (folder / ("k-" + std::to_string(k) + c.extension)).string();
        };
        // The first two names hold content no maze or picture could have, so a file that was
        // overwritten and not restored is noticed.
        WriteAll(name(1), "A\n");
        WriteAll(name(2), "B\n");
        std::filesystem::create_directories(name(3));
        std::vector<std::string> arguments{"--generate", "prim",
                                           "--seed",     "1",
                                           "--output",   (folder / ("k" + c.extension)).string()};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const THeadlessResult result = Run(arguments);
        EXPECT_EQ(result.exitCode, FailureExitCode);
        EXPECT_EQ(result.err, "gangflur: Datei „" + name(3) +
                                  "“ kann nicht erstellt werden: ist ein Ordner.\n");
        EXPECT_EQ(ReadAll(name(1)), "A\n");
        EXPECT_EQ(ReadAll(name(2)), "B\n");
        // The two files and the folder. A temporary file left over from the attempt would be a
        // fourth entry.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                                std::filesystem::directory_iterator()),
                  3)
            << c.extension;
    }
}

// An SVG page read as XML: its document title and the texts on it; an error where it is no
// XML.
struct TSvgPage {
    QString title;
    QStringList texts;
    QString error;
};
TSvgPage ReadSvgPage(const std::string& svg) {
    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    TSvgPage page;
    // atEnd also becomes true after an error, so broken XML ends the loop instead of repeating it;
    // the error is picked up afterwards.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            if (xml.name() == QLatin1String("title")) {
                // Reads up to the closing tag. A child element inside the title counts as an error
                // here, so a title whose "<b>" was not escaped is reported.
                page.title = xml.readElementText();
            } else if (xml.name() == QLatin1String("text")) {
                // Text may be split into child elements; their content is joined so that the whole
                // line can be compared.
                page.texts << xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        }
    }
    if (xml.hasError()) {
        page.error = xml.errorString();
    }
    return page;
}

// Whatever the title holds, every SVG page is XML, and its title says what was given (control
// characters, which XML cannot hold, as spaces).
TEST_F(HeadlessTest, anSvgIsXmlWhateverItsTitle) {
    // Pairs of the title given and the title expected after parsing, when the XML escapes are
    // resolved again. In the last one each of the four control characters becomes one blank,
    // including the final one, which leaves a blank at the end.
    const std::pair<std::string, QString> titles[] = {
        {"Klasse 5a & 5b", QStringLiteral("Klasse 5a & 5b")},
        {"<b>\"Größe\" 'x' ></b>", QStringLiteral("<b>\"Größe\" 'x' ></b>")},
        {"Tab\tund\x01Steuer\x1b]0;x\x07", QStringLiteral("Tab und Steuer ]0;x ")},
    };
    for (const auto& [title, shown] : titles) {
        const THeadlessResult result =
            Run({"--output", Path("blatt.svg"), "--title", title, Path("maze.txt")});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const TSvgPage page = ReadSvgPage(ReadAll(Path("blatt.svg")));
        EXPECT_EQ(page.error, QString()) << title;
        EXPECT_EQ(page.title, shown) << title;
        // contains compares whole entries, so one text on the page must be the title and nothing
        // else.
        EXPECT_TRUE(page.texts.contains(shown))
            << title << ": " << page.texts.join('|').toStdString();
    }
}

// A class set's page carries its maze's number apart from the title; the document is titled as
// the set.
TEST_F(HeadlessTest, aClassSetsSvgPagesAreTitledAsTheSet) {
    const THeadlessResult result =
        Run({"--generate", "prim", "--size", "6x8", "--count", "2", "--per-page", "1", "--title",
             "Klasse 5a & 5b", "--output", Path("satz.svg")});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // With one maze per page, page k carries maze k, and the file's number equals the one printed.
    for (const int k : {1, 2}) {
        const TSvgPage page = ReadSvgPage(ReadAll(Path("satz-" + std::to_string(k) + ".svg")));
        EXPECT_EQ(page.error, QString());
        EXPECT_EQ(page.title, QStringLiteral("Klasse 5a & 5b"));
        EXPECT_TRUE(page.texts.contains(QStringLiteral("Klasse 5a & 5b – Nr. %1").arg(k)))
            << page.texts.join('|').toStdString();
    }
}

// Which command lines load the toolkit: the window and what is painted, and nothing else.
TEST(NeedsToolkit, theWindowAndWhatIsPaintedOnly) {
    const struct {
        std::vector<std::string> arguments;
        bool needs;
    } rows[] = {
        {{}, true},
        {{"irrgarten.txt"}, true},
        {{"--generate", "prim"}, true},
        {{"--generate", "prim", "--output", "satz.pdf"}, true},
        {{"--generate", "prim", "--output", "bild.svg"}, true},
        {{"--output", "blatt.pdf", "irrgarten.txt"}, true},
        {{"--generate", "prim", "--output", "irrgarten.txt"}, false},
        {{"--generate", "prim", "--count", "3", "--output", "satz.txt"}, false},
        {{"--search", "astar", "--output", "zustand.txt", "irrgarten.txt"}, false},
        {{"--compare", "irrgarten.txt"}, false},
        {{"--compare", "--output", "vergleich.csv", "irrgarten.txt"}, false},
        {{"--terrain", "7", "--output", "gelaende.txt"}, false},
        {{"--help"}, false},
        {{"--version"}, false},
        {{"--gibt-es-nicht"}, false},
    };
    for (const auto& row : rows) {
        const TCommandLine line = ParseCommandLine(row.arguments);
        std::string shown;
        for (const std::string& argument : row.arguments) {
            shown += argument + " ";
        }
        EXPECT_EQ(NeedsToolkit(line), row.needs) << shown << line.error;
    }
}

TEST(NumberedName, beforeTheExtensionOfTheNamesLastPart) {
    // The number goes before the last dot of the last path part. Dots in folder names do not
    // count, with a backslash separating parts like a slash: in "C:\x.y\z" the part is "z", which
    // has no extension. A dot at the very start begins a hidden name, not an extension, and of
    // several dots only the last one counts.
    const std::pair<const char*, const char*> cases[] = {
        {"irrgarten.txt", "irrgarten-2.txt"},
        {"ordner.d/irrgarten", "ordner.d/irrgarten-2"},
        {".versteckt", ".versteckt-2"},
        {"a/b.c.txt", "a/b.c-2.txt"},
        {"ohne", "ohne-2"},
        {"C:\\x.y\\z", "C:\\x.y\\z-2"},
    };
    for (const auto& [name, numbered] : cases) {
        EXPECT_EQ(NumberedName(name, 2), numbered) << name;
    }
}

} // namespace
