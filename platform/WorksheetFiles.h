// Worksheets into files: one PDF, an SVG for each page, a PNG of each maze's board, written
// through the safe writer as one set, piece by piece.
#pragma once

#include <cstdint>
#include <vector>

#include <QByteArray>

#include "core/Progress.h"
#include "core/WorksheetMazes.h"
#include "platform/BoardPalette.h"
#include "platform/FileName.h"
#include "platform/Worksheet.h"

class QIODevice;

namespace gangflur {

// The files a worksheet is written into under this name: the PDF itself; an SVG for each
// page, numbered when there are several; a PNG for each maze, numbered when there are several.
std::vector<TFileName> WorksheetFileNames(const TFileName& name, TSheetFormat format,
                                          const TWorksheet& sheet);

// Writes the worksheet under this name into the files WorksheetFileNames gives: a PNG of each
// maze's board at cellSize pixels a cell, with the shortest way when solutions are asked for
// (and with its marks as they stand otherwise). The mazes are made, painted and written one at
// a time, telling the progress before each; the files are put in place only when all are
// written. Raises the safe writer's errors and the progress's cancel, with every file as it was.
void WriteWorksheet(const TFileName& name, TSheetFormat format, TWorksheetMazes mazes,
                    const TWorksheetOptions& options, std::int32_t cellSize,
                    const TBoardPalette& palette, TProgress& progress);
void WriteWorksheet(const TFileName& name, TSheetFormat format, TWorksheetMazes mazes,
                    const TWorksheetOptions& options, std::int32_t cellSize,
                    const TBoardPalette& palette);

// The worksheet as a PDF document (vectors and text) into the device, and one page of it as an
// SVG document (where the program was built with SVG; else it raises an error that says so).
void WriteWorksheetPdf(QIODevice& device, const TWorksheet& sheet, TProgress& progress);
void WriteWorksheetSvgPage(QIODevice& device, const TWorksheet& sheet, std::size_t page,
                           TProgress& progress);
// The same in memory; the PDF also straight from the mazes, laid out with the sheet's fonts.
QByteArray WorksheetPdf(const TWorksheet& sheet);
QByteArray WorksheetPdf(TWorksheetMazes mazes, const TWorksheetOptions& options);
std::vector<QByteArray> WorksheetSvgPages(const TWorksheet& sheet);

// The board a maze's picture shows: with solutions its shortest way on the cleared maze (the
// maze cleared where there is none), else the maze with its marks.
TBoard PictureBoard(const TBoard& maze, bool solutions);
// The board as a PNG image, as BoardImage draws it.
QByteArray BoardPng(const TBoard& board, std::int32_t cellSize, const TBoardPalette& palette);

} // namespace gangflur
