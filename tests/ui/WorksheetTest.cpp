// Worksheets on paper and in files: the board's PNG cell for cell as the window draws it, the
// layout, the PDF as poppler reads and renders it, the SVG, and the dialog from the main window.
#include <cmath>

#include <QtTest>

#include <QAbstractFileIconProvider>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSvgRenderer>

#include "core/LabSearch.h"
#include "core/PerfectMaze.h"
#include "core/Terrain.h"
#include "core/Trace.h"
#include "core/WorksheetMazes.h"
#include "platform/CellPicture.h"
#include "platform/FileDialogs.h"
#include "platform/ProgressWindow.h"
#include "platform/TBoardPicture.h"
#include "platform/Worksheet.h"
#include "platform/WorksheetFiles.h"
#include "support/Examples.h"
#include "support/FileBytes.h"
#include "support/MainWindowSession.h"
#include "support/Modal.h"
#include "support/SwampBoard.h"
#include "ui/WorksheetDialog.h"

using namespace gangflur;

namespace {

// The chooser answered with the path; where the check refuses it and the chooser stays open
// (asked again, the refused name shown), it is cancelled, and with it the worksheet's dialog.
// `again`, where given, says whether it was asked again.
void ChooseOnceThenCancel(const QString& path, bool* again = nullptr) {
    gangflur::SetFileDialogResponderWithShownName(
        [path, again](gangflur::TFileDialogKind, const QString& shown) {
            if (shown.isEmpty()) {
                return std::optional(path);
            }
            if (again != nullptr) {
                *again = true;
            }
            QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
            return std::optional<QString>();
        });
}

// What a poppler tool printed, and its exit code.
struct TTool {
    int exitCode = -1;
    QString out;
};

TTool RunTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000)) {
        return {};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())};
}

// The page rendered by pdftoppm at this resolution.
QImage RenderedPage(const QString& pdf, int page, int dpi, const QString& folder) {
    const QString prefix = folder + QStringLiteral("/seite");
    RunTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
             QString::number(page), QStringLiteral("-l"), QString::number(page),
             QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

enum class TInk { White, Black, Way, Other };

// A cell of the slot's maze as a picture of the page that is pixelsPerMm fine shows it, read as
// a print in grey would be: a wall black to its corners; a way cell with its line, darker than
// 40 % at its centre and lighter than 90 % near its corners; any other cell white.
TInk InkOf(const QImage& page, double pixelsPerMm, const TWorksheetSlot& slot, std::int32_t row,
           std::int32_t col) {
    const auto grey = [&](double x, double y) {
        return qGray(
            page.pixel(static_cast<int>((slot.board.left + (col + x) * slot.cell) * pixelsPerMm),
                       static_cast<int>((slot.board.top + (row + y) * slot.cell) * pixelsPerMm)));
    };
    const int centre = grey(0.5, 0.5);
    int lightestCorner = 0;
    int darkestCorner = 255;
    for (const auto& [x, y] : {std::pair{0.15, 0.15}, {0.85, 0.15}, {0.15, 0.85}, {0.85, 0.85}}) {
        lightestCorner = std::max(lightestCorner, grey(x, y));
        darkestCorner = std::min(darkestCorner, grey(x, y));
    }
    if (centre < 60 && lightestCorner < 60) {
        return TInk::Black;
    }
    if (centre < 0.4 * 255 && darkestCorner > 0.9 * 255) {
        return TInk::Way;
    }
    return centre > 200 ? TInk::White : TInk::Other;
}

// Every cell of the slot's maze in a picture of the page that is pixelsPerMm fine: walls
// black, the way (if shown) with its line, all else white.
void ExpectCellsAsOnTheBoard(const QImage& page, double pixelsPerMm, const TWorksheetSlot& slot,
                             const TBoard& shown) {
    QVERIFY(!page.isNull());
    int wrong = 0;
    for (std::int32_t row = 0; row <= shown.MaxRow(); ++row) {
        for (std::int32_t col = 0; col <= shown.MaxCol(); ++col) {
            const TCellState state = shown(row, col);
            const TInk expected = state == cellWall      ? TInk::Black
                                  : state == cellVisited ? TInk::Way
                                                         : TInk::White;
            if (InkOf(page, pixelsPerMm, slot, row, col) != expected) {
                ++wrong;
            }
        }
    }
    QCOMPARE(wrong, 0);
}

// The same board with the marks a whole breadth-first search leaves: every state there is.
TBoard MarkedExample(bool terrain = false) {
    TBoard example = testing::Example40x60();
    if (terrain) {
        LayTerrain(example, 2026);
    }
    const TTrace trace = RunLabSearch(example, TLabAlgorithm::Bfs, 1);
    return BoardAfterStep(trace, trace.StepCount() / 2);
}

std::int32_t CountCells(const TBoard& board, TCellState state) {
    return static_cast<std::int32_t>(std::count(board.Cells().begin(), board.Cells().end(), state));
}

// Saves the main window's board as a worksheet through its dialog, the k-th time under a name
// of its own (so that no save asks before replacing the last), and gives the PDF's text.
QString SavedSheetText(TForm1& form, const QTemporaryDir& folder, int k, bool solutions) {
    const QString pdf = folder.filePath(QStringLiteral("blatt-%1.pdf").arg(k));
    SetFileDialogResponder([pdf](TFileDialogKind) { return std::optional(pdf); });
    QTimer::singleShot(0, [solutions] {
        auto* dialog = qobject_cast<TWorksheetDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->Solutions->setChecked(solutions);
        dialog->OkButton->click();
    });
    form.ArbeitsblattSpeichern1->trigger();
    return RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).out;
}

} // namespace

