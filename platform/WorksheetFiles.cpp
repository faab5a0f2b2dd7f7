// Worksheets into files: one PDF, an SVG for each page, a PNG of each maze's board, written
// through the safe writer as one set, piece by piece.
#include "platform/WorksheetFiles.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#ifdef GANGFLUR_HAS_SVG
#include <QSvgGenerator>
#endif

#include "core/Errors.h"
#include "platform/CellPicture.h"
#include "platform/SafeWriter.h"
#include "platform/Utf8.h"

namespace gangflur {

namespace {

// Takes an index counted from 0 and numbers the files from 1: of 30 files, index 0 gets
// Numbered(1) and index 29 gets Numbered(30). A single file keeps the name as it was given.
TFileName NameOf(const TFileName& name, std::size_t index, std::size_t count) {
    return count == 1 ? name : name.Numbered(static_cast<std::int32_t>(index + 1));
}

// The progress of a writer into a staged file: a device that has failed ends the writing.
class TWritingProgress final : public TProgress {
public:
    // Both arguments are kept as references, so the progress and the device have to outlive this
    // object.
    TWritingProgress(TProgress& progress, const QIODevice& device)
        : fProgress(progress), fDevice(device) {}
    void Next(std::int64_t done, std::int64_t total, const std::string& what) override {
        // The device is checked before the step is passed on, so that no further slot is announced
        // or painted once writing has failed.
        TFileSet::StopIfFailed(fDevice);
        fProgress.Next(done, total, what);
    }

private:
    TProgress& fProgress;
    const QIODevice& fDevice;
};

} // namespace

// The order of the names counts: WriteWorksheet pairs names[k] with the k-th maze for PNG and with
// page k for SVG.
std::vector<TFileName> WorksheetFileNames(const TFileName& name, TSheetFormat format,
                                          const TWorksheet& sheet) {
    if (format == TSheetFormat::Pdf) {
        return {name};
    }
    // Five mazes laid out on three pages give five PNG names but three SVG names.
    const std::size_t count = format == TSheetFormat::Png ? sheet.mazes.size() : sheet.pages.size();
    std::vector<TFileName> names;
    for (std::size_t k = 0; k < count; ++k) {
        names.push_back(NameOf(name, k, count));
    }
    return names;
}

void WriteWorksheetPdf(QIODevice& device, const TWorksheet& sheet, TProgress& progress) {
    TWritingProgress writing(progress, device);
    QPdfWriter writer(&device);
    // One painter unit is 1/1200 inch, about 0.02 mm. The resolution has to be set before a
    // painter begins on the writer.
    writer.setResolution(1200);
    writer.setCreator(QStringLiteral("Gangflur"));
    writer.setTitle(sheet.mazes.empty() ? QStringLiteral("Arbeitsblatt")
                                        : FromUtf8(SheetTitle(sheet.mazes.SetTitle())));
    PaintWorksheet(writer, sheet, writing);
}

void WriteWorksheetSvgPage(QIODevice& device, const TWorksheet& sheet, std::size_t page,
                           TProgress& progress) {
#ifdef GANGFLUR_HAS_SVG
    TWritingProgress writing(progress, device);
    const TPaperSize paper = PaperSize(sheet.paper);
    // Tenths of a millimetre: the document's size in millimetres, exactly.
    const QRectF viewBox(0, 0, paper.width * 10, paper.height * 10);
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    // 254 dots per inch over 25.4 mm per inch are 10 units a millimetre, the same unit as the
    // viewBox; a width of 210 mm is 2100 units. Changing one without the other would scale the
    // printed sheet.
    svg.setResolution(254);
    // The size takes whole units only; in tenths of a millimetre 215.9 mm is still the whole
    // number 2159.
    svg.setSize(viewBox.size().toSize());
    svg.setViewBox(viewBox);
    // The generator writes its title as it is given, where the text on the page it escapes.
    svg.setTitle(FromUtf8(SheetTitle(sheet.mazes.SetTitle())).toHtmlEscaped());
    svg.setDescription(QStringLiteral("Gangflur"));
    PaintOnto(svg, [&](QPainter& painter) {
        PaintWorksheetPage(painter, sheet, page, viewBox, writing);
    });
#else
    (void)device;
    (void)sheet;
    (void)page;
    (void)progress;
    throw ENoSvgInThisBuild();
#endif
}

QByteArray WorksheetPdf(const TWorksheet& sheet) {
    QByteArray bytes;
    // The buffer writes into bytes through a pointer, so bytes is declared first and outlives it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    TNoProgress unwatched;
    WriteWorksheetPdf(buffer, sheet, unwatched);
    return bytes;
}

QByteArray WorksheetPdf(TWorksheetMazes mazes, const TWorksheetOptions& options) {
    return WorksheetPdf(MakeWorksheet(std::move(mazes), options));
}

std::vector<QByteArray> WorksheetSvgPages(const TWorksheet& sheet) {
    std::vector<QByteArray> pages;
    TNoProgress unwatched;
    for (std::size_t page = 0; page < sheet.pages.size(); ++page) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        WriteWorksheetSvgPage(buffer, sheet, page, unwatched);
        // Moving leaves bytes empty while the buffer still points to it, so nothing may be written
        // to the buffer after this.
        pages.push_back(std::move(bytes));
    }
    return pages;
}

