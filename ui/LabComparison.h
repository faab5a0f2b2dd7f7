// "Vergleich": every run of the lab on one board, as a sortable table and a bar chart of the
// cells entered and the way's length, which can be saved as CSV.
#pragma once

#include <vector>

#include <QDialog>

#include "core/LabSearch.h"

class QLabel;
class QPushButton;
class QSplitter;
class QTableWidget;

namespace gangflur {

// Two bars a run, cells entered and the way's length, and a third for the way's cost where the
// board has costs: on one scale with its values at the left, a legend above, and each run's
// German name under its bars.
class TBarChart : public QWidget {
    Q_OBJECT
public:
    explicit TBarChart(QWidget* parent = nullptr);
    void SetRows(std::vector<TComparisonRow> rows);
    QSize sizeHint() const override;

    // A text under the bars: each algorithm's name upright under its runs (the names of
    // neighbours too narrow for a line of their own joined by " / "), and each run's order as
    // a digit under its bars where the bars are wide enough. The rectangle is what the text
    // covers, from the bars' foot down, for runs `slot` pixels apart from `left` on.
    struct TLabel {
        QString text;
        QRectF rect;
        bool upright;
    };
    static std::vector<TLabel> Labels(const std::vector<TComparisonRow>& rows, double left,
                                      double slot, const QFontMetrics& metrics);

    // A legend's entry: its swatch and its name, in rows from `left` on, as many to a row as a
    // chart `width` pixels wide holds (one at the least); the bars begin under the last row.
    struct TLegendEntry {
        QString text;
        QRect swatch;
        QRect name;
    };
    static std::vector<TLegendEntry> Legend(int width, int left, bool costs,
                                            const QFontMetrics& metrics);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<TComparisonRow> fRows;
};

// A window beside the lab: the table of every run on the board the lab had, named above it, and
// its chart. When the lab takes another board, "Neu berechnen" compares the runs on that one.
class TLabComparison : public QDialog {
    Q_OBJECT
public:
    explicit TLabComparison(QWidget* parent);
    TLabComparison(std::vector<TComparisonRow> rows, QWidget* parent);

    // The runs on the board of this name ("Irrgarten Prim, Startwert 7 · 21 × 31 Felder").
    void SetRows(std::vector<TComparisonRow> rows, const QString& boardName);
    // The lab's board is no longer the one compared: "Neu berechnen" is offered.
    void BoardChanged();

    // "Als CSV speichern": asks for a file and writes the rows there as the command line does.
    void SaveCsv();

    QLabel* BoardLine = nullptr;
    QTableWidget* Table = nullptr;
    TBarChart* Chart = nullptr;
    QPushButton* RecomputeButton = nullptr;
    QPushButton* SaveButton = nullptr;

signals:
    // "Neu berechnen" was pressed.
    void RecomputeAsked();

private:
    // The rows in the table's order, for the chart.
    std::vector<TComparisonRow> RowsAsShown() const;

    std::vector<TComparisonRow> fRows;
    QSplitter* fSplitter = nullptr; // the table and the chart, side by side or one above the other
};

// The name of a run as table and chart show it: "Tiefensuche 1", "Rechte Hand".
QString RunName(const TComparisonRow& row);

} // namespace gangflur