class WorksheetTest : public QObject {
    Q_OBJECT

private slots:
    void thePngIsTheBoardAsTheWindowDrawsIt_data() {
        QTest::addColumn<int>("cellSize");
        QTest::addColumn<bool>("terrain");
        // At 30 pixels a row of cells is more than the window's strip of pixels holds: each band
        // the window paints is a row of cells.
        for (const int size : {1, 2, 3, 5, 16, 30}) {
            QTest::addRow("%d", size) << size << false;
        }
        // Tints, the corners of marked cells that cost, and the digits from 14 pixels on.
        for (const int size : {3, 5, 16, 30}) {
            QTest::addRow("%d with terrain", size) << size << true;
        }
    }
    void thePngIsTheBoardAsTheWindowDrawsIt() {
        QFETCH(int, cellSize);
        QFETCH(bool, terrain);
        const TBoard board = MarkedExample(terrain);
        QCOMPARE(board.HasCosts(), terrain);
        TBoardPicture picture;
        picture.SetCostSource(
            [&board](std::int32_t row, std::int32_t col) { return board.Cost(row, col); });
        picture.resize(board.Width() * cellSize, (board.MaxRow() + 1) * cellSize);
        picture.PaintBoard(board, cellSize);
        const QImage window = picture.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage png = BoardImage(board, cellSize, StandardPalette());
        QCOMPARE(png.size(), QSize(61 * cellSize, 41 * cellSize));
        QCOMPARE(png.convertToFormat(QImage::Format_RGB32), window);
    }

    // A repaint of a part whose edges lie within cells, as the window gets one when a dialog
    // above it closes: the bands it is painted in begin and end there.
    void aRepaintOfAPartShowsThatPartAsThePngDoes_data() {
        QTest::addColumn<int>("cellSize");
        QTest::addColumn<bool>("terrain");
        QTest::addColumn<QRect>("part");
        QTest::addRow("5") << 5 << false << QRect(3, 2, 290, 190);
        QTest::addRow("16 with terrain") << 16 << true << QRect(5, 7, 400, 301);
        QTest::addRow("30 with terrain, a row of cells a band")
            << 30 << true << QRect(13, 29, 1000, 500);
    }
    void aRepaintOfAPartShowsThatPartAsThePngDoes() {
        QFETCH(int, cellSize);
        QFETCH(bool, terrain);
        QFETCH(QRect, part);
        const TBoard board = MarkedExample(terrain);
        TBoardPicture picture;
        picture.SetCostSource(
            [&board](std::int32_t row, std::int32_t col) { return board.Cost(row, col); });
        picture.resize(board.Width() * cellSize, (board.MaxRow() + 1) * cellSize);
        picture.PaintBoard(board, cellSize);
        QImage painted(part.size(), QImage::Format_RGB32);
        painted.fill(Qt::black);
        picture.render(&painted, QPoint(), QRegion(part));
        const QImage png = BoardImage(board, cellSize, StandardPalette());
        QCOMPARE(painted, png.convertToFormat(QImage::Format_RGB32).copy(part));
    }

    void thePngWithTheWayShowsTheShortestWay() {
        const QTemporaryDir folder;
        const TBoard board = MarkedExample();
        const QString name = folder.filePath(QStringLiteral("brett.png"));
        WriteWorksheet(name, TSheetFormat::Png, std::vector{TWorksheetMaze{board, "Labyrinth", {}}},
                       TWorksheetOptions{.solutions = true}, 16, StandardPalette());
        const QImage png(name);
        QCOMPARE(png.size(), QSize(61 * 16, 41 * 16));
        // Breadth-first search finds a way of 103 cells on this maze; nothing else is marked.
        const std::optional<TBoard> way = ShortestWayBoard(board);
        QVERIFY(way.has_value());
        QCOMPARE(CountCells(*way, cellVisited), 103);
        QCOMPARE(CountCells(*way, cellDeadEnd) + CountCells(*way, cellWaiting), 0);
        QCOMPARE(png.convertToFormat(QImage::Format_RGB32),
                 BoardImage(*way, 16, StandardPalette()).convertToFormat(QImage::Format_RGB32));
        // Without the way, the marks stay as the board has them.
        WriteWorksheet(name, TSheetFormat::Png, std::vector{TWorksheetMaze{board, "Labyrinth", {}}},
                       {}, 16, StandardPalette());
        QCOMPARE(QImage(name).convertToFormat(QImage::Format_RGB32),
                 BoardImage(board, 16, StandardPalette()).convertToFormat(QImage::Format_RGB32));
    }

