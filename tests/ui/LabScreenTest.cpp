// The lab in front of a class, on the screens school projectors and monitors have (one of them
// per run, see CMakeLists.txt): every part of it on the screen and whole, no scroll bar, boards
// as large as the room allows, and a layout that holds while the teacher works it.
#include <climits>
#include <map>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

#include "core/Board.h"
#include "core/LabSearch.h"
#include "core/State.h"
#include "platform/BoardView.h"
#include "platform/Utf8.h"
#include "support/MainWindowSession.h"
#include "ui/LabBoard.h"
#include "ui/LabComparison.h"
#include "ui/LabLane.h"
#include "ui/LabWindow.h"
#include "ui/Unit1.h"

using namespace gangflur;

namespace {

// Lets the layouts do the work a change asked of them.
void Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// A part of the lab by its place among its parents' children: the same name for a part made
// anew in the same place (the legend's, at a new text size), whatever it shows.
QString KeyOf(const QWidget* widget, const QWidget* top) {
    QString key;
    for (const QWidget* w = widget; w != nullptr && w != top; w = w->parentWidget()) {
        int index = 0;
        if (const QObject* parent = w->parent()) {
            for (const QObject* sibling : parent->children()) {
                if (sibling == w) {
                    break;
                }
                index += sibling->metaObject() == w->metaObject() ? 1 : 0;
            }
        }
        key = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('#') +
              QString::number(index) + QLatin1Char('/') + key;
    }
    return key;
}

// Every part of the lab that is shown, by where it stands on the screen.
std::map<QString, QRect> Layout(const TLabWindow& lab) {
    Settle();
    std::map<QString, QRect> layout;
    for (const QWidget* widget : lab.findChildren<QWidget*>()) {
        if (widget->isVisibleTo(&lab)) {
            layout[KeyOf(widget, &lab)] = QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        }
    }
    return layout;
}

QString NameOf(const QWidget* widget) {
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        name += QStringLiteral(" \"") + label->text().left(30) + QStringLiteral("\"");
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        name += QStringLiteral(" \"") + button->text() + QStringLiteral("\"");
    }
    return name;
}

QString Rect(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// What moved from one layout to the other: each part elsewhere, and unless only moves count,
// each part shown in one and not the other.
enum class TShown { Counts, Aside };
QStringList Moved(const std::map<QString, QRect>& before, const std::map<QString, QRect>& after,
                  TShown shown = TShown::Counts) {
    QStringList moved;
    for (const auto& [widget, rect] : before) {
        const auto now = after.find(widget);
        if (now == after.end()) {
            if (shown == TShown::Counts) {
                moved << widget + QStringLiteral(" went");
            }
        } else if (now->second != rect) {
            moved << widget + QStringLiteral(" from ") + Rect(rect) + QStringLiteral(" to ") +
                         Rect(now->second);
        }
    }
    for (const auto& [widget, rect] : after) {
        if (before.find(widget) == before.end() && shown == TShown::Counts) {
            moved << widget + QStringLiteral(" came");
        }
    }
    return moved;
}

// What is wrong with the lab on this screen: a part outside the screen or outside what holds
// it, a text cut, a scroll bar. Empty when all is well.
QStringList Problems(const TLabWindow& lab) {
    Settle();
    QStringList problems;
    const QRect screen = lab.screen()->availableGeometry();
    if (!screen.contains(lab.frameGeometry())) {
        problems << QStringLiteral("the window %1,%2 %3x%4 leaves the screen")
                        .arg(lab.frameGeometry().x())
                        .arg(lab.frameGeometry().y())
                        .arg(lab.frameGeometry().width())
                        .arg(lab.frameGeometry().height());
    }
    for (const QWidget* widget : lab.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&lab) || widget->parentWidget() == nullptr) {
            continue;
        }
        const QString name = NameOf(widget);
        const QRect global(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        if (!screen.contains(global)) {
            problems << name + QStringLiteral(" leaves the screen");
        }
        const QWidget* parent = widget->parentWidget();
        if (parent->isWindow() || qobject_cast<const QAbstractScrollArea*>(parent) != nullptr ||
            qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) != nullptr) {
            // The scroll area's own parts.
        } else if (!parent->rect().contains(widget->geometry())) {
            problems << name + QStringLiteral(" is cut by what holds it");
        }
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            // A label with a buddy shows its "&" as the underline of the letter after it.
            QString text = label->text();
            if (label->buddy() != nullptr) {
                text.remove(QLatin1Char('&'));
            }
            if (!text.isEmpty() && label->pixmap().isNull()) {
                const QRect needed = label->fontMetrics().boundingRect(
                    QRect(0, 0, label->width(), 100000), label->wordWrap() ? Qt::TextWordWrap : 0,
                    text);
                if (needed.height() > label->height() || needed.width() > label->width()) {
                    problems << name + QStringLiteral(" cuts \"") + text.left(40) +
                                    QStringLiteral("\"");
                }
            }
        }
        if (const auto* bar = qobject_cast<const QScrollBar*>(widget)) {
            if (qobject_cast<const QAbstractScrollArea*>(bar->parentWidget()->parentWidget()) !=
                    nullptr &&
                bar->isVisible() && bar->maximum() > 0) {
                problems << QStringLiteral("a scroll bar shows");
            }
        }
    }
    return problems;
}

