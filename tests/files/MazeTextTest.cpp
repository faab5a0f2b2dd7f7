// The maze text format: the reader's table, all-or-nothing loading, the writer, the example.
#include <gtest/gtest.h>

#include "core/Search.h"
#include "files/MazeText.h"
#include "support/BoardCount.h"
#include "support/Example20x30.h"
#include "support/RecordingHost.h"

namespace gangflur {
namespace {

using testing::CountBoard;
using testing::TRecordingHost;

// Checks the maze text format by loading texts into the global board, feeding the reader directly
// and comparing what the writer gives back. Each table row is a TReadCase, built by Board or
// Refused, which the ReadMaze fixture runs against a prepared board: a good text must replace it,
// a bad one must leave it alone. The later tests feed the reader byte by byte, ask when it has
// seen enough, and send boards through the writer. Grid, FieldSize, MaxRow and MaxCol are shared
// state, and several tests count on finding the default board of 41 x 61 cells at size 16 when
// they start.
struct TReadCase {
    const char* name;
    std::string text;
    // A valid text: the board afterwards, a string of "0" and "1" per row.
    std::int32_t fieldSize;
    std::vector<std::string> rows;
    // A bad one: the message, and nothing changed.
    std::string message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TReadCase. A failing case is then printed by its name instead of its raw bytes.
void PrintTo(const TReadCase& c, std::ostream* out) {
    *out << c.name;
}

// The empty message is what marks a case as valid: the test chooses its branch by it.
TReadCase Board(const char* name, std::string text, std::int32_t fieldSize,
                std::vector<std::string> rows) {
    return {name, std::move(text), fieldSize, std::move(rows), {}};
}

// The message must not be empty, or the case would run as a valid one and the test would look into
// its empty rows.
TReadCase Refused(const char* name, std::string text, std::string message) {
    return {name, std::move(text), 0, {}, std::move(message)};
}

// The refused text is quoted whole, blanks included, so "16 " appears with its trailing blank.
std::string NotAnInteger(const std::string& text) {
    return "'" + text + "' ist kein gültiger Integerwert";
}

std::string NoLine(int index) {
    return "Der Index der Liste überschreitet das Maximum (" + std::to_string(index) + ")";
}

// The header gives the last index, not the number of rows, so 5 and 5 make a board of 6 x 6.
const std::vector<std::string> SixOpenRows(6, "000000");

class ReadMaze : public ::testing::TestWithParam<TReadCase> {
protected:
    // A board that a bad text must leave exactly as it is: walls, a mark, a mark outside.
    void SetUp() override {
        host.logPaints = false;
        // The cells also serve the valid cases. A mark at (0, 1) that loading failed to overwrite
        // would show as "?" in the first row, and a wall left at (3, 3) would show in the 6 x 6
        // boards. (100, 100) lies outside the default board and the boards of the table.
        Grid(3, 3) = cellWall;
        Grid(0, 1) = cellVisited;
        Grid(100, 100) = cellDeadEnd;
        StepCount = 7;
        Delay = 33;
        LastMazeInfo = "1 2";
    }
    // SetUp does not set 16, 40 and 60; they are the defaults expected at the start. The wall
    // count together with the cell at (3, 3) shows that a text refused halfway has not left a wall
    // of its own behind.
    void ExpectUnchanged() {
        EXPECT_EQ(FieldSize, 16);
        EXPECT_EQ(MaxRow, 40);
        EXPECT_EQ(MaxCol, 60);
        EXPECT_EQ(CountBoard(cellWall), 1);
        EXPECT_EQ(Grid(3, 3), cellWall);
        EXPECT_EQ(Grid(0, 1), cellVisited);
        // The streamed part is evaluated only when the check fails, so front() is not called on an
        // empty log.
        EXPECT_TRUE(host.log.empty()) << host.log.front();
    }
    TRecordingHost host;
};

TEST_P(ReadMaze, GivesItsBoardOrItsMessageAndChangesNothing) {
    const TReadCase& c = GetParam();
    if (!c.message.empty()) {
        try {
            ParseMazeText(host, c.text);
            // This failure does not end the test, so the board is still compared afterwards.
            ADD_FAILURE() << "no error";
        } catch (const EGangflurError& error) {
            EXPECT_EQ(error.what(), c.message);
        }
        ExpectUnchanged();
        return;
    }
    ParseMazeText(host, c.text);
    // Loading reports the caption once and nothing else; the "layout" entry seen in the stored
    // example's test comes from the command around it.
    EXPECT_EQ(host.log, std::vector<std::string>{"caption Gangflur"});
    EXPECT_EQ(FieldSize, c.fieldSize);
    // These two are assertions because the loop below indexes the expected rows by MaxRow; going
    // on with a wrong size could read past their end. The width is taken from the first row, so
    // the rows of a case must be equally long.
    ASSERT_EQ(MaxRow + 1, static_cast<std::int32_t>(c.rows.size()));
    ASSERT_EQ(MaxCol + 1, static_cast<std::int32_t>(c.rows[0].size()));
    for (std::int32_t row = 0; row <= MaxRow; ++row) {
        std::string cells;
        for (std::int32_t col = 0; col <= MaxCol; ++col) {
            // A cell that is neither wall nor open becomes "?", which no expected row contains, so
            // a leftover mark fails the comparison.
            cells += Grid(row, col) == cellWall ? '1' : (Grid(row, col) == cellOpen ? '0' : '?');
        }
        EXPECT_EQ(cells, c.rows[static_cast<std::size_t>(row)]) << "row " << row;
    }
    // Outside the new board nothing changes; the counters stay.
    EXPECT_EQ(Grid(100, 100), cellDeadEnd);
    EXPECT_EQ(StepCount, 7);
    EXPECT_EQ(Delay, 33);
    EXPECT_EQ(LastMazeInfo, "1 2");
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReadMaze,
    ::testing::Values(
        // Line ends.
        Board("CrLf", "16\r\n1\r\n2\r\n010\r\n001\r\n", 16, {"010", "001"}),
        Board("Lf", "16\n1\n2\n010\n001\n", 16, {"010", "001"}),
        Board("Cr", "16\r1\r2\r010\r001", 16, {"010", "001"}),
        Board("LfCrIsTwoLineEnds", "16\r\n1\n2\r010\n\r001", 16, {"010", "000"}),
        Board("NulEndsTheText",
              std::string("16\r\n1\r\n2\r\n010\r\n0\0"
                          "11",
                          19),
              16, {"010", "000"}),
        Refused("NulInTheHeader", std::string("16\r\n1\0\r\n2", 9), NoLine(2)),
        // Rows.
        Board("ShortAndMissingRows", "16\r\n2\r\n3\r\n1\r\n01", 16, {"1000", "0100", "0000"}),
        Board("BeyondTheBoardIgnored", "16\r\n0\r\n1\r\n111111\r\n1111\r\n", 16, {"11"}),
        Board("OtherCharactersAreOpen", "16\r\n0\r\n4\r\n1a2 1", 16, {"10001"}),
        Board("EmptyRowLinesGiveAnOpenBoard", "16\r\n5\r\n5\r\n\r\n\r\n", 16, SixOpenRows),
        Board("StartCellNotForcedOpen", "16\r\n5\r\n5\r\n1\r\n11", 16,
              {"100000", "110000", "000000", "000000", "000000", "000000"}),
        Board("HeaderOnly", "16\r\n5\r\n5", 16, SixOpenRows),
        Board("OneCell", "30\r\n0\r\n0\r\n1", 30, {"1"}),
        // Header forms.
        Board("SpacesBefore", "  7\r\n 1\r\n   1\r\n", 7, {"00", "00"}),
        Board("Plus", "+7\r\n+1\r\n+1", 7, {"00", "00"}),
        Board("Dollar", "$1E\r\n$1\r\n$01", 30, {"00", "00"}),
        Board("SmallX", "x1e\r\nx1\r\nx1", 30, {"00", "00"}),
        Board("CapitalX", "X0A\r\nX1\r\nX1", 10, {"00", "00"}),
        Board("ZeroX", "0x0a\r\n0X1\r\n0x1", 10, {"00", "00"}),
        Board("EightHexDigitsAfterZeros", "$000000000000001E\r\n$00000001\r\n1", 30, {"00", "00"}),
        Board("LeadingZeros", "0016\r\n001\r\n00001", 16, {"00", "00"}),
        // Leading blanks are skipped and do not count toward a line's limit; the number does.
        Board("ManyBlanksBefore", std::string(1100, ' ') + "16\r\n1\r\n1", 16, {"00", "00"}),
        Refused("ManyBlanksBeforeATooLongNumber",
                std::string(1100, ' ') + std::string(TMazeTextReader::HeaderLineLimit + 1, '0') +
                    "\r\n1\r\n1",
                NotAnInteger(std::string(TMazeTextReader::HeaderLineLimit, ' ') +
                             std::string(TMazeTextReader::HeaderLineLimit, '0') + "…")),
        // A UTF-8 byte-order mark at the very start, as Notepad writes one, is skipped; anywhere
        // else, or cut short, it is text.
        Board("ByteOrderMark",
              "\xEF\xBB\xBF"
              "16\r\n1\r\n1\r\n10",
              16, {"10", "00"}),
        Refused("ByteOrderMarkCutShort",
                "\xEF\xBB"
                "16\r\n1\r\n1",
                NotAnInteger("ï»16")),
        Refused("ByteOrderMarkOnTheSecondLine",
                "16\r\n\xEF\xBB\xBF"
                "1\r\n1",
                NotAnInteger("ï»¿1")),
        Refused("TwoByteOrderMarks",
                "\xEF\xBB\xBF\xEF\xBB\xBF"
                "16\r\n1\r\n1",
                NotAnInteger("ï»¿16")),
        Refused("OnlyAByteOrderMark", "\xEF\xBB\xBF", NoLine(0)),
        // After the mark the text is UTF-8, and so is a bad line in the message; a line that is
        // no UTF-8 after all is read as Windows-1252.
        Refused("ByteOrderMarkAndAnUmlaut",
                "\xEF\xBB\xBF"
                "2\xC3\xA4\r\n1\r\n1",
                NotAnInteger("2ä")),
        Refused("ByteOrderMarkAndAWindows1252Umlaut",
                "\xEF\xBB\xBF"
                "2\xE4\r\n1\r\n1",
                NotAnInteger("2ä")),
        Refused("ByteOrderMarkAndAnUmlautOnTheThirdLine",
                "\xEF\xBB\xBF"
                "16\r\n1\r\nf\xC3\xBCnf",
                NotAnInteger("fünf")),
        Refused("NoByteOrderMarkAndUtf8", "2\xC3\xA4\r\n1\r\n1", NotAnInteger("2Ã¤")),
        Refused("NineHexDigits", "$10000001E\r\n1\r\n1", NotAnInteger("$10000001E")),
        Refused("HexWithSign", "-$10\r\n1\r\n1", NotAnInteger("-$10")),
        Refused("HexNegativeFrom80000000", "$FFFFFFFF\r\n1\r\n1",
                "Die Feldgröße -1 liegt nicht im Bereich 1 bis 30."),
        Refused("TrailingBlank", "16 \r\n1\r\n1", NotAnInteger("16 ")),
        Refused("Tab", "16\r\n\t1\r\n1", NotAnInteger("\t1")),
        Refused("EmptyHeaderLine", "16\r\n\r\n1", NotAnInteger("")),
        Refused("BadThirdLineAfterGoodOnes", "16\r\n1\r\nzwei\r\n", NotAnInteger("zwei")),
        Refused("FirstBadLineWins", "a\r\nb\r\nc", NotAnInteger("a")),
        Refused("Windows1252InTheMessage",
                "1\xE4"
                "6\r\n1\r\n1",
                NotAnInteger("1ä6")),
        Refused("AboveTheIntRange", "2147483648\r\n1\r\n1", NotAnInteger("2147483648")),
        Refused("BelowTheIntRange", "-2147483649\r\n1\r\n1", NotAnInteger("-2147483649")),
        // Ranges.
        Refused("FieldSizeZero", "0\r\n1\r\n1", "Die Feldgröße 0 liegt nicht im Bereich 1 bis 30."),
        Refused("FieldSize31", "31\r\n1\r\n1", "Die Feldgröße 31 liegt nicht im Bereich 1 bis 30."),
        Refused("MaxRow501", "16\r\n501\r\n1",
                "Die Anzahl der Reihen 501 liegt nicht im Bereich 0 bis 500."),
        Refused("MaxColNegative", "16\r\n1\r\n-1",
                "Die Anzahl der Spalten -1 liegt nicht im Bereich 0 bis 500."),
        Refused("MaxColHuge", "16\r\n1\r\n2147483647",
                "Die Anzahl der Spalten 2147483647 liegt nicht im Bereich 0 bis 500."),
        // Too few lines.
        Refused("EmptyText", "", NoLine(0)), Refused("OneLine", "16", NoLine(1)),
        Refused("TwoLines", "16\r\n40", NoLine(2)),
        Refused("TwoLinesAndALineEnd", "16\r\n40\r\n", NoLine(2)),
        Refused("BadLineBeforeTheMissingOne", "16\r\nvierzig", NotAnInteger("vierzig"))));

// As a plain TEST_F this runs once, outside the table, and so must not call GetParam. The 5000
// digits come back as the first HeaderLineLimit of them and an ellipsis, which keeps the message
// short however long the line is.
TEST_F(ReadMaze, AnEndlessHeaderLineIsCutInTheMessage) {
    const std::string line(5000, '1');
    try {
        ParseMazeText(host, line + "\r\n1\r\n1");
        ADD_FAILURE() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.what(),
                  NotAnInteger(line.substr(0, TMazeTextReader::HeaderLineLimit) + "…"));
    }
    ExpectUnchanged();
}

TEST(MazeTextReader, SkipsAByteOrderMarkThatComesInPieces) {
    for (const std::string& text : {std::string("\xEF\xBB\xBF"
                                                "7\r\n0\r\n1\r\n01"),
                                    std::string("\xEF\xBB"
                                                "7\r\n0\r\n1\r\n01")}) {
        TMazeTextReader reader;
        for (const char ch : text) {
            // The view points at a loop variable that is gone after this pass, so the reader has
            // to copy whatever it keeps. The return value is ignored, so feeding on after a bad
            // header must do no harm either.
            reader.Feed(std::string_view(&ch, 1));
        }
        // The third byte tells the two texts apart: it is "7" in the one whose mark is cut short.
        // There the two bytes held back turn out to be text, and the first line is no number.
        if (text[2] == '\xBF') {
            const TStagedMaze maze = reader.Finish();
            EXPECT_EQ(maze.fieldSize, 7);
            EXPECT_EQ(maze.rows, std::vector<std::string>{"01"});
        } else {
            EXPECT_THROW(reader.Finish(), EConvertError);
        }
    }
}

TEST(MazeTextReader, ReadsTheSameInPiecesOfOneByte) {
    // Fed singly, the "\r" and "\n" of one line end arrive in separate calls and must still count
    // once. In "1001\r\r\n0110" the first "\r" ends the row and "\r\n" ends an empty one, giving
    // three rows for a last index of 2.
    const std::string text = "16\r\n2\r\n3\r\n1001\r\r\n0110\n";
    TMazeTextReader reader;
    for (const char ch : text) {
        reader.Feed(std::string_view(&ch, 1));
    }
    const TStagedMaze pieces = reader.Finish();
    const TStagedMaze whole = ReadMazeText(text);
    EXPECT_EQ(pieces.rows, whole.rows);
    // The staged rows keep the lines as they were read: the empty one stays empty here and is not
    // filled up to the board's width.
    EXPECT_EQ(pieces.rows, (std::vector<std::string>{"1001", "", "0110"}));
}

TEST(MazeTextReader, StopsWantingMoreOnceTheOutcomeIsKnown) {
    // Whether the reader wants more after this start: not when every row is in and the line
    // after them is no "Kosten" line, when every cost line is in or the last is as wide as the
    // board, when a header line is bad or a NUL byte ended the text.
    for (const auto& [start, wanted] :
         {std::pair<std::string, bool>{"16\r\n1\r\n3\r\n0101\r\n1010\r\n", true},
          {"16\r\n1\r\n3\r\n0101\r\n1010", true},
          {"16\r\n1\r\n3\r\n0101\r\n101", true},
          {"16\r\n1\r\n3\r\n0101\r\n1010\r\n\r\n", false},
          {"16\r\n1\r\n3\r\n0101\r\n1010\r\nKost", true},
          {"16\r\n1\r\n3\r\n0101\r\n1010\r\nKosts", false},
          {"16\r\n1\r\n3\r\n0101\r\n1010\r\nKosten!", false},
          {"16\r\n1\r\n3\r\n0101\r\n1010\r\nKosten\r\n1234\r\n", true},
          {"16\r\n1\r\n3\r\n0101\r\n1010\r\nKosten\r\n1234\r\n5678", false},
          {"16\r\n1\r\n3\r\n0101\r\n1010\r\nKosten\r\n1234\r\n\r\n", false},
          {"1x\r\n", false},
          {std::string(TMazeTextReader::HeaderLineLimit + 1, '1'), false},
          {std::string(TMazeTextReader::HeaderLineLimit + 1, ' '), true},
          {std::string("16\0", 3), false}}) {
        // The boards here have two rows of four cells. A complete last row such as "1010" still
        // leaves the reader wanting more, as costs may follow it, while a complete last cost line
        // such as "5678" does not, even without a line end. "Kost" can still become "Kosten";
        // "Kosts" cannot.
        TMazeTextReader reader;
        // The message shows at most 40 characters, since two of the starts are longer than
        // HeaderLineLimit.
        EXPECT_EQ(reader.Feed(start), wanted) << start.substr(0, 40);
    }
}

TEST(MazeText, TheDefaultBoardAfterASearchIs44LinesWithNoMarks) {
    TRecordingHost host;
    host.logPaints = false;
    host.delayField = -1;
    SearchCommand(host, 2);
    // Without this the test could pass on a board the search never marked. The board has 41 x 61 =
    // 2501 cells, so more than 2000 means that most carry a mark.
    ASSERT_GT(CountBoard(cellDeadEnd) + CountBoard(cellVisited), 2000);
    std::string expected = "16\r\n40\r\n60\r\n";
    // 41 rows after the 3 header lines make the 44 lines; visited cells and dead ends are written
    // as "0".
    for (int row = 0; row <= 40; ++row) {
        expected += std::string(61, '0') + "\r\n";
    }
    EXPECT_EQ(MazeText(), expected);
}

TEST(MazeText, ASavedBoardLoadsBackTheSame) {
    FieldSize = 9;
    MaxRow = 12;
    MaxCol = 7;
    for (int row = 0; row <= MaxRow; ++row) {
        for (int col = 0; col <= MaxCol; ++col) {
            // Walls fall where the sum divides by 5, as at (0, 0), (0, 5) and (1, 1), where it is
            // 0, 15 and 10. The other cells are dead ends, so the writer has to turn marks into
            // open cells here too.
            Grid(row, col) = (row * 7 + col * 3) % 5 == 0 ? cellWall : cellDeadEnd;
        }
    }
    const std::string text = MazeText();
    // Counted before ResetState, which clears the board that the text was taken from.
    const int walls = CountBoard(cellWall);
    ResetState();
    TRecordingHost host;
    ParseMazeText(host, text);
    EXPECT_EQ(FieldSize, 9);
    EXPECT_EQ(MaxRow, 12);
    EXPECT_EQ(MaxCol, 7);
    EXPECT_EQ(CountBoard(cellWall), walls);
    // The equal count alone would miss a wall that moved; writing the loaded board again compares
    // every cell's place.
    EXPECT_EQ(MazeText(), text);
}

TEST(MazeText, TheStoredExample20x30) {
    const auto& rows = testing::Example20x30Rows;
    std::string joined = "26\r\n20\r\n30";
    for (const char* row : rows) {
        // The line end goes before each row, so the stored text has to end right after its last
        // row, without one.
        joined += std::string("\r\n") + row;
    }
    EXPECT_EQ(StoredExampleText, joined);

    TRecordingHost host;
    host.logPaints = false;
    StoredExampleCommand(host);
    EXPECT_EQ(host.log, (std::vector<std::string>{"caption Gangflur", "layout"}));
    EXPECT_EQ(FieldSize, 26);
    EXPECT_EQ(MaxRow, 20);
    EXPECT_EQ(MaxCol, 30);
    // The count covers the 21 x 31 = 651 cells of the board, and the loop below then checks each
    // of them against the rows of the support header.
    EXPECT_EQ(CountBoard(cellWall), 299);
    for (int row = 0; row <= 20; ++row) {
        for (int col = 0; col <= 30; ++col) {
            EXPECT_EQ(Grid(row, col) == cellWall, rows[row][col] == '1') << row << "," << col;
        }
    }
}

} // namespace
} // namespace gangflur