    void mazesPerPageAndTheirPlaces_data() {
        QTest::addColumn<int>("paper");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("maxRow");
        QTest::addColumn<int>("maxCol");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("perPage");
        QTest::addColumn<int>("lies"); // the paper as the pages lie
        QTest::addColumn<double>("leastCell");
        const auto paper = [](TPaper p) { return static_cast<int>(p); };
        const int a4 = paper(TPaper::A4);
        const int upright = paper(TPaper::A4Portrait);
        const int onItsSide = paper(TPaper::A4Landscape);
        // The example of 40 * 60 alone on A4: on its side, with cells of 4 mm.
        QTest::addRow("one big maze") << a4 << 1 << 40 << 60 << 0 << 1 << onItsSide << 4.0;
        QTest::addRow("one big maze upright as chosen")
            << upright << 1 << 40 << 60 << 0 << 1 << upright << 0.0;
        QTest::addRow("a tall maze stays upright")
            << a4 << 1 << 60 << 40 << 0 << 1 << upright << 3.8;
        QTest::addRow("a tall maze on its side as chosen")
            << onItsSide << 1 << 60 << 40 << 0 << 1 << onItsSide << 0.0;
        QTest::addRow("letter: a tall maze on its side as chosen")
            << paper(TPaper::LetterLandscape) << 1 << 60 << 40 << 0 << 1
            << paper(TPaper::LetterLandscape) << 0.0;
        QTest::addRow("one to a page as asked lies as it fits")
            << a4 << 2 << 20 << 30 << 1 << 1 << onItsSide << 6.0;
        QTest::addRow("a set of 20x30 two to a page")
            << a4 << 30 << 20 << 30 << 0 << 2 << upright << SmallestAutoCell;
        QTest::addRow("a set of small ones four to a page")
            << a4 << 30 << 8 << 10 << 0 << 4 << upright << SmallestAutoCell;
        QTest::addRow("two small ones need no four")
            << a4 << 2 << 8 << 10 << 0 << 2 << upright << SmallestAutoCell;
        QTest::addRow("landscape side by side")
            << onItsSide << 5 << 20 << 14 << 0 << 2 << onItsSide << SmallestAutoCell;
        QTest::addRow("letter") << paper(TPaper::Letter) << 3 << 20 << 30 << 0 << 2
                                << paper(TPaper::LetterPortrait) << SmallestAutoCell;
        QTest::addRow("letter alone on its side") << paper(TPaper::Letter) << 1 << 40 << 60 << 0
                                                  << 1 << paper(TPaper::LetterLandscape) << 3.7;
        QTest::addRow("letter upright as chosen") << paper(TPaper::LetterPortrait) << 1 << 40 << 60
                                                  << 0 << 1 << paper(TPaper::LetterPortrait) << 0.0;
        QTest::addRow("too big for 4 mm stays one")
            << a4 << 3 << 100 << 150 << 0 << 1 << onItsSide << 0.0;
        QTest::addRow("four asked for") << a4 << 5 << 100 << 150 << 4 << 4 << upright << 0.0;
    }
    void mazesPerPageAndTheirPlaces() {
        QFETCH(int, paper);
        QFETCH(int, count);
        QFETCH(int, maxRow);
        QFETCH(int, maxCol);
        QFETCH(int, asked);
        QFETCH(int, perPage);
        QFETCH(int, lies);
        QFETCH(double, leastCell);
        const TWorksheetOptions options{
            .paper = static_cast<TPaper>(paper), .perPage = asked, .solutions = true};
        const TWorksheet sheet = MakeWorksheet(
            ClassSetMazes(TMazeGenerator::Kruskal, 1, maxRow, maxCol, count, "Labyrinth"), options);
        QCOMPARE(sheet.perPage, perPage);
        QCOMPARE(static_cast<int>(sheet.paper), lies);
        const int pagesOfMazes = (count + perPage - 1) / perPage;
        QCOMPARE(static_cast<int>(sheet.pages.size()), 2 * pagesOfMazes);
        const TPaperSize size = PaperSize(sheet.paper);
        const QRectF inside(WorksheetMargin, WorksheetMargin, size.width - 2 * WorksheetMargin,
                            size.height - 2 * WorksheetMargin);
        for (std::size_t page = 0; page < sheet.pages.size(); ++page) {
            const bool solutions = page >= static_cast<std::size_t>(pagesOfMazes);
            for (const TWorksheetSlot& slot : sheet.pages[page]) {
                QCOMPARE(slot.solution, solutions);
                QVERIFY(inside.contains(ToQRectF(slot.area)));
                QVERIFY(ToQRectF(slot.area).contains(ToQRectF(slot.board)));
                // Square cells, and the maze as wide or as high as its slot lets it be.
                QVERIFY(std::abs(slot.board.width - slot.cell * (maxCol + 1)) < 1e-9);
                QVERIFY(std::abs(slot.board.height - slot.cell * (maxRow + 1)) < 1e-9);
                QVERIFY2(slot.cell >= leastCell, qPrintable(QString::number(slot.cell)));
                // The maze and its solution in the same place.
                QCOMPARE(slot.board,
                         sheet.pages[page % pagesOfMazes][&slot - sheet.pages[page].data()].board);
            }
        }
        QCOMPARE(sheet.pages.back().back().maze, static_cast<std::size_t>(count - 1));
    }

    void thePdfAsPopplerReadsAndRendersIt() {
        const QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("satz.pdf"));
        const TWorksheetMazes set =
            ClassSetMazes(TMazeGenerator::Wilson, 2026, 20, 30, 3, "Irrgarten");
        std::vector<TWorksheetMaze> mazes{TWorksheetMaze{MarkedExample(), "Beispiel", {}}};
        for (std::size_t k = 0; k < set.size(); ++k) {
            mazes.push_back(set[k]);
        }
        const TWorksheet sheet = MakeWorksheet(mazes, TWorksheetOptions{.solutions = true});
        QCOMPARE(sheet.perPage, 1);
        WriteWorksheet(pdf, TSheetFormat::Pdf, mazes, TWorksheetOptions{.solutions = true}, 16,
                       StandardPalette());

        const TTool info = RunTool(QStringLiteral("pdfinfo"), {pdf});
        QCOMPARE(info.exitCode, 0);
        QVERIFY2(info.out.contains(QRegularExpression(QStringLiteral("Pages:\\s+8\\n"))),
                 qPrintable(info.out));
        QVERIFY2(info.out.contains(
                     QRegularExpression(QStringLiteral("Page size:\\s+842 x 595 pts \\(A4\\)"))),
                 qPrintable(info.out));
        // Vectors and text only: not one picture in it.
        const TTool images = RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        QCOMPARE(images.exitCode, 0);
        QCOMPARE(images.out.count(QLatin1Char('\n')), 2);
        const TTool text = RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QCOMPARE(text.exitCode, 0);
        for (const QString& expected :
             {QStringLiteral("Beispiel"),
              QStringLiteral("Name: ____________________ Datum: ____________"),
              QStringLiteral("41 × 61 Felder"), QStringLiteral("Irrgarten – Nr. 3"),
              QStringLiteral("Lösung: Irrgarten – Nr. 3"),
              QStringLiteral("21 × 31 Felder · Irrgarten Wilson, Startwert 2028\ngangflur "
                             "--generate wilson --seed 2028 --size 20x30"),
              QStringLiteral("Lösung: Beispiel"), QStringLiteral("Start"),
              QStringLiteral("Ziel")}) {
            QVERIFY2(text.out.contains(expected), qPrintable(expected + "\n" + text.out));
        }
        QCOMPARE(text.out.count(QStringLiteral("Name: ")), 4);
        // The command that remakes a maze, and with it its solution, is for the teacher: the
        // pupils' pages name the generator and the seed alone.
        const TTool pupils =
            RunTool(QStringLiteral("pdftotext"),
                    {QStringLiteral("-l"), QStringLiteral("4"), pdf, QStringLiteral("-")});
        QVERIFY2(pupils.out.contains(QStringLiteral("Irrgarten Wilson, Startwert 2028")),
                 qPrintable(pupils.out));
        QVERIFY2(!pupils.out.contains(QStringLiteral("gangflur")), qPrintable(pupils.out));
        QCOMPARE(text.out.count(QStringLiteral("gangflur --generate")), 3);
        // The document is titled as its first maze, the one it was made for.
        QVERIFY2(info.out.contains(QRegularExpression(QStringLiteral("Title:\\s+Beispiel\\n"))),
                 qPrintable(info.out));

