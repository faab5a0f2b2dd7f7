// A board of the lab in its frame: the board view at the largest whole cell size its room
// allows, with row and column numbers along its edges and arrows at the start and the target.
#include "ui/LabBoard.h"

#include <algorithm>

#include <QFontInfo>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

namespace gangflur {

namespace {

// The largest cell a lab board is drawn with, however much room it has.
constexpr std::int32_t LargestCell = 64;

// From this cell size on every row and column has its number; column numbers shrink to no less
// than this many pixels to fit.
constexpr std::int32_t EveryNumberCell = 12;
constexpr int SmallestNumber = 7;

// The arrow's size beside the start and the target, in the numbers' font.
int ArrowSize(const QFontMetrics& metrics) {
    return std::max(8, metrics.height() * 2 / 3);
}

} // namespace

TLabBoardArea::TLabBoardArea(QWidget* parent) : QWidget(parent), fView(new TBoardView(this)) {
    fRulerFont = font();
    fView->installEventFilter(this);
}

bool TLabBoardArea::eventFilter(QObject* watched, QEvent* event) {
    // The frame that shows the board has the focus.
    if (watched == fView &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        update();
    }
    return QWidget::eventFilter(watched, event);
}

TLabBoardArea::TMargins TLabBoardArea::MarginsFor(const QFont& rulerFont, std::int32_t rows) {
    const QFontMetrics metrics(rulerFont);
    const int arrow = ArrowSize(metrics);
    // Room for the widest row number this board has.
    return {metrics.horizontalAdvance(QString::number(std::max(rows - 1, 0))) + arrow + 5,
            metrics.height() + 2, arrow + 3, arrow + 1};
}

int TLabBoardArea::HeightWithMarks(const TMargins& margins, std::int32_t rows, std::int32_t cell) {
    return rows * cell + std::max(0, (margins.lastRowMarks - cell + 1) / 2);
}

std::int32_t TLabBoardArea::CellSizeFor(QSize area, std::int32_t rows, std::int32_t cols,
                                        const QFont& rulerFont) {
    const TMargins margins = MarginsFor(rulerFont, rows);
    const int width = area.width() - margins.left - margins.right;
    const int height = area.height() - margins.top;
    if (rows <= 0 || cols <= 0 || width <= 0 || height <= 0) {
        return 1;
    }
    int cell = std::clamp(std::min(width / cols, height / rows), 1, LargestCell);
    while (cell > 1 && HeightWithMarks(margins, rows, cell) > height) {
        --cell;
    }
    return cell;
}

std::int32_t TLabBoardArea::NumberStep(std::int32_t cellSize, int numberSize) {
    for (const std::int32_t step : {1, 5, 10, 20, 50}) {
        if (step * cellSize >= numberSize + 3) {
            return step;
        }
    }
    return 100;
}

TLabBoardArea::TRulers TLabBoardArea::RulersFor(std::int32_t cellSize, std::int32_t cols,
                                                const QFont& rulerFont) {
    // A column's number is as wide as its digits, a row's as high as their ink: digits have no
    // descenders, and the line's leading is not needed between numbers.
    const QString widest = QString::number(std::max(cols - 1, 0));
    const auto width = [&widest](const QFont& font) {
        return QFontMetrics(font).horizontalAdvance(widest);
    };
    const auto height = [](const QFont& font) {
        return QFontMetrics(font).tightBoundingRect(QStringLiteral("0123456789")).height();
    };
    const auto fitted = [cellSize, &rulerFont](const auto& extent) {
        QFont font = rulerFont;
        if (cellSize >= EveryNumberCell) {
            for (int size = QFontInfo(font).pixelSize();
                 size > SmallestNumber && extent(font) + 3 > cellSize; --size) {
                font.setPixelSize(size - 1);
            }
        }
        return font;
    };
    TRulers rulers{fitted(width), 1, fitted(height), 1};
    rulers.columnStep = NumberStep(cellSize, width(rulers.columnFont));
    rulers.rowStep = NumberStep(cellSize, height(rulers.rowFont));
    return rulers;
}

void TLabBoardArea::SetBoardSize(std::int32_t rows, std::int32_t cols) {
    fRows = std::max(rows, 1);
    fCols = std::max(cols, 1);
    Fit();
}

void TLabBoardArea::SetRulerFont(const QFont& font) {
    fRulerFont = font;
    Fit();
}

void TLabBoardArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Fit();
}

void TLabBoardArea::Fit() {
    const std::int32_t before = fView->CellSize();
    const std::int32_t cell = CellSizeFor(size(), fRows, fCols, fRulerFont);
    fView->SetCellSize(cell);
    fView->LayoutAndDraw();
    // The board stands in the middle of its room, the numbers at its left and top edges.
    const TMargins margins = MarginsFor(fRulerFont, fRows);
    const int boardWidth = cell * fCols;
    const int spareWidth = std::max(0, width() - margins.left - margins.right - boardWidth);
    const int spareHeight =
        std::max(0, height() - margins.top - HeightWithMarks(margins, fRows, cell));
    fView->move(margins.left + spareWidth / 2, margins.top + spareHeight / 2);
    update();
    if (cell != before) {
        emit CellSizeChanged();
    }
}

void TLabBoardArea::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setFont(fRulerFont);
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(fRulerFont);
    const QRect board = fView->geometry();
    const std::int32_t cell = fView->CellSize();
    if (fView->hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(board.adjusted(-2, -2, 1, 1));
        painter.setPen(palette().color(QPalette::WindowText));
    }
    // Column numbers above the board, row numbers to its left.
    const TRulers rulers = RulersFor(cell, fCols, fRulerFont);
    painter.setFont(rulers.columnFont);
    for (std::int32_t col = 0; col < fCols; col += rulers.columnStep) {
        const QRect box(board.left() + col * cell - 20, board.top() - metrics.height() - 2,
                        cell + 40, metrics.height());
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignBottom, QString::number(col));
    }
    painter.setFont(rulers.rowFont);
    const int arrow = ArrowSize(metrics);
    for (std::int32_t row = 0; row < fRows; row += rulers.rowStep) {
        const QRect box(0, board.top() + row * cell + cell / 2 - metrics.height() / 2,
                        board.left() - arrow - 5, metrics.height());
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, QString::number(row));
    }
    // The start's arrow points at its cell from the left, the target's from the right, in the
    // ball's colour with a dark edge: no cell has that colour, and both show on the window.
    painter.setRenderHint(QPainter::Antialiasing, true);
    const auto drawArrow = [&](int tipX, int y, bool pointsRight) {
        const int back = pointsRight ? tipX - arrow : tipX + arrow;
        QPainterPath path;
        path.moveTo(tipX, y);
        path.lineTo(back, y - arrow / 2.0);
        path.lineTo(back, y + arrow / 2.0);
        path.closeSubpath();
        painter.fillPath(path, fView->Palette().ball);
        painter.strokePath(path, QPen(Qt::black, 1));
    };
    drawArrow(board.left() - 2, board.top() + cell / 2, true);
    drawArrow(board.right() + 3, board.top() + (fRows - 1) * cell + cell / 2, false);
    (void)event;
}

} // namespace gangflur