TBoard PictureBoard(const TBoard& maze, bool solutions) {
    if (!solutions) {
        return maze;
    }
    if (std::optional<TBoard> way = ShortestWayBoard(maze)) {
        return std::move(*way);
    }
    // The caller's maze is const, so the marks are cleared on a copy.
    TBoard cleared = maze;
    cleared.ClearMarks();
    return cleared;
}

QByteArray BoardPng(const TBoard& board, std::int32_t cellSize, const TBoardPalette& palette) {
    const QImage image = BoardImage(board, cellSize, palette);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file extension to tell it from.
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) {
        throw EPngNotWritten(writer.errorString().toStdString());
    }
    return bytes;
}

void WriteWorksheet(const TFileName& name, TSheetFormat format, TWorksheetMazes mazes,
                    const TWorksheetOptions& options, std::int32_t cellSize,
                    const TBoardPalette& palette, TProgress& progress) {
    // The sheet has to live until the writing is done, as the writers below capture it by
    // reference.
    const TWorksheet sheet = MakeWorksheet(std::move(mazes), options);
    const std::vector<TFileName> names = WorksheetFileNames(name, format, sheet);
    TFileSet set;
    switch (format) {
    case TSheetFormat::Png:
        for (std::size_t k = 0; k < names.size(); ++k) {
            // Told here because BoardPng takes no progress; PDF and SVG tell theirs while
            // painting. For the first of 30 pictures this is Next(0, 30, "Bild 1 von 30").
            progress.Next(static_cast<std::int64_t>(k), static_cast<std::int64_t>(names.size()),
                          "Bild " + std::to_string(k + 1) + " von " + std::to_string(names.size()));
            set.Add(names[k], BoardPng(PictureBoard(sheet.mazes[k].board, options.solutions),
                                       cellSize, palette)
                                  .toStdString());
        }
        break;
    case TSheetFormat::Pdf:
        set.Add(name, [&](QIODevice& device) { WriteWorksheetPdf(device, sheet, progress); });
        break;
    case TSheetFormat::Svg:
        for (std::size_t page = 0; page < names.size(); ++page) {
            // page is captured by reference and changes with the loop, so the writer has to run
            // before Add returns.
            set.Add(names[page], [&](QIODevice& device) {
                WriteWorksheetSvgPage(device, sheet, page, progress);
            });
        }
        break;
    }
    // Reached only when every file was added; an error or a cancel thrown above skips it.
    set.Commit();
}

void WriteWorksheet(const TFileName& name, TSheetFormat format, TWorksheetMazes mazes,
                    const TWorksheetOptions& options, std::int32_t cellSize,
                    const TBoardPalette& palette) {
    TNoProgress unwatched;
    WriteWorksheet(name, format, std::move(mazes), options, cellSize, palette, unwatched);
}

} // namespace gangflur
