// The runs without a window on real files: the comparison's CSV and table, a search's board as
// a maze file the program reads back, and what is refused with nothing left behind.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Headless.h"
#include "core/LabSearch.h"
#include "platform/MazeFile.h"
#include <fstream>
#include <iterator>
#include <unistd.h>

using namespace gangflur;

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// 0 0 0
// 1 0 0
constexpr const char* SmallMaze = "16\r\n1\r\n2\r\n000\r\n100\r\n";

class HeadlessTest : public testing::Test {
protected:
    void SetUp() override {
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
                    line.action == TCommandLine::TAction::Search)
            << line.error;
        return RunWithoutWindow(line, "gangflur");
    }

    std::filesystem::path fFolder;
};

TEST_F(HeadlessTest, theComparisonAsCsvForGermanSpreadsheets) {
    const THeadlessResult result =
        Run({"--compare", "--output", Path("vergleich.csv"), Path("maze.txt")});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "");
    const std::string csv = ReadAll(Path("vergleich.csv"));
    ASSERT_TRUE(csv.starts_with("\xEF\xBB\xBF"
                                "Algorithmus;Reihenfolge;Ziel erreicht;Felder betreten;Weglänge;"
                                "Schritte;Größte Liste\r\n"
                                "dfs;1;ja;4;4;5;4\r\n"))
        << csv;
    EXPECT_NE(csv.find("\r\nbfs;1;ja;5;4;5;2\r\n"), std::string::npos) << csv;
    EXPECT_TRUE(csv.ends_with("\r\nright-hand;;ja;4;4;3;4\r\nleft-hand;;ja;4;4;3;4\r\n")) << csv;
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 27);
}

TEST_F(HeadlessTest, theComparisonAsATableOnTheTerminal) {
    const THeadlessResult result = Run({"--compare", Path("maze.txt")});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(result.out.starts_with(
        "Algorithmus  Reihenfolge  Ziel erreicht  Felder betreten  Weglänge  Schritte  Größte "
        "Liste\n"
        "dfs                    1  ja                           4         4         5             "
        "4\n"))
        << result.out;
    EXPECT_NE(result.out.find("\nleft-hand                 ja  "), std::string::npos) << result.out;
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 27);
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
}

TEST_F(HeadlessTest, whatFailsIsToldInOneLineAndLeavesNoFile) {
    WriteAll(Path("kaputt.txt"), "16\r\nzwanzig\r\n2\r\n");
    struct TCase {
        std::vector<std::string> arguments;
        std::string err;
    };
    const TCase cases[] = {
        {{"--compare", "--output", Path("v.csv"), Path("fehlt.txt")},
         "gangflur: Datei " + Path("fehlt.txt") + " kann nicht geöffnet werden.\n"},
        {{"--compare", "--output", Path("v.csv"), Path("kaputt.txt")},
         "gangflur: 'zwanzig' ist kein gültiger Integerwert.\n"},
        {{"--search", "dfs", "--output", Path("v.csv"), Path("kaputt.txt")},
         "gangflur: 'zwanzig' ist kein gültiger Integerwert.\n"},
        {{"--compare", "--output", Path("kein-ordner/v.csv"), Path("maze.txt")},
         "gangflur: Datei " + Path("kein-ordner/v.csv") + " kann nicht erstellt werden.\n"},
        {{"--compare", "--output", Path(""), Path("maze.txt")},
         "gangflur: Datei " + Path("") + " kann nicht erstellt werden.\n"},
    };
    for (const TCase& c : cases) {
        const THeadlessResult result = Run(c.arguments);
        EXPECT_EQ(result.exitCode, FailureExitCode);
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(result.out, "");
        EXPECT_FALSE(std::filesystem::exists(Path("v.csv")));
        EXPECT_FALSE(std::filesystem::exists(fFolder / "kein-ordner"));
    }
    // Only the inputs are left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(fFolder),
                            std::filesystem::directory_iterator()),
              2);
}

} // namespace
