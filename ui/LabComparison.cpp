// "Vergleich": every run of the lab on one board, as a sortable table and a bar chart of the
// cells entered and the way's length, which can be saved as CSV.
#include "ui/LabComparison.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/Comparison.h"
#include "platform/BrowserFiles.h"
#include "platform/FileDialogs.h"
#include "platform/Guard.h"
#include "platform/MessageBox.h"
#include "platform/SafeWriter.h"
#include "platform/Screen.h"
#include "platform/Utf8.h"

namespace gangflur {

namespace {

// A number in a table cell that sorts as a number.
QTableWidgetItem* NumberItem(std::int32_t value) {
    auto* item = new QTableWidgetItem();
    item->setData(Qt::DisplayRole, value);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

const QColor EnteredColour(0, 114, 178);
const QColor WayColour(213, 94, 0);
const QColor CostColour(0, 158, 115);

// Whether some way costs other than its cells: on a board without costs every way costs its
// length less the start.
bool CostsMatter(const std::vector<TComparisonRow>& rows) {
    return std::any_of(rows.begin(), rows.end(), [](const TComparisonRow& row) {
        return row.stats.reached && row.stats.wayCost != row.stats.wayLength - 1;
    });
}

} // namespace

QString RunName(const TComparisonRow& row) {
    const QString name = FromUtf8(AlgorithmName(row.algorithm));
    return HasOrder(row.algorithm) ? QStringLiteral("%1 %2").arg(name).arg(row.order) : name;
}

std::vector<TBarChart::TLabel> TBarChart::Labels(const std::vector<TComparisonRow>& rows,
                                                 double left, double slot,
                                                 const QFontMetrics& metrics) {
    std::vector<TLabel> labels;
    const double line = metrics.height();
    // The orders' digits in a line of their own, where a digit fits under its bars.
    const double digit = metrics.horizontalAdvance(QStringLiteral("8"));
    const bool digits = slot >= digit + 1;
    if (digits) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (HasOrder(rows[i].algorithm)) {
                // The digit's own width in the middle of its slot: slots side by side met.
                labels.push_back({QString::number(rows[i].order),
                                  QRectF(left + slot * static_cast<double>(i) + (slot - digit) / 2,
                                         2, digit, line),
                                  false});
            }
        }
    }
    const double namesTop = digits ? line + 4 : 4;
    // The names: one for each run of rows of the same algorithm, centred under them; a name
    // nearer its neighbour than a line joins it.
    struct TSpan {
        QString text;
        double from;
        double to;
    };
    std::vector<TSpan> spans;
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t end = i;
        while (end < rows.size() && rows[end].algorithm == rows[i].algorithm) {
            ++end;
        }
        const TSpan span{FromUtf8(AlgorithmName(rows[i].algorithm)),
                         left + slot * static_cast<double>(i),
                         left + slot * static_cast<double>(end)};
        const auto centre = [](const TSpan& s) { return (s.from + s.to) / 2; };
        if (!spans.empty() && centre(span) - centre(spans.back()) < line + 2) {
            spans.back().text += QStringLiteral(" / ") + span.text;
            spans.back().to = span.to;
        } else {
            spans.push_back(span);
        }
        i = end;
    }
    for (const TSpan& span : spans) {
        const double centre = (span.from + span.to) / 2;
        labels.push_back(
            {span.text,
             QRectF(centre - line / 2, namesTop, line, metrics.horizontalAdvance(span.text)),
             true});
    }
    return labels;
}

std::vector<TBarChart::TLegendEntry> TBarChart::Legend(int width, int left, bool costs,
                                                       const QFontMetrics& metrics) {
    std::vector<TLegendEntry> entries;
    const int line = std::max(metrics.height(), 12) + 4;
    int x = left;
    int y = 6;
    const std::array<QString, 3> names{QStringLiteral("Felder betreten"),
                                       QStringLiteral("Weglänge"),
                                       QStringLiteral("Kosten des Weges")};
    for (std::size_t i = 0; i < (costs ? 3U : 2U); ++i) {
        const QString& text = names[i];
        const int textWidth = metrics.horizontalAdvance(text);
        const int entryWidth = 16 + textWidth;
        if (x > left && x + entryWidth > width - 6) {
            x = left;
            y += line;
        }
        entries.push_back(
            {text, QRect(x, y, 12, 12), QRect(x + 16, y, textWidth, metrics.height())});
        x += entryWidth + 24;
    }
    return entries;
}