// Whether the start's and the target's arrows beside a board both stand whole in its room: the
// target's arrow, centred on the last row, is cut where it reaches the room's bottom edge with
// less of its ink than the start's arrow has.
bool ArrowsWhole(TLabBoardArea& room) {
    Settle();
    const QImage area = room.grab().toImage();
    const double scale = area.devicePixelRatio();
    const QRect board = room.View()->geometry();
    const QRgb ball = room.View()->Palette().ball.rgb();
    const QRgb background = area.pixel(0, 0);
    // Each arrow's columns, by its fill in the ball's colour, and the rows its ink reaches there,
    // edge included.
    struct TArrow {
        int left = INT_MAX;
        int right = -1;
        int top = INT_MAX;
        int bottom = -1;
    };
    TArrow start;
    TArrow target;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            if (area.pixel(x, y) == ball &&
                (x < board.left() * scale || x > (board.right() + 1) * scale)) {
                TArrow& arrow = x < board.left() * scale ? start : target;
                arrow.left = std::min(arrow.left, x);
                arrow.right = std::max(arrow.right, x);
            }
        }
    }
    for (TArrow* arrow : {&start, &target}) {
        for (int y = 0; y < area.height(); ++y) {
            for (int x = arrow->left; x <= arrow->right; ++x) {
                if (area.pixel(x, y) != background) {
                    arrow->top = std::min(arrow->top, y);
                    arrow->bottom = std::max(arrow->bottom, y);
                }
            }
        }
    }
    if (start.right < 0 || target.right < 0) {
        return false;
    }
    return !(target.bottom - target.top < start.bottom - start.top &&
             target.bottom >= area.height() - 1);
}

// The smallest cell size each screen's boards must get, for "Beispiel 40*60": alone, and two;
// the same at the lab's text size of 150 %, where the texts give way before the boards do, and a
// board alone at 175 % and 200 %, where a short screen puts the statistics beside it, one or two
// to a line.
struct TScreenCase {
    QString name;
    std::int32_t alone;
    std::int32_t two;
    std::int32_t aloneAt150 = 1;
    std::int32_t twoAt150 = 1;
    // Whether the boards have room enough at 150 % that the texts need not give way.
    bool roomAt150 = false;
    std::int32_t aloneAt175 = 1;
    std::int32_t aloneAt200 = 1;
};

TScreenCase ThisScreen() {
    const QString name = qEnvironmentVariable("GANGFLUR_LAB_SCREEN");
    const std::map<QString, TScreenCase> cases{
        {"1024x768", {"1024x768", 10, 5, 8, 2, false, 7, 3}},
        {"1280x720", {"1280x720", 12, 7, 9, 4, false, 7, 6}},
        {"1366x768", {"1366x768", 12, 7, 12, 6, false, 8, 8}},
        {"1920x1080", {"1920x1080", 18, 10, 20, 10, true, 20, 20}},
        {"1920x1080@150", {"1920x1080@150", 12, 7, 9, 4, false, 7, 6}},
    };
    const auto found = cases.find(name);
    return found != cases.end() ? found->second : TScreenCase{name, 1, 1};
}

} // namespace

