// "Vergleich": every run of the lab on one board, as a sortable table and a bar chart of the
// cells entered and the way's length, which can be saved as CSV.
#pragma once

#include <vector>

#include <QDialog>

#include "core/LabSearch.h"

class QPushButton;
class QTableWidget;

namespace gangflur {

// Two bars a run: cells entered and the way's length, on one scale.
class TBarChart : public QWidget {
    Q_OBJECT
public:
    explicit TBarChart(QWidget* parent = nullptr);
    void SetRows(std::vector<TComparisonRow> rows);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<TComparisonRow> fRows;
};

class TLabComparison : public QDialog {
    Q_OBJECT
public:
    TLabComparison(std::vector<TComparisonRow> rows, QWidget* parent);

    // "Als CSV speichern": asks for a file and writes the rows there as the command line does.
    void SaveCsv();

    QTableWidget* Table = nullptr;
    TBarChart* Chart = nullptr;
    QPushButton* SaveButton = nullptr;

private:
    // The rows in the table's order, for the chart.
    std::vector<TComparisonRow> RowsAsShown() const;

    std::vector<TComparisonRow> fRows;
};

// The name of a run as table and chart show it: "dfs 1", "right-hand".
QString RunName(const TComparisonRow& row);

} // namespace gangflur