        // The first maze and its solution, cell for cell, at 150 dots an inch.
        constexpr int Dpi = 150;
        const double perMm = Dpi / 25.4;
        ExpectCellsAsOnTheBoard(RenderedPage(pdf, 1, Dpi, folder.path()), perMm, sheet.pages[0][0],
                                [&] {
                                    TBoard plain = mazes[0].board;
                                    plain.ClearMarks();
                                    return plain;
                                }());
        ExpectCellsAsOnTheBoard(RenderedPage(pdf, 5, Dpi, folder.path()), perMm, sheet.pages[4][0],
                                *ShortestWayBoard(mazes[0].board));
        ExpectCellsAsOnTheBoard(RenderedPage(pdf, 8, Dpi, folder.path()), perMm, sheet.pages[7][0],
                                *ShortestWayBoard(mazes[3].board));
    }

    // A title too long for its slot ends with "…" before the slot's edge, its set's number kept:
    // four to a page, the long titles ran into their neighbours, over their numbers.
    void aLongTitleStaysInItsSlotWithItsNumber() {
        const std::string title(
            "Klasse 5b – Irrgärten für die Projektwoche im Sachunterricht, Gruppe Nord");
        std::vector<TWorksheetMaze> mazes;
        for (int k = 1; k <= 4; ++k) {
            mazes.push_back({TBoard(20, 30), title + " – Nr. " + std::to_string(k), {}});
        }
        const QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("lang.pdf"));
        const TWorksheetOptions options{.paper = TPaper::A4Landscape, .perPage = 4};
        WriteWorksheet(pdf, TSheetFormat::Pdf, mazes, options, 16, StandardPalette());
        const TTool text = RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        for (int k = 1; k <= 4; ++k) {
            QVERIFY2(text.out.contains(QStringLiteral("… – Nr. %1").arg(k)), qPrintable(text.out));
        }
        // At 100 dots an inch: nothing printed in the title's line between a slot's right edge
        // (and a millimetre for the rendering) and the next slot, or the paper's margin.
        const TWorksheet sheet = MakeWorksheet(mazes, options);
        QCOMPARE(sheet.pages.size(), std::size_t{1});
        constexpr int Dpi = 100;
        const double perMm = Dpi / 25.4;
        const QImage page = RenderedPage(pdf, 1, Dpi, folder.path());
        QVERIFY(!page.isNull());
        for (const TWorksheetSlot& slot : sheet.pages[0]) {
            const double top = slot.area.top;
            const double bottom = top + sheet::TitleSize * sheet::LineFactor * slot.textScale;
            const double right = slot.area.left + slot.area.width;
            int ink = 0;
            for (double y = top; y < bottom; y += 0.25) {
                for (double x = right + 1; x < right + sheet::SlotGap - 0.5; x += 0.25) {
                    const int px = static_cast<int>(x * perMm);
                    if (px < page.width() &&
                        qGray(page.pixel(px, static_cast<int>(y * perMm))) < 128) {
                        ++ink;
                    }
                }
            }
            QCOMPARE(ink, 0);
        }
    }

    // Terrain prints in greys, lighter for cheaper cells, with its digits; the solution is the
    // cheapest way, and its page says what it costs.
    void costsPrintInGreysAndTheSolutionIsTheCheapestWay() {
        // The swamp and the dry way round it, with a cost of 3 on the dry way.
        TBoard board = testing::SwampBoard();
        board.SetCost(4, 3, 3);
        const QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("gelaende.pdf"));
        const std::vector mazes{TWorksheetMaze{board, "Gelände", {}}};
        const TWorksheetOptions options{.solutions = true};
        WriteWorksheet(pdf, TSheetFormat::Pdf, mazes, options, 16, StandardPalette());
        const TTool text = RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY2(text.out.contains(QStringLiteral("Der günstigste Weg: 21 Felder, er kostet 22.")),
                 qPrintable(text.out));
        QCOMPARE(text.out.count(QLatin1Char('9')), 2 * 3);
        // At 150 dots an inch: the cell's grey beside its digit, the way on the dry side.
        const TWorksheet sheet = MakeWorksheet(mazes, options);
        constexpr int Dpi = 150;
        const double perMm = Dpi / 25.4;
        const QImage page = RenderedPage(pdf, 1, Dpi, folder.path());
        const TWorksheetSlot& slot = sheet.pages[0][0];
        const auto corner = [&](const QImage& image, std::int32_t row, std::int32_t col) {
            return image.pixelColor(
                static_cast<int>((slot.board.left + (col + 0.12) * slot.cell) * perMm),
                static_cast<int>((slot.board.top + (row + 0.12) * slot.cell) * perMm));
        };
        QVERIFY(std::abs(corner(page, 2, 0).lightness() - CostGrey(9).lightness()) < 8);
        QVERIFY(std::abs(corner(page, 4, 3).lightness() - CostGrey(3).lightness()) < 8);
        QVERIFY(corner(page, 4, 3).lightness() > corner(page, 2, 0).lightness() + 60);
        QCOMPARE(corner(page, 0, 3).lightness(), 255);
        const QImage solution = RenderedPage(pdf, 2, Dpi, folder.path());
        const TWorksheetSlot& solved = sheet.pages[1][0];
        const std::optional<TBoard> way = ShortestWayBoard(board);
        QVERIFY(way.has_value());
        QCOMPARE(CountCells(*way, cellVisited), 21);
        QCOMPARE((*way)(2, 0), cellOpen);
        // Every cell: the way with its line, walls black, the dry cells white; the swamp beside
        // the way grey under its digit.
        for (std::int32_t row = 0; row <= 4; ++row) {
            for (std::int32_t col = 0; col <= 6; ++col) {
                const TInk expected = (*way)(row, col) == cellWall      ? TInk::Black
                                      : (*way)(row, col) == cellVisited ? TInk::Way
                                                                        : TInk::White;
                if (board.Cost(row, col) == 1 || expected == TInk::Way) {
                    QVERIFY2(InkOf(solution, perMm, solved, row, col) == expected,
                             qPrintable(QStringLiteral("%1, %2").arg(row).arg(col)));
                }
            }
        }
    }

    void theSvgHoldsTheWalls() {
        const TWorksheetMazes mazes =
            ClassSetMazes(TMazeGenerator::Backtracker, 5, 20, 30, 4, "Labyrinth");
        const TWorksheet sheet = MakeWorksheet(mazes, TWorksheetOptions{.perPage = 2});
        const std::vector<QByteArray> pages = WorksheetSvgPages(sheet);
        QCOMPARE(pages.size(), std::size_t{2});
        for (std::size_t page = 0; page < pages.size(); ++page) {
            QSvgRenderer svg(pages[page]);
            QVERIFY(svg.isValid());
            // The page is as large as the paper: 210 x 297 mm.
            QVERIFY(pages[page].contains("width=\"210mm\" height=\"297mm\""));
            constexpr double PerMm = 4;
            QImage image(QSize(210, 297) * PerMm, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            svg.render(&painter);
            painter.end();
            for (const TWorksheetSlot& slot : sheet.pages[page]) {
                ExpectCellsAsOnTheBoard(image, PerMm, slot, mazes[slot.maze].board);
            }
        }
    }

    void theDialogMakesAClassSetWithSolutions() {
        QStringList messages;
        auto form = gangflur::testing::OpenMainWindow(messages);
        QVERIFY(form);
        const QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("klassensatz.pdf"));
        SetFileDialogResponder([&](TFileDialogKind kind) -> std::optional<QString> {
            return kind == TFileDialogKind::Save ? std::optional(pdf) : std::nullopt;
        });
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<TWorksheetDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            // Every field and button has an underlined letter of its own.
            QStringList letters;
            for (const QObject* child : dialog->findChildren<QObject*>()) {
                const QVariant text = child->property("text");
                const QString shown = text.toString();
                const qsizetype amp = shown.indexOf(QLatin1Char('&'));
                if ((qobject_cast<const QLabel*>(child) ||
                     qobject_cast<const QAbstractButton*>(child)) &&
                    amp >= 0 && amp + 1 < shown.size()) {
                    letters << shown.mid(amp + 1, 1).toLower();
                }
            }
            QCOMPARE(letters.size(), 12);
            QCOMPARE(QSet<QString>(letters.begin(), letters.end()).size(), letters.size());
            QVERIFY(!dialog->Count->isEnabled());
            dialog->ClassSet->setChecked(true);
            QVERIFY(dialog->Count->isEnabled());
            dialog->Count->setValue(5);
            dialog->Generator->setCurrentIndex(static_cast<int>(TMazeGenerator::Prim));
            dialog->FirstSeed->setText(QStringLiteral("x"));
            QVERIFY(!dialog->OkButton->isEnabled());
            dialog->FirstSeed->setText(QStringLiteral("4294967294"));
            dialog->Rows->setValue(10);
            dialog->Cols->setValue(14);
            dialog->PerPage->setCurrentIndex(2); // two to a page
            dialog->Solutions->setChecked(true);
            QVERIFY(dialog->OkButton->isEnabled());
            dialog->OkButton->click();
        });
        form->ArbeitsblattSpeichern1->trigger();
        QCOMPARE(messages, QStringList());
        const TTool info = RunTool(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.out.contains(QRegularExpression(QStringLiteral("Pages:\\s+6\\n"))),
                 qPrintable(info.out));
        const TTool text = RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        // The seeds go on from 4294967295 at 0.
        for (const char* seed : {"Startwert 4294967294\n", "Startwert 4294967295\n",
                                 "Startwert 0\n", "Startwert 2\n", "--seed 2 --size 10x14"}) {
            QVERIFY2(text.out.contains(QLatin1String(seed)), seed);
        }
        // Numbered apart from the title; the document has the set's own.
        QCOMPARE(text.out.count(QStringLiteral("Lösung: Labyrinth – Nr. ")), 5);
        QVERIFY2(text.out.contains(QStringLiteral("Labyrinth – Nr. 5\n")), qPrintable(text.out));
        QVERIFY2(info.out.contains(QRegularExpression(QStringLiteral("Title:\\s+Labyrinth\\n"))),
                 qPrintable(info.out));

        // The dialog keeps the choice; printing goes to the printer the print dialog chose.
        const QString printed = folder.filePath(QStringLiteral("gedruckt.pdf"));
        SetPrintDialogResponder([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            return true;
        });
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<TWorksheetDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QVERIFY(dialog->ClassSet->isChecked());
            QCOMPARE(dialog->Count->value(), 5);
            dialog->ThisMaze->setChecked(true);
            dialog->Solutions->setChecked(false);
            dialog->OkButton->click();
        });
        form->MakePerfectMaze(TMazeGenerator::HuntAndKill, 8, std::pair{30, 44});
        form->Drucken1->trigger();
        SetPrintDialogResponder({});
        QCOMPARE(messages, QStringList());
        const TTool printedInfo = RunTool(QStringLiteral("pdfinfo"), {printed});
        QVERIFY2(printedInfo.out.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))),
                 qPrintable(printedInfo.out));
        QVERIFY2(printedInfo.out.contains(QStringLiteral("(A4)")), qPrintable(printedInfo.out));
        // On the printer's page the maze stands where the layout puts it, cell for cell.
        const TBoard printedMaze = GeneratePerfectMaze(TMazeGenerator::HuntAndKill, 30, 44, 8);
        // The dialog kept two to a page from the class set.
        const TWorksheet printedSheet =
            MakeWorksheet(std::vector{TWorksheetMaze{printedMaze, "Labyrinth", {}}},
                          TWorksheetOptions{.perPage = 2});
        ExpectCellsAsOnTheBoard(RenderedPage(printed, 1, 150, folder.path()), 150 / 25.4,
                                printedSheet.pages[0][0], printedMaze);

        // A name without a worksheet's extension is refused, and the chooser comes back with it
        // over the worksheet's dialog; a name without an extension gets the first type's.
        const QString wrong = folder.filePath(QStringLiteral("blatt.txt"));
        QStringList shownAgain;
        bool overTheDialog = false;
        SetFileDialogResponderWithShownName([&](TFileDialogKind, const QString& shown) {
            if (shown.isEmpty()) {
                return std::optional(wrong);
            }
            shownAgain << shown;
            overTheDialog =
                qobject_cast<TWorksheetDialog*>(QApplication::activeModalWidget()) != nullptr;
            return std::optional(folder.filePath(QStringLiteral("blatt")));
        });
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<TWorksheetDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->OkButton->click();
        });
        form->ArbeitsblattSpeichern1->trigger();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(QStringLiteral("Unbekannte Endung von „blatt.txt“")),
                 qPrintable(messages[0]));
        QCOMPARE(shownAgain, QStringList{wrong});
        QVERIFY(overTheDialog);
        QVERIFY(!QFile::exists(wrong));
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("blatt.pdf"))));

        // The chooser cancelled, the worksheet's dialog is there as it was.
        SetFileDialogResponder([](TFileDialogKind) { return std::optional<QString>(); });
        bool stillOpen = false;
        testing::WhenModal([&](QWidget& front) {
            auto& dialog = dynamic_cast<TWorksheetDialog&>(front);
            dialog.OkButton->click();
            stillOpen = dialog.isVisible() && QApplication::activeModalWidget() == &dialog;
            dialog.reject();
        });
        form->ArbeitsblattSpeichern1->trigger();
        QVERIFY(stillOpen);
        gangflur::testing::CloseMainWindow(form);
    }

    // The real chooser: its file types, the chosen one's extension for a name without one, and
    // a wrong extension told while it stays open with the name.
    void theChooserOffersTheTypesAndKeepsAWrongName() {
        QStringList messages;
        auto form = gangflur::testing::OpenMainWindow(messages);
        QVERIFY(form);
        SetFileDialogResponder({});
        const QTemporaryDir folder;
        QStringList filters;
        bool keptOpen = false;
        testing::WhenModal([&](QWidget& front) {
            // The worksheet's dialog first, then the chooser over it.
            testing::WhenModal(
                [&](QWidget& chooserWindow) {
                    auto& chooser = dynamic_cast<QFileDialog&>(chooserWindow);
                    filters = chooser.nameFilters();
                    chooser.setDirectory(folder.path());
                    auto* name = chooser.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                    auto* types = chooser.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                    QVERIFY(name != nullptr && types != nullptr);
                    name->setText(QStringLiteral("blatt.doc"));
                    QMetaObject::invokeMethod(&chooser, "accept");
                    keptOpen = chooser.isVisible() && name->text() == QStringLiteral("blatt.doc");
                    types->setCurrentIndex(1); // SVG, as a click chooses it
                    emit types->activated(1);
                    emit types->textActivated(types->itemText(1));
                    name->setText(QStringLiteral("blatt"));
                    QMetaObject::invokeMethod(&chooser, "accept");
                },
                [](QWidget& w) { return qobject_cast<QFileDialog*>(&w) != nullptr; });
            dynamic_cast<TWorksheetDialog&>(front).OkButton->click();
        });
        form->ArbeitsblattSpeichern1->trigger();
        QCOMPARE(filters, (QStringList{QStringLiteral("PDF (*.pdf)"), QStringLiteral("SVG (*.svg)"),
                                       QStringLiteral("PNG (*.png)")}));
        QVERIFY(keptOpen);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(QStringLiteral("Unbekannte Endung von „blatt.doc“")),
                 qPrintable(messages[0]));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"blatt.svg"});
        gangflur::testing::CloseMainWindow(form);
    }

    // The dialog takes as many mazes as the command line, and says how long a large set takes.
    void theDialogSaysHowLongALargeSetTakes() {
        TWorksheetChoice start;
        start.classSet = true;
        TWorksheetDialog dialog(start, TWorksheetDialog::TPurpose::Save, nullptr);
        QCOMPARE(dialog.Count->maximum(), MostMazesInASet);
        dialog.Count->setValue(2);
        dialog.Rows->setValue(10);
        dialog.Cols->setValue(14);
        QCOMPARE(dialog.Duration->text(), QString());
        dialog.Count->setValue(MostMazesInASet);
        dialog.Rows->setValue(200);
        dialog.Cols->setValue(300);
        dialog.Solutions->setChecked(true);
        QVERIFY2(dialog.Duration->text().contains(QRegularExpression(
                     QStringLiteral("^Dauer: etwa \\d+ (Sekunden|Minuten) für 1000 Irrgärten$"))),
                 qPrintable(dialog.Duration->text()));
        // Measured, not guessed: the time of one maze of this kind, times the count.
        const double one = SecondsPerMaze(*dialog.Choice());
        QVERIFY(one > 0);
        for (const int count : {MostMazesInASet, MostMazesInASet / 2}) {
            dialog.Count->setValue(count);
            QCOMPARE(dialog.Duration->text(), QStringLiteral("Dauer: %1 für %2 Irrgärten")
                                                  .arg(DurationText(one * count))
                                                  .arg(count));
        }
        QCOMPARE(DurationText(30), QStringLiteral("etwa 30 Sekunden"));
        QCOMPARE(DurationText(600), QStringLiteral("etwa 10 Minuten"));
    }

    // A class set onto names whose files are there asks first, with every name; "Abbrechen"
    // leaves them as they were, "Ersetzen" writes the set.
    void aClassSetAsksBeforeItReplacesFiles_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("Abbrechen") << QStringLiteral("Abbrechen") << false;
        QTest::newRow("Ersetzen") << QStringLiteral("&Ersetzen") << true;
    }
    void aClassSetAsksBeforeItReplacesFiles() {
        QFETCH(QString, answer);
        QFETCH(bool, replaced);
        QStringList messages;
        auto form = gangflur::testing::OpenMainWindow(messages);
        QVERIFY(form);
        const QTemporaryDir folder;
        for (int k = 1; k <= 3; ++k) {
            testing::WriteAll(folder.filePath(QStringLiteral("klasse-%1.png").arg(k)), "ein Foto");
        }
        ChooseOnceThenCancel(folder.filePath("klasse.png"));
        QString question;
        testing::WhenModal([&](QWidget& front) {
            auto& dialog = dynamic_cast<TWorksheetDialog&>(front);
            dialog.ClassSet->setChecked(true);
            dialog.Count->setValue(3);
            dialog.Rows->setValue(4);
            dialog.Cols->setValue(6);
            testing::WhenModal(
                [&](QWidget& box) {
                    question = box.findChild<QLabel*>()->text();
                    QVERIFY(testing::ButtonNamed(box, answer) != nullptr);
                    testing::ButtonNamed(box, answer)->click();
                },
                [](QWidget& box) { return qobject_cast<TWorksheetDialog*>(&box) == nullptr; });
            dialog.OkButton->click();
        });
        form->ArbeitsblattSpeichern1->trigger();
        QCOMPARE(question, QStringLiteral("3 Dateien gibt es schon: klasse-1.png, klasse-2.png, "
                                          "klasse-3.png. Sollen sie ersetzt werden?"));
        QCOMPARE(messages, QStringList());
        for (int k = 1; k <= 3; ++k) {
            const QByteArray bytes =
                testing::ReadAll(folder.filePath(QStringLiteral("klasse-%1.png").arg(k)));
            if (replaced) {
                QVERIFY(bytes.startsWith("\x89PNG"));
            } else {
                QCOMPARE(bytes, QByteArray("ein Foto"));
            }
        }
        QVERIFY(!QFile::exists(folder.filePath("klasse.png")));
        gangflur::testing::CloseMainWindow(form);
    }

    // A name of the set that is a folder is no file to replace: a message says so, nothing is
    // asked, nothing is written, and the chooser stays open for another name.
    void aSaveOntoAFolderSaysSoAndWritesNothing_data() {
        QTest::addColumn<bool>("classSet");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folderName");
        QTest::newRow("a class set of three pictures")
            << true << QStringLiteral("klasse.png") << QStringLiteral("klasse-2.png");
        QTest::newRow("one PDF") << false << QStringLiteral("satz.pdf")
                                 << QStringLiteral("satz.pdf");
    }
    void aSaveOntoAFolderSaysSoAndWritesNothing() {
        QFETCH(bool, classSet);
        QFETCH(QString, name);
        QFETCH(QString, folderName);
        QStringList messages;
        auto form = gangflur::testing::OpenMainWindow(messages);
        QVERIFY(form);
        const QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(folderName));
        testing::WriteAll(folder.filePath(QStringLiteral("klasse-1.png")), "ein Foto");
        bool chooserAgain = false;
        ChooseOnceThenCancel(folder.filePath(name), &chooserAgain);
        // A question, were one asked, is told and answered "Abbrechen".
        QString question;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            QWidget* front = QApplication::activeModalWidget();
            if (front != nullptr && qobject_cast<TWorksheetDialog*>(front) == nullptr) {
                question = front->findChild<QLabel*>()->text();
                front->close();
            }
        });
        watch.start(20);
        testing::WhenModal([&](QWidget& front) {
            auto& dialog = dynamic_cast<TWorksheetDialog&>(front);
            dialog.ClassSet->setChecked(classSet);
            dialog.Count->setValue(3);
            dialog.Rows->setValue(4);
            dialog.Cols->setValue(6);
            dialog.OkButton->click();
        });
        form->ArbeitsblattSpeichern1->trigger();
        watch.stop();
        QCOMPARE(question, QString());
        QCOMPARE(messages, QStringList{QStringLiteral("„%1“ kann nicht ersetzt werden: ist ein "
                                                      "Ordner. Bitte einen anderen Namen wählen.")
                                           .arg(folderName)});
        QVERIFY(chooserAgain);
        QCOMPARE(testing::ReadAll(folder.filePath(QStringLiteral("klasse-1.png"))),
                 QByteArray("ein Foto"));
        QVERIFY(QFileInfo(folder.filePath(folderName)).isDir());
        QVERIFY(QDir(folder.filePath(folderName)).isEmpty());
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("klasse-3.png"))));
        gangflur::testing::CloseMainWindow(form);
    }

    // A set that takes a while shows how far it is, in the window's own words; "Abbrechen"
    // stops it with no file written, and the window goes on as before.
    void aLongSetShowsItsProgressAndCanBeStopped_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stopAt"); // "" to let it run
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("a PDF, stopped")
            << QStringLiteral("satz.pdf") << QStringLiteral("Arbeitsblatt 2 von 3")
            << QStringList{"Arbeitsblatt 1 von 3", "Arbeitsblatt 2 von 3"} << QStringList();
        QTest::newRow("pictures, stopped")
            << QStringLiteral("satz.png") << QStringLiteral("Bild 3 von 3")
            << QStringList{"Bild 1 von 3", "Bild 2 von 3", "Bild 3 von 3"} << QStringList();
        QTest::newRow("a PDF with its solutions")
            << QStringLiteral("satz.pdf") << QString()
            << QStringList{"Arbeitsblatt 1 von 3", "Arbeitsblatt 2 von 3", "Arbeitsblatt 3 von 3",
                           "Lösung 1 von 3",       "Lösung 2 von 3",       "Lösung 3 von 3"}
            << QStringList{"satz.pdf"};
    }
    void aLongSetShowsItsProgressAndCanBeStopped() {
        QFETCH(QString, name);
        QFETCH(QString, stopAt);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, written);
        QStringList messages;
        auto form = gangflur::testing::OpenMainWindow(messages);
        QVERIFY(form);
        const QTemporaryDir folder;
        SetFileDialogResponder(
            [&](TFileDialogKind) { return std::optional(folder.filePath(name)); });
        SetProgressDelay(0);
        QStringList shown;
        QPointer<QProgressDialog> progress;
        bool modal = false;
        SetProgressWatcher([&](QProgressDialog& dialog) {
            progress = &dialog;
            modal = dialog.isModal() && dialog.isVisible();
        });
        // The dialog's messages are processed at every piece: what it shows is seen there.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (progress && (shown.isEmpty() || shown.back() != progress->labelText())) {
                shown << progress->labelText();
                if (shown.back() == stopAt) {
                    progress->cancel();
                }
            }
        });
        watch.start(0);
        testing::WhenModal(
            [&](QWidget& front) {
                auto& dialog = dynamic_cast<TWorksheetDialog&>(front);
                dialog.ClassSet->setChecked(true);
                dialog.Count->setValue(3);
                dialog.Rows->setValue(8);
                dialog.Cols->setValue(10);
                dialog.PerPage->setCurrentIndex(1); // one to a page
                dialog.Solutions->setChecked(stopAt.isEmpty());
                dialog.OkButton->click();
            },
            [](QWidget& front) { return qobject_cast<TWorksheetDialog*>(&front) != nullptr; });
        form->ArbeitsblattSpeichern1->trigger();
        watch.stop();
        SetProgressWatcher({});
        SetProgressDelay(-1);
        QVERIFY(modal);
        QCOMPARE(shown, labels);
        QVERIFY(progress.isNull()); // gone with its job
        QCOMPARE(messages, QStringList());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), written);
        // The window goes on: a command of its own runs as before.
        form->Beispiel21->trigger();
        QCOMPARE(std::pair(MaxRow, MaxCol), std::pair(40, 60));
        gangflur::testing::CloseMainWindow(form);
    }

    // What keeps a worksheet from being saved is told with the file's name and why.
    void aWorksheetThatCannotBeSavedSaysWhy() {
        QStringList messages;
        auto form = gangflur::testing::OpenMainWindow(messages);
        QVERIFY(form);
        const QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("fehlt/blatt.pdf"));
        SetFileDialogResponder([&](TFileDialogKind) { return std::optional(pdf); });
        testing::WhenModal(
            [](QWidget& front) { dynamic_cast<TWorksheetDialog&>(front).OkButton->click(); });
        form->ArbeitsblattSpeichern1->trigger();
        QCOMPARE(messages, QStringList{"Datei „" + pdf +
                                       "“ kann nicht erstellt werden: den Ordner gibt es nicht."});
        gangflur::testing::CloseMainWindow(form);
    }

    void aGeneratedMazeTellsHowToMakeItAgainUntilItIsChanged() {
        auto form = gangflur::testing::OpenMainWindow();
        QVERIFY(form);
        const QTemporaryDir folder;
        int saved = 0;
        const auto save = [&] { return SavedSheetText(*form, folder, ++saved, false); };
        form->MakePerfectMaze(TMazeGenerator::Eller, 77, std::pair{12, 16});
        const QString generated = save();
        QVERIFY2(
            generated.contains(QStringLiteral("13 × 17 Felder · Irrgarten Eller, Startwert 77\n")),
            qPrintable(generated));
        // One wall drawn in: no longer that maze.
        Grid(1, 1) = Grid(1, 1) == cellWall ? cellOpen : cellWall;
        const QString changed = save();
        QVERIFY2(changed.contains(QStringLiteral("13 × 17 Felder")), qPrintable(changed));
        QVERIFY2(!changed.contains(QStringLiteral("Startwert")), qPrintable(changed));
        gangflur::testing::CloseMainWindow(form);
    }

    // The solution's page tells the teacher the command that makes the board again; with
    // terrain, only while it is the terrain of the seed laid on the maze.
    void theRemakingCommandMakesTheBoardsTerrainToo() {
        auto form = gangflur::testing::OpenMainWindow();
        QVERIFY(form);
        const QTemporaryDir folder;
        int saved = 0;
        const auto smallPrint = [&] { return SavedSheetText(*form, folder, ++saved, true); };
        const QString command = QStringLiteral("gangflur --generate prim --seed 7 --size 12x16");
        form->MakePerfectMaze(TMazeGenerator::Prim, 7, std::pair{12, 16});
        QString text = smallPrint();
        QVERIFY2(text.contains(command + QLatin1Char('\n')), qPrintable(text));

        form->LayTerrainOnBoard(5);
        text = smallPrint();
        QVERIFY2(text.contains(command + QStringLiteral(" --terrain 5\n")), qPrintable(text));

        // One cell's cost painted by hand: the walls are still that maze, no command makes it.
        const auto open = [] {
            for (std::int32_t col = 0; col <= MaxCol; ++col) {
                if (Grid(1, col) == cellOpen) {
                    return col;
                }
            }
            return -1;
        }();
        QVERIFY(open >= 0);
        GridCosts(1, open) = GridCosts(1, open) == 9 ? 8 : 9;
        text = smallPrint();
        QVERIFY2(text.contains(QStringLiteral("Irrgarten Prim, Startwert 7")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("gangflur --generate")), qPrintable(text));

        // A maze made anew has no terrain of its own.
        form->MakePerfectMaze(TMazeGenerator::Prim, 7, std::pair{12, 16});
        text = smallPrint();
        QVERIFY2(text.contains(command + QLatin1Char('\n')), qPrintable(text));
        gangflur::testing::CloseMainWindow(form);
    }

    // The print dialog completes its file's name from a list of files that tells their types
    // by their names alone, as the program's file dialogs do: none is opened, so that one that
    // never answers (/proc/kmsg, for root) does not hold the dialog for good. A picture without
    // an extension is a file like any other.
    void thePrintDialogOpensNoFileToCompleteAName() {
        const QTemporaryDir folder;
        const QString picture = folder.filePath(QStringLiteral("bild"));
        gangflur::testing::WriteAll(picture, "\x89PNG\r\n\x1a\n ein Bild");
        QStringList types;
        int models = 0;
        gangflur::testing::WhenModal([&](QWidget& front) {
            const auto lists = front.findChildren<QFileSystemModel*>();
            models = static_cast<int>(lists.size());
            for (const QFileSystemModel* list : lists) {
                // Not asked of /proc/kmsg itself: a list that opens it would hold the test.
                types << list->iconProvider()->type(QFileInfo(picture));
            }
            qobject_cast<QDialog*>(&front)->reject();
        });
        QPrinter printer;
        QVERIFY(!AskForPrinter(printer, nullptr));
        QVERIFY(models >= 1);
        for (const QString& type : types) {
            QCOMPARE(type, QStringLiteral("Datei"));
        }
    }
};

QTEST_MAIN(WorksheetTest)
#include "WorksheetTest.moc"