// Fails the test with every item of the list told.
#define ExpectNone(list)                                                                           \
    do {                                                                                           \
        const QStringList found = (list);                                                          \
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n"))));                   \
    } while (false)

class LabScreenTest : public QObject {
    Q_OBJECT

    TLabWindow* OpenLab() {
        fForm->Beispiel21->trigger();
        fForm->Suchlabor1->trigger();
        TLabWindow* lab = fForm->LabWindow;
        if (lab != nullptr && !QTest::qWaitForWindowExposed(lab)) {
            return nullptr;
        }
        return lab;
    }

private slots:
    void init() {
        fForm = testing::OpenMainWindow();
        QVERIFY(fForm != nullptr);
    }
    void cleanup() { testing::CloseMainWindow(fForm); }

    // One board and two, at every pair of what the lanes can show: all on the screen and
    // whole, the boards at their sizes, and not a pixel moved by another choice.
    void everythingOnTheScreenForEveryPair() {
        const TScreenCase screen = ThisScreen();
        TLabWindow* lab = OpenLab();
        QVERIFY(lab != nullptr);
        ExpectNone(Problems(*lab));
        QVERIFY2(lab->Lane(0)->CellSize() >= screen.alone,
                 qPrintable(QString::number(lab->Lane(0)->CellSize())));
        lab->TwoBoards->setChecked(true);
        ExpectNone(Problems(*lab));
        QVERIFY2(lab->Lane(0)->CellSize() >= screen.two,
                 qPrintable(QString::number(lab->Lane(0)->CellSize())));
        QCOMPARE(lab->Lane(1)->CellSize(), lab->Lane(0)->CellSize());
        const auto first = Layout(*lab);
        for (int left = 0; left < lab->Lane(0)->AlgorithmBox->count(); ++left) {
            for (int right = 0; right < lab->Lane(1)->AlgorithmBox->count(); ++right) {
                if (lab->Lane(0)->AlgorithmBox->itemText(left).isEmpty() ||
                    lab->Lane(1)->AlgorithmBox->itemText(right).isEmpty()) {
                    continue; // the separator
                }
                for (auto [lane, index] : {std::pair{lab->Lane(0), left}, {lab->Lane(1), right}}) {
                    lane->AlgorithmBox->setCurrentIndex(index);
                    emit lane->AlgorithmBox->activated(index);
                }
                ExpectNone(Problems(*lab));
                // A growing maze has no list: its room stays empty, and nothing else moves.
                ExpectNone(Moved(first, Layout(*lab), TShown::Aside));
            }
        }
    }

    // Two boards on and off, "Vorhersage" on and off, play and pause, a larger text and back:
    // the layout afterwards is the one before.
    void theLayoutHolds() {
        TLabWindow* lab = OpenLab();
        QVERIFY(lab != nullptr);
        for (const bool two : {false, true}) {
            lab->TwoBoards->setChecked(two);
            const auto before = Layout(*lab);
            lab->TwoBoards->setChecked(!two);
            lab->TwoBoards->setChecked(two);
            ExpectNone(Moved(before, Layout(*lab)));
            lab->Prediction->setChecked(true);
            auto predicting = Layout(*lab);
            predicting.erase(KeyOf(lab->PredictionLine, lab));
            ExpectNone(Moved(before, predicting));
            lab->Prediction->setChecked(false);
            lab->PlayButton->click();
            ExpectNone(Moved(before, Layout(*lab)));
            lab->PlayButton->click();
            ExpectNone(Moved(before, Layout(*lab)));
            lab->SetTextSize(150);
            lab->SetTextSize(100);
            ExpectNone(Moved(before, Layout(*lab)));
            // Another board of the same size: the boards change, nothing else moves.
            fForm->Beispiel21->trigger();
            lab->TakeBoardButton->click();
            ExpectNone(Moved(before, Layout(*lab)));
            // The same with terrain on it, whose way has a cost of its own.
            fForm->LayTerrainOnBoard(5);
            lab->TakeBoardButton->click();
            ExpectNone(Moved(before, Layout(*lab)));
            // Another algorithm, and back.
            QComboBox* algorithm = lab->Lane(0)->AlgorithmBox;
            const int first = algorithm->currentIndex();
            for (int other = 0; other < algorithm->count(); ++other) {
                algorithm->setCurrentIndex(other);
                ExpectNone(Moved(before, Layout(*lab)));
            }
            algorithm->setCurrentIndex(first);
            fForm->Beispiel21->trigger();
            lab->TakeBoardButton->click();
            ExpectNone(Moved(before, Layout(*lab)));
        }
    }

    // A larger text up to 150 % keeps everything on the screen and whole; beyond it the boards
    // shrink, and the lab scrolls rather than cut a text. The statistics and the narration give
    // way first, though never below their size at 100 %: a board of 2 pixels a cell under
    // statistics twice its height helps no class.
    void largerTextStaysWhole() {
        const TScreenCase screen = ThisScreen();
        TLabWindow* lab = OpenLab();
        QVERIFY(lab != nullptr);
        for (const bool two : {false, true}) {
            lab->TwoBoards->setChecked(two);
            Settle();
            const std::int32_t normal = lab->Lane(0)->CellSize();
            QVERIFY(ArrowsWhole(*lab->Lane(0)->Area()));
            const QList<QLabel*> texts{lab->Lane(0)->Statistics, lab->Lane(0)->StepLine};
            QList<int> normalSizes;
            for (const QLabel* text : texts) {
                normalSizes << text->fontInfo().pixelSize();
            }
            lab->SetTextSize(150);
            Settle();
            if (screen.name != QLatin1String("1024x768")) { // asked for from 1280 x 720 on
                ExpectNone(Problems(*lab));
            }
            QVERIFY(lab->Lane(0)->CellSize() <= normal);
            QVERIFY(ArrowsWhole(*lab->Lane(0)->Area()));
            QVERIFY2(lab->Lane(0)->CellSize() >= (two ? screen.twoAt150 : screen.aloneAt150),
                     qPrintable(QString::number(lab->Lane(0)->CellSize())));
            for (qsizetype i = 0; i < texts.size(); ++i) {
                QVERIFY(texts[i]->fontInfo().pixelSize() >= normalSizes[i]);
                if (screen.roomAt150) {
                    QVERIFY(texts[i]->fontInfo().pixelSize() > normalSizes[i]);
                }
            }
            for (const auto& [size, least] :
                 {std::pair{175, screen.aloneAt175}, std::pair{200, screen.aloneAt200}}) {
                if (two) {
                    break;
                }
                lab->SetTextSize(size);
                Settle();
                QVERIFY2(lab->Lane(0)->CellSize() >= least,
                         qPrintable(QString::number(lab->Lane(0)->CellSize())));
                QVERIFY(ArrowsWhole(*lab->Lane(0)->Area()));
                for (qsizetype i = 0; i < texts.size(); ++i) {
                    QVERIFY(texts[i]->fontInfo().pixelSize() >= normalSizes[i]);
                }
            }
            lab->SetTextSize(100);
            Settle();
            QCOMPARE(lab->Lane(0)->CellSize(), normal);
        }
    }

    // Whatever room a board gets, its two arrows stand whole in it: the target's, centred on the
    // last row, reaches below small cells, and the board leaves room for it (down to cells of a
    // pixel, which are the least, whether the room holds them or not).
    void theArrowsStandWholeInEveryRoom() {
        TBoard board(40, 60);
        for (const double textSize : {0.9, 2.0}) {
            QFont font = QApplication::font();
            font.setPointSizeF(font.pointSizeF() * textSize);
            for (const std::int32_t rows : {7, 41}) {
                TLabBoardArea area(nullptr);
                area.View()->SetBoard(&board);
                area.SetRulerFont(font);
                area.SetBoardSize(rows, 61);
                area.show();
                for (int height = 40; height <= 400; ++height) {
                    area.resize(1000, height);
                    Settle();
                    if (area.CellSize() == 1) {
                        continue; // the least there is, whether or not it fits
                    }
                    QVERIFY2(ArrowsWhole(area),
                             qPrintable(QStringLiteral("%1 rows at %2 px, cells of %3 px")
                                            .arg(rows)
                                            .arg(height)
                                            .arg(area.CellSize())));
                }
            }
        }
    }

    // The comparison names its board and shows every run, beside its chart.
    void theComparisonShowsEveryRun() {
        TLabWindow* lab = OpenLab();
        QVERIFY(lab != nullptr);
        lab->CompareButton->click();
        TLabComparison* comparison = lab->Comparison();
        QVERIFY(comparison != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(comparison));
        Settle();
        QVERIFY2(comparison->screen()->availableGeometry().contains(comparison->frameGeometry()),
                 qPrintable(Rect(comparison->frameGeometry()) + " min " +
                            QString::number(comparison->minimumSizeHint().width()) + " table " +
                            QString::number(comparison->Table->minimumWidth())));
        // Every run can be brought into view, under the header, which stays.
        QCOMPARE(comparison->Table->rowCount(), 50);
        QTableWidget* table = comparison->Table;
        QVERIFY(table->viewport()->height() >= 12 * table->rowHeight(0));
        table->scrollToBottom();
        Settle();
        QVERIFY(table->rowViewportPosition(49) >= 0);
        QVERIFY(table->rowViewportPosition(49) + table->rowHeight(49) <=
                table->viewport()->height());
        QVERIFY(table->horizontalHeader()->isVisible());
        QCOMPARE(table->horizontalHeader()->y(), table->frameWidth());
        QVERIFY(comparison->BoardLine->text().endsWith(QStringLiteral("41 × 61 Felder")));
        // Every column in view: on a screen too narrow for the table beside the chart, the
        // chart stands under it.
        QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
        QVERIFY(comparison->Chart->width() >= 200);
        // The legend, with the way's cost too, whole in the chart and its entries apart.
        const auto legend = TBarChart::Legend(comparison->Chart->width(), 40, true,
                                              QFontMetrics(comparison->Chart->font()));
        QCOMPARE(legend.size(), std::size_t{3});
        for (std::size_t i = 0; i < legend.size(); ++i) {
            QVERIFY2(legend[i].name.right() < comparison->Chart->width() - 6,
                     qPrintable(legend[i].text));
            for (std::size_t k = i + 1; k < legend.size(); ++k) {
                QVERIFY(!legend[i]
                             .name.united(legend[i].swatch)
                             .intersects(legend[k].name.united(legend[k].swatch)));
            }
        }
        // The chart's names and orders, at its width, stand apart, and every algorithm is named.
        const std::vector<TComparisonRow> rows = CompareSearches(TBoard::FromGrid());
        const QFontMetrics metrics(comparison->Chart->font());
        const double left = 40;
        const auto labels = TBarChart::Labels(
            rows, left, (comparison->Chart->width() - left - 6) / static_cast<double>(rows.size()),
            metrics);
        QString named;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            named += labels[i].text + QLatin1Char('|');
            for (std::size_t k = i + 1; k < labels.size(); ++k) {
                QVERIFY2(!labels[i].rect.intersects(labels[k].rect),
                         qPrintable(labels[i].text + QStringLiteral(" over ") + labels[k].text));
            }
        }
        for (const TLabAlgorithm algorithm : AllLabAlgorithms) {
            QVERIFY2(named.contains(FromUtf8(AlgorithmName(algorithm))), qPrintable(named));
        }
        comparison->close();
    }

    // The board grows with the window, and the text size is read from the desktop's font.
    void theBoardFillsTheRoom() {
        TLabWindow* lab = OpenLab();
        QVERIFY(lab != nullptr);
        const std::int32_t full = lab->Lane(0)->CellSize();
        lab->resize(lab->width() / 2, lab->height() / 2);
        QTRY_VERIFY(lab->Lane(0)->CellSize() < full);
        lab->resize(lab->width() * 2, lab->height() * 2);
        QTRY_COMPARE(lab->Lane(0)->CellSize(), full);
        const QFont desktop = QApplication::font();
        QVERIFY(lab->Lane(0)->StepLine->font().pointSizeF() >= 1.5 * desktop.pointSizeF() - 0.01);
        QVERIFY(lab->Lane(0)->ListCells->font().pointSizeF() >= 1.5 * desktop.pointSizeF() - 0.01);
        QVERIFY(lab->PredictionLine->font().pointSizeF() >= 1.5 * desktop.pointSizeF() - 0.01);
        QVERIFY(lab->Lane(0)->Statistics->font().pointSizeF() >= 2 * desktop.pointSizeF() - 0.01);
    }

private:
    std::unique_ptr<TForm1> fForm;
};

QTEST_MAIN(LabScreenTest)
#include "LabScreenTest.moc"