TBarChart::TBarChart(QWidget* parent) : QWidget(parent) {
    setMinimumSize(200, 200);
}

void TBarChart::SetRows(std::vector<TComparisonRow> rows) {
    fRows = std::move(rows);
    update();
}

QSize TBarChart::sizeHint() const {
    return {600, 420};
}

namespace {

// A step for the scale's marks: 1, 2 or 5 times a power of ten, about five marks up to greatest.
std::int32_t ScaleStep(std::int32_t greatest) {
    for (std::int64_t power = 1;; power *= 10) {
        for (const std::int64_t factor : {1, 2, 5}) {
            if (greatest / (power * factor) <= 5) {
                return static_cast<std::int32_t>(power * factor);
            }
        }
    }
}

} // namespace

void TBarChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (fRows.empty()) {
        return;
    }
    // The way's cost as a third bar where the board has costs.
    const bool costs = CostsMatter(fRows);
    std::int32_t greatest = 1;
    for (const TComparisonRow& row : fRows) {
        greatest = std::max(
            {greatest, row.stats.cellsEntered, row.stats.wayLength, costs ? row.stats.wayCost : 0});
    }
    const QFontMetrics metrics(font());
    // The runs' names and orders under their bars; the scale's values at the left.
    const std::int32_t step = ScaleStep(greatest);
    const std::int32_t topValue = (greatest + step - 1) / step * step;
    const int scaleWidth = metrics.horizontalAdvance(QString::number(topValue)) + 10;
    const int left = scaleWidth + 6;
    const std::vector<TLegendEntry> legend = Legend(width(), left, costs, metrics);
    const int legendHeight = legend.back().name.bottom() + 5;
    const int top = legendHeight + metrics.height() / 2;
    const double slot = static_cast<double>(width() - left - 6) / static_cast<double>(fRows.size());
    const std::vector<TLabel> labels = Labels(fRows, left, slot, metrics);
    double labelsHeight = 0;
    for (const TLabel& label : labels) {
        labelsHeight = std::max(labelsHeight, label.rect.bottom());
    }
    const int bottom = height() - static_cast<int>(std::ceil(labelsHeight)) - 4;
    const double barWidth = std::max(1.0, slot * (costs ? 0.27 : 0.38));
    // The legend above the bars, in the bars' order.
    painter.setPen(Qt::black);
    const QColor colours[] = {EnteredColour, WayColour, CostColour};
    for (std::size_t i = 0; i < legend.size(); ++i) {
        painter.fillRect(legend[i].swatch, colours[i]);
        painter.drawText(legend[i].name.left(), legend[i].name.top() + metrics.ascent(),
                         legend[i].text);
    }
    const auto yOf = [&](std::int32_t value) {
        return bottom - static_cast<double>(bottom - top) * value / topValue;
    };
    // The scale: a mark and its value every step, a faint line across.
    for (std::int32_t value = 0; value <= topValue; value += step) {
        const double y = yOf(value);
        painter.setPen(QColor(220, 220, 220));
        painter.drawLine(QPointF(left, y), QPointF(width() - 6, y));
        painter.setPen(Qt::black);
        painter.drawLine(QPointF(left - 4, y), QPointF(left, y));
        painter.drawText(QRectF(0, y - metrics.height() / 2.0, scaleWidth, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(value));
    }
    for (std::size_t i = 0; i < fRows.size(); ++i) {
        const TComparisonRow& row = fRows[i];
        const double x = left + slot * static_cast<double>(i);
        const double entered = bottom - yOf(row.stats.cellsEntered);
        const double way = bottom - yOf(row.stats.wayLength);
        painter.fillRect(QRectF(x + slot * 0.1, bottom - entered, barWidth, entered),
                         EnteredColour);
        painter.fillRect(QRectF(x + slot * 0.1 + barWidth, bottom - way, barWidth, way), WayColour);
        if (costs) {
            const double cost = bottom - yOf(row.stats.wayCost);
            painter.fillRect(QRectF(x + slot * 0.1 + 2 * barWidth, bottom - cost, barWidth, cost),
                             CostColour);
        }
    }
    // A label's rectangle places it; a glyph wider than the font's metrics say (Windows' older
    // font engine) is drawn whole beyond it rather than cut.
    for (const TLabel& label : labels) {
        if (!label.upright) {
            painter.drawText(label.rect.translated(0, bottom), Qt::AlignCenter | Qt::TextDontClip,
                             label.text);
            continue;
        }
        // Upright, read from below, its end at the bars' foot.
        painter.save();
        painter.translate(label.rect.center().x() + metrics.ascent() / 2.0,
                          bottom + label.rect.top());
        painter.rotate(-90);
        painter.drawText(
            QRectF(-label.rect.height(), -metrics.ascent(), label.rect.height(), metrics.height()),
            Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, label.text);
        painter.restore();
    }
    painter.drawLine(left, bottom, width() - 6, bottom);
    painter.drawLine(left, top, left, bottom);
}

