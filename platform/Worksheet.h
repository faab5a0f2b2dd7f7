// Worksheets painted: a sheet laid out in core/WorksheetLayout drawn by one function on any
// painter (printer, PDF, SVG). What is written into files lies beside it, in
// platform/WorksheetFiles; the board alone as a picture comes from platform/CellPicture.
#pragma once

#include <cstdint>
#include <functional>

#include <QColor>
#include <QRectF>

#include "core/Progress.h"
#include "core/WorksheetLayout.h"

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

namespace gangflur {

// The worksheet laid out with the sheet's fonts.
TWorksheet MakeWorksheet(TWorksheetMazes mazes, const TWorksheetOptions& options);

// A rectangle of a laid out sheet, in the painter's millimetres.
QRectF ToQRectF(const TSheetRect& rect);

// A solution's way on paper: its cells light (a pale aqua), a dark blue line through their
// centres, so that it shows in black and white as in colour.
QColor SolutionFill();
QColor WayLineColour();

// A cost's grey on paper: lighter for cheap cells, every one light enough for its black digit
// and the walls to stand out in black and white.
QColor CostGrey(std::int32_t cost);

// Paints one page onto the painter; pageRect is the paper in the painter's coordinates. Tells
// the progress of each slot before it is painted ("Arbeitsblatt 3 von 30", "Lösung 3 von 30").
void PaintWorksheetPage(QPainter& painter, const TWorksheet& sheet, std::size_t page,
                        const QRectF& pageRect, TProgress& progress);
void PaintWorksheetPage(QPainter& painter, const TWorksheet& sheet, std::size_t page,
                        const QRectF& pageRect);
// Paints every page onto a printer or a PDF writer, a new page for each, on the sheet's paper.
void PaintWorksheet(QPagedPaintDevice& device, const TWorksheet& sheet, TProgress& progress);

// Runs `paint` with a painter on the device, ended afterwards; after running out of memory the
// painter is abandoned instead, as ending it would finish the document and need more.
void PaintOnto(QPaintDevice& device, const std::function<void(QPainter&)>& paint);

} // namespace gangflur
