// "Vergleich": every run of the lab on one board, as a sortable table and a bar chart of the
// cells entered and the way's length, which can be saved as CSV.
#include "ui/LabComparison.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/Comparison.h"
#include "platform/FileDialogs.h"
#include "platform/Guard.h"
#include "platform/MessageBox.h"
#include "platform/SafeWriter.h"
#include "platform/Screen.h"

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

} // namespace

QString RunName(const TComparisonRow& row) {
    const QString id = QString::fromLatin1(AlgorithmId(row.algorithm).data(),
                                           static_cast<int>(AlgorithmId(row.algorithm).size()));
    return HasOrder(row.algorithm) ? QStringLiteral("%1 %2").arg(id).arg(row.order) : id;
}

TBarChart::TBarChart(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(200);
}

void TBarChart::SetRows(std::vector<TComparisonRow> rows) {
    fRows = std::move(rows);
    update();
}

QSize TBarChart::sizeHint() const {
    return {900, 300};
}

void TBarChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (fRows.empty()) {
        return;
    }
    std::int32_t greatest = 1;
    for (const TComparisonRow& row : fRows) {
        greatest = std::max({greatest, row.stats.cellsEntered, row.stats.wayLength});
    }
    const QFontMetrics metrics(font());
    const int labelHeight = metrics.height() * 2 + 8;
    const int legendHeight = metrics.height() + 8;
    const int top = legendHeight + 4;
    const int bottom = height() - labelHeight;
    const double slot = static_cast<double>(width() - 20) / static_cast<double>(fRows.size());
    const double barWidth = std::max(1.0, slot * 0.38);
    // The legend above the bars.
    painter.fillRect(10, 6, 12, 12, EnteredColour);
    painter.drawText(26, 6 + metrics.ascent(), QStringLiteral("Felder betreten"));
    const int second = 40 + metrics.horizontalAdvance(QStringLiteral("Felder betreten"));
    painter.fillRect(second, 6, 12, 12, WayColour);
    painter.drawText(second + 16, 6 + metrics.ascent(), QStringLiteral("Weglänge"));
    for (std::size_t i = 0; i < fRows.size(); ++i) {
        const TComparisonRow& row = fRows[i];
        const double left = 10 + slot * static_cast<double>(i);
        const auto barHeight = [&](std::int32_t value) {
            return static_cast<double>(bottom - top) * value / greatest;
        };
        const double entered = barHeight(row.stats.cellsEntered);
        const double way = barHeight(row.stats.wayLength);
        painter.fillRect(QRectF(left + slot * 0.1, bottom - entered, barWidth, entered),
                         EnteredColour);
        painter.fillRect(QRectF(left + slot * 0.1 + barWidth, bottom - way, barWidth, way),
                         WayColour);
        // The run's name under its bars, on two lines: algorithm and order.
        const QString id = QString::fromLatin1(AlgorithmId(row.algorithm).data(),
                                               static_cast<int>(AlgorithmId(row.algorithm).size()));
        const QRectF label(left, bottom + 2, slot, labelHeight - 2);
        painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                         HasOrder(row.algorithm)
                             ? id + QStringLiteral("\n") + QString::number(row.order)
                             : QString(id).replace('-', '\n'));
    }
    painter.drawLine(10, bottom, width() - 10, bottom);
}

TLabComparison::TLabComparison(std::vector<TComparisonRow> rows, QWidget* parent)
    : QDialog(parent), fRows(std::move(rows)) {
    setWindowTitle(QStringLiteral("Vergleich"));
    auto* layout = new QVBoxLayout(this);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    Table = new QTableWidget(static_cast<int>(fRows.size()), 7, splitter);
    Table->setHorizontalHeaderLabels({QStringLiteral("Suche"), QStringLiteral("Reihenfolge"),
                                      QStringLiteral("Ziel erreicht"),
                                      QStringLiteral("Felder betreten"), QStringLiteral("Weglänge"),
                                      QStringLiteral("Schritte"), QStringLiteral("Größte Liste")});
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->verticalHeader()->hide();
    for (int i = 0; i < static_cast<int>(fRows.size()); ++i) {
        const TComparisonRow& row = fRows[static_cast<std::size_t>(i)];
        auto* name = new QTableWidgetItem(
            QString::fromUtf8(AlgorithmName(row.algorithm).data(),
                              static_cast<int>(AlgorithmName(row.algorithm).size())));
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
    }
    // Sorting starts when a heading is clicked; until then the runs stand in their own order.
    Table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    Table->setSortingEnabled(true);
    Table->resizeColumnsToContents();
    Chart = new TBarChart(splitter);
    Chart->SetRows(fRows);
    layout->addWidget(splitter, 1);
    connect(Table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            Guarded([this] { Chart->SetRows(RowsAsShown()); }));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Schließen"));
    SaveButton =
        buttons->addButton(QStringLiteral("Als &CSV speichern ..."), QDialogButtonBox::ActionRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(SaveButton, &QPushButton::clicked, this, Guarded([this] { SaveCsv(); }));
    resize(960, 680);
    PlaceWhenFirstShown(this);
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
    }
}

} // namespace gangflur