TLabComparison::TLabComparison(std::vector<TComparisonRow> rows, QWidget* parent)
    : TLabComparison(parent) {
    SetRows(std::move(rows), QString());
}

TLabComparison::TLabComparison(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Vergleich"));
    auto* layout = new QVBoxLayout(this);
    BoardLine = new QLabel(this);
    QFont heading = BoardLine->font();
    heading.setBold(true);
    BoardLine->setFont(heading);
    layout->addWidget(BoardLine);
    // The table and the chart side by side where the screen is wide enough, else the chart
    // under the table (SetRows); the table scrolls under its header.
    auto* splitter = fSplitter = new QSplitter(Qt::Horizontal, this);
    Table = new QTableWidget(0, 8, splitter);
    Table->setHorizontalHeaderLabels(
        {QStringLiteral("Suche"), QStringLiteral("Reihenfolge"), QStringLiteral("Ziel erreicht"),
         QStringLiteral("Felder betreten"), QStringLiteral("Weglänge"), QStringLiteral("Schritte"),
         QStringLiteral("Größte Liste"), QStringLiteral("Kosten des Weges")});
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->verticalHeader()->hide();
    Table->verticalHeader()->setDefaultSectionSize(Table->fontMetrics().height() + 4);
    Chart = new TBarChart(splitter);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);
    connect(Table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            Guarded([this] { Chart->SetRows(RowsAsShown()); }));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Schließen"));
    RecomputeButton =
        buttons->addButton(QStringLiteral("&Neu berechnen"), QDialogButtonBox::ActionRole);
    RecomputeButton->setToolTip(
        QStringLiteral("Die Suchen auf dem Brett, das das Labor jetzt hat"));
    RecomputeButton->hide();
    SaveButton =
        buttons->addButton(QStringLiteral("Als &CSV speichern ..."), QDialogButtonBox::ActionRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(RecomputeButton, &QPushButton::clicked, this,
            Guarded([this] { emit RecomputeAsked(); }));
    connect(SaveButton, &QPushButton::clicked, this, Guarded([this] { SaveCsv(); }));
    // As large as the screen allows: every run in view where it is high enough.
    FitWindow(this, QSize(1400, 1100), QSize(600, 400));
    PlaceWhenFirstShown(this);
}

void TLabComparison::SetRows(std::vector<TComparisonRow> rows, const QString& boardName) {
    fRows = std::move(rows);
    BoardLine->setText(boardName.isEmpty() ? QStringLiteral("Alle Suchen auf dem Brett des Labors")
                                           : QStringLiteral("Alle Suchen auf: ") + boardName);
    RecomputeButton->hide();
    Table->setSortingEnabled(false);
    Table->setRowCount(static_cast<int>(fRows.size()));
    for (int i = 0; i < static_cast<int>(fRows.size()); ++i) {
        const TComparisonRow& row = fRows[static_cast<std::size_t>(i)];
        auto* name = new QTableWidgetItem(FromUtf8(AlgorithmName(row.algorithm)));
        // The place in the list of runs, so that the chart follows the table's order.
        name->setData(Qt::UserRole, i);
        Table->setItem(i, 0, name);
        Table->setItem(i, 1,
                       HasOrder(row.algorithm) ? NumberItem(row.order) : new QTableWidgetItem());
        Table->setItem(i, 2,
                       new QTableWidgetItem(row.stats.reached ? QStringLiteral("ja")
                                                              : QStringLiteral("nein")));
        Table->setItem(i, 3, NumberItem(row.stats.cellsEntered));
        Table->setItem(i, 4, NumberItem(row.stats.wayLength));
        Table->setItem(i, 5, NumberItem(row.stats.steps));
        Table->setItem(i, 6, NumberItem(row.stats.largestList));
        Table->setItem(i, 7, NumberItem(row.stats.wayCost));
    }
    // Sorting starts when a heading is clicked; until then the runs stand in their own order.
    Table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    Table->setSortingEnabled(true);
    Table->resizeColumnsToContents();
    // As wide as its columns with room for a scroll bar, and a dozen rows in view at least: the
    // window takes what the screen has, and the rest of the rows scroll under the header.
    int width = 2 * Table->frameWidth() + Table->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int column = 0; column < Table->columnCount(); ++column) {
        width += Table->columnWidth(column);
    }
    // Where the screen is too narrow for all of the table's columns beside the chart, the chart
    // stands under the table, as wide as the window: a chart beside a table that scrolls
    // sideways was a strip with its legend cut.
    const QRect free = FreeArea(this);
    const bool beside = free.isEmpty() || width + Chart->minimumWidth() + 80 <= free.width();
    fSplitter->setOrientation(beside ? Qt::Horizontal : Qt::Vertical);
    fSplitter->setStretchFactor(0, beside ? 0 : 1);
    fSplitter->setStretchFactor(1, 1);
    if (!free.isEmpty()) {
        width = std::min(width, free.width() - (beside ? Chart->minimumWidth() + 80 : 40));
    }
    Table->setMinimumWidth(width);
    Table->setMinimumHeight(
        Table->horizontalHeader()->height() + 2 * Table->frameWidth() +
        std::min(Table->rowCount(), 12) * Table->verticalHeader()->defaultSectionSize() + 2);
    Chart->SetRows(fRows);
}

void TLabComparison::BoardChanged() {
    BoardLine->setText(BoardLine->text() +
                       QStringLiteral(" (das Labor hat inzwischen ein anderes Brett)"));
    RecomputeButton->show();
}

std::vector<TComparisonRow> TLabComparison::RowsAsShown() const {
    std::vector<TComparisonRow> rows;
    for (int i = 0; i < Table->rowCount(); ++i) {
        rows.push_back(
            fRows[static_cast<std::size_t>(Table->item(i, 0)->data(Qt::UserRole).toInt())]);
    }
    return rows;
}

void TLabComparison::SaveCsv() {
    TFileDialogOptions options;
    options.proposedName = QStringLiteral("vergleich.csv");
    options.filters = QStringList{QStringLiteral("CSV-Dateien (*.csv)")};
    options.defaultSuffix = QStringLiteral("csv");
    options.acceptable = [](const QString& path, QWidget* dialog) {
        if (QFileInfo(path).suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) != 0) {
            ShowErrorBox(QStringLiteral("Der Vergleich wird als CSV-Datei gespeichert: „%1“ "
                                        "endet nicht auf .csv.")
                             .arg(QFileInfo(path).fileName()));
            return false;
        }
        return !QFileInfo::exists(path) || AskToReplace(path, dialog);
    };
    if (const std::optional<QString> path = AskFileName(this, TFileDialogKind::Save, options)) {
        TellingReasons([&] { WriteFileSafely(*path, ComparisonCsv(RowsAsShown())); });
        HandToBrowser(*path);
    }
}

} // namespace gangflur
