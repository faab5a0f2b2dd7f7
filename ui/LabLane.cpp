// One board of the search lab with its search, its list, its statistics and its narration.
#include "ui/LabLane.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QResizeEvent>

#include "core/Search.h"
#include "platform/Guard.h"
#include "platform/Utf8.h"

namespace gangflur {

namespace {

// Generators' items in the algorithm box carry this code and more, the searches their index.
constexpr int GeneratorCode = 100;

constexpr int Margin = 2;
constexpr int Gap = 6;

QString ListName(TListKind list) {
    switch (list) {
    case TListKind::Stack:
        return QStringLiteral("Stapel");
    case TListKind::Queue:
        return QStringLiteral("Schlange");
    case TListKind::Open:
        return QStringLiteral("Offene Liste");
    case TListKind::Way:
        return QStringLiteral("Weg");
    case TListKind::TwoQueues:
        return QStringLiteral("Schlangen");
    }
    return {};
}

// What the algorithm box shows: the name, short where the full one would widen every lane; the
// full name stands in the tooltip, the caption and the narration.
QString BoxName(TLabAlgorithm algorithm) {
    return algorithm == TLabAlgorithm::Bidirectional ? QStringLiteral("Von beiden Seiten")
                                                     : FromUtf8(AlgorithmName(algorithm));
}

// What an entry of an open list shows beside its cell: its g, the greedy search's its h.
QString EntryValueText(const TTrace& trace, std::int32_t value) {
    return (trace.keyKind == TOpenKeys::Greedy ? QStringLiteral("h = ") : QStringLiteral("g = ")) +
           QString::number(value);
}

// A generator as the box names it: "Irrgarten: Prim", the name in brackets where it has one
// ("Irrgarten: Backtracker").
QString GeneratorShortName(TMazeGenerator generator) {
    const QString name = FromUtf8(GeneratorName(generator));
    const qsizetype open = name.indexOf(QLatin1Char('('));
    const QString shown = open < 0 ? name : name.mid(open + 1).chopped(1);
    return QStringLiteral("Irrgarten: ") + shown;
}

// "rechts, unten, links, oben" as arrows.
QString OrderArrows(std::int32_t order) {
    QString arrows;
    for (const QString& direction :
         FromUtf8(SearchOrderDirections(order)).split(QStringLiteral(", "))) {
        arrows += direction == QLatin1String("rechts")  ? QStringLiteral("→")
                  : direction == QLatin1String("unten") ? QStringLiteral("↓")
                  : direction == QLatin1String("links") ? QStringLiteral("←")
                                                        : QStringLiteral("↑");
    }
    return arrows;
}

// The widest each statistic can be, and the longest narration, for the room they are given: the
// room never changes with what they say. The way's cost comes last, told on boards with costs.
constexpr std::array<const char*, 6> WidestStatistics{
    "Ziel erreicht: noch nicht", "Felder betreten: 251001", "Weglänge: 251001",
    "Schritte: 1004004",         "Größte Liste: 251001",    "Kosten des Weges: 2259009"};
// Between two statistics on one line.
const QString StatisticsSeparator = QStringLiteral("   ");

// The widest of the first `count` statistics in this font, all of them unless told.
int WidestStatistic(const QFontMetrics& metrics, std::size_t count = WidestStatistics.size()) {
    int widest = 0;
    for (std::size_t i = 0; i < count; ++i) {
        widest =
            std::max(widest, metrics.horizontalAdvance(QString::fromUtf8(WidestStatistics[i])));
    }
    return widest;
}

constexpr const char* LongestNarration =
    "Schritt 1004004: zurück auf Feld (500, 500), 251001 Felder aufgegeben, als Nächstes oben. "
    "Der Weg wiederholt sich: Ziel nicht erreicht.";

// The font a share `t` of the way from one size to the other, bold as the first.
QFont Between(const QFont& from, const QFont& to, double t) {
    QFont font = from;
    if (from.pointSizeF() > 0 && to.pointSizeF() > 0) {
        font.setPointSizeF(std::lerp(from.pointSizeF(), to.pointSizeF(), t));
    } else if (from.pixelSize() > 0 && to.pixelSize() > 0) {
        font.setPixelSize(static_cast<int>(std::lerp(from.pixelSize(), to.pixelSize(), t) + 0.5));
    }
    return font;
}

} // namespace

QFont ScaledFont(const QFont& base, double factor, bool bold) {
    QFont font = base;
    if (base.pointSizeF() > 0) {
        font.setPointSizeF(base.pointSizeF() * factor);
    } else {
        font.setPixelSize(std::max(1, static_cast<int>(base.pixelSize() * factor + 0.5)));
    }
    font.setBold(bold);
    return font;
}

QString LabCellText(const TCell& cell) {
    return QStringLiteral("(%1,\u00A0%2)").arg(cell.first).arg(cell.second);
}

QString WithCellNamesWhole(const QString& text) {
    static const QRegularExpression cell(QStringLiteral("\\((\\d+), (\\d+)\\)"));
    QString whole = text;
    whole.replace(cell, QStringLiteral("(\\1,\u00A0\\2)"));
    return whole;
}

TLabLane::TLabLane(QWidget* parent) : QWidget(parent), fPlayer(nullptr) {
    AlgorithmBox = new QComboBox(this);
    for (std::size_t i = 0; i < AllLabAlgorithms.size(); ++i) {
        const TLabAlgorithm algorithm = AllLabAlgorithms[i];
        AlgorithmBox->addItem(BoxName(algorithm), static_cast<int>(i));
        AlgorithmBox->setItemData(AlgorithmBox->count() - 1,
                                  QStringLiteral("%1 (%2)").arg(FromUtf8(AlgorithmName(algorithm)),
                                                                FromUtf8(AlgorithmId(algorithm))),
                                  Qt::ToolTipRole);
    }
    // After the searches, how each generator grows its maze on the board's size.
    AlgorithmBox->insertSeparator(AlgorithmBox->count());
    for (std::size_t i = 0; i < AllGenerators.size(); ++i) {
        AlgorithmBox->addItem(GeneratorShortName(AllGenerators[i]),
                              static_cast<int>(GeneratorCode + i));
        AlgorithmBox->setItemData(AlgorithmBox->count() - 1,
                                  QStringLiteral("Irrgarten wächst: ") +
                                      FromUtf8(GeneratorName(AllGenerators[i])),
                                  Qt::ToolTipRole);
    }
    AlgorithmBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    OrderBox = new QComboBox(this);
    for (std::int32_t order = 1; order <= 8; ++order) {
        OrderBox->addItem(QStringLiteral("Reihenfolge %1  %2").arg(order).arg(OrderArrows(order)));
        OrderBox->setItemData(OrderBox->count() - 1,
                              QStringLiteral("Reihenfolge %1: %2")
                                  .arg(order)
                                  .arg(FromUtf8(SearchOrderDirections(order))),
                              Qt::ToolTipRole);
    }
    OrderBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    fArea = new TLabBoardArea(this);
    HoverLine = new QLabel(this);
    ListTitle = new QLabel(this);
    ListCells = new QListWidget(this);
    ListCells->setFocusPolicy(Qt::NoFocus);
    ListCells->setMouseTracking(true);
    ListCells->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListCells->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Statistics = new QLabel(this);
    Statistics->setWordWrap(true);
    Statistics->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    StepLine = new QLabel(this);
    StepLine->setWordWrap(true);
    StepLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    fPlayer.SetCanvas(View());
    // A board takes the focus, from a click or by Tab: there the lab's keys work.
    View()->setFocusPolicy(Qt::StrongFocus);
    connect(AlgorithmBox, &QComboBox::activated, this, Guarded([this] {
                // A maze chosen anew grows from a new seed.
                fSeed = PerfectMazeSeedFromClock();
                OrderBox->setEnabled(!Generator() && HasOrder(Algorithm()));
                emit SearchChosen();
            }));
    connect(OrderBox, &QComboBox::activated, this, Guarded([this] { emit SearchChosen(); }));
    connect(View(), &TBoardView::CellHovered, this, [this](std::int32_t row, std::int32_t col) {
        RunGuarded([&] { HoverLine->setText(QStringLiteral("Feld ") + LabCellText({row, col})); });
    });
    connect(View(), &TBoardView::HoverLeft, this, Guarded([this] { HoverLine->clear(); }));
    // A list entry under the mouse, or chosen, shows its cell on the board.
    connect(ListCells, &QListWidget::itemEntered, this, [this](QListWidgetItem* item) {
        RunGuarded([&] {
            const QPoint cell = item->data(Qt::UserRole).toPoint();
            if (!item->data(Qt::UserRole).isNull()) {
                View()->SetHighlightedCell(TCell{cell.y(), cell.x()});
            }
        });
    });
    connect(ListCells, &QListWidget::currentRowChanged, this, Guarded([this] { ShowHighlight(); }));
    ListCells->viewport()->installEventFilter(this);
    SetTextScale(1);
}

QString TLabLane::RunName() const {
    if (const std::optional<TMazeGenerator> generator = Generator()) {
        return FromUtf8(PerfectMazeCaption(*generator, fSeed));
    }
    return FromUtf8(AlgorithmName(Algorithm())) +
           (HasOrder(Algorithm()) ? QStringLiteral(", Reihenfolge %1").arg(Order()) : QString());
}

void TLabLane::SetTextScale(double scale) {
    fTextScale = scale;
    const QFont base = QApplication::font();
    const QFont controls = ScaledFont(base, scale);
    const QFont reading = ScaledFont(base, scale * ReadingScale);
    for (QWidget* widget : std::initializer_list<QWidget*>{AlgorithmBox, OrderBox}) {
        widget->setFont(controls);
    }
    for (QWidget* widget :
         std::initializer_list<QWidget*>{HoverLine, ListTitle, ListCells, StepLine}) {
        widget->setFont(reading);
    }
    // Twice the desktop's font at 100 %, the statistics grow more slowly above it: already the
    // largest text, they would take the board's room first.
    fStatisticsFont =
        ScaledFont(base, StatisticsScale * (scale > 1 ? std::sqrt(scale) : scale), true);
    fNarrationFont = reading;
    // Where a lane is short, these two give way to the board, though never below their size at
    // 100 %. So on a short screen they may stay as they were, or even shrink a little, when the
    // text grows from 150 % on, while the controls and the list grow. Up to 100 % the statistics
    // give way as far as the narration's size: two boards on a screen of 768 lines, or in a
    // browser, whose text is larger, otherwise had cells of 4 pixels under six lines of them.
    fLeastStatisticsFont = scale > 1 ? ScaledFont(base, StatisticsScale, true)
                                     : ScaledFont(base, scale * ReadingScale, true);
    fLeastNarrationFont = scale > 1 ? ScaledFont(base, ReadingScale) : fNarrationFont;
    fMeasured.clear();
    Statistics->setFont(fStatisticsFont);
    fArea->SetRulerFont(ScaledFont(base, scale * 0.9));
    updateGeometry();
    Arrange();
}

int TLabLane::ListWidth() const {
    const QFontMetrics metrics(ListCells->font());
    int widest = 0;
    // The widest entry, a cell far down the board; an open list's entry has its g or h on a
    // second line.
    for (const QString& text : {QStringLiteral("→ (500, 500)"), QStringLiteral("Offene Liste"),
                                QStringLiteral("251001 Felder")}) {
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    return widest + 2 * ListCells->frameWidth() + 12;
}

int TLabLane::StatisticsColumns(int width, const QFont& font) {
    const QFontMetrics metrics(font);
    const int gap = metrics.horizontalAdvance(StatisticsSeparator);
    const int columns = (width + gap) / (WidestStatistic(metrics) + gap);
    return std::clamp(columns, 1, static_cast<int>(WidestStatistics.size()));
}

int TLabLane::StatisticsHeight(int width, const QFont& font) {
    // The widest statistics in the lines they take at this width, wrapped where even one is
    // wider than the room (a large text size).
    const int columns = StatisticsColumns(width, font);
    QStringList lines;
    for (std::size_t i = 0; i < WidestStatistics.size(); i += static_cast<std::size_t>(columns)) {
        QStringList line;
        for (std::size_t k = i; k < std::min(WidestStatistics.size(), i + columns); ++k) {
            line << QString::fromUtf8(WidestStatistics[k]);
        }
        lines << line.join(StatisticsSeparator);
    }
    return QFontMetrics(font)
               .boundingRect(QRect(0, 0, std::max(width, 1), 100000), Qt::TextWordWrap,
                             lines.join(QLatin1Char('\n')))
               .height() +
           2;
}

int TLabLane::NarrationHeight(int width, const QFont& font) {
    const QFontMetrics metrics(font);
    return metrics
               .boundingRect(QRect(0, 0, std::max(width, 1), 100000), Qt::TextWordWrap,
                             WithCellNamesWhole(QString::fromUtf8(LongestNarration)))
               .height() +
           2;
}

int TLabLane::MeasuredHeight(bool narration, int width, const QFont& font) const {
    for (const TMeasured& measured : fMeasured) {
        if (measured.narration == narration && measured.width == width && measured.font == font) {
            return measured.height;
        }
    }
    // A window resized by hand meets many widths; what it met long ago goes.
    constexpr std::size_t Kept = 64;
    if (fMeasured.size() >= Kept) {
        fMeasured.clear();
    }
    const int height = narration ? NarrationHeight(width, font) : StatisticsHeight(width, font);
    fMeasured.push_back({narration, width, font, height});
    return height;
}

int TLabLane::LastTextStep() const {
    return fStatisticsFont == fLeastStatisticsFont && fNarrationFont == fLeastNarrationFont
               ? 0
               : TextSteps;
}

TLabLane::TTexts TLabLane::TextsAt(int step) const {
    const double t = static_cast<double>(step) / TextSteps;
    TTexts texts;
    texts.statistics = Between(fStatisticsFont, fLeastStatisticsFont, t);
    texts.narration = Between(fNarrationFont, fLeastNarrationFont, t);
    return texts;
}

TLabLane::TTexts TLabLane::TextsBelow(int width, int room) const {
    // The first step that leaves the board half of the room, else the last: on a projector's
    // short screen at a large text size the board stays large enough to follow, where the
    // statistics alone took twice its height.
    TTexts texts;
    for (int step = 0; step <= LastTextStep(); ++step) {
        texts = TextsAt(step);
        texts.statisticsHeight = MeasuredHeight(false, width, texts.statistics);
        texts.narrationHeight = MeasuredHeight(true, width, texts.narration);
        const int board = room - texts.statisticsHeight - texts.narrationHeight - 2 * Gap;
        if (2 * board >= room) {
            break;
        }
    }
    return texts;
}

int TLabLane::StatisticsColumnWidth(const QFont& font) {
    // As wide as the statistics but the way's cost, which wraps at its largest rather than
    // narrow every board for a sum few ways ever reach.
    return WidestStatistic(QFontMetrics(font), WidestStatistics.size() - 1) + 4;
}

double TLabLane::RoomForABoard(QSize area) {
    // Measured for a board half as wide again as it is high, as the default board and most
    // mazes are, so that the choice depends on the lane alone.
    return std::min(area.width() / 3.0, area.height() / 2.0);
}

int TLabLane::StatisticsTwoColumnsWidth(const QFont& font) {
    // Two of the widest side by side, as StatisticsColumns sets them.
    const QFontMetrics metrics(font);
    return 2 * WidestStatistic(metrics) + metrics.horizontalAdvance(StatisticsSeparator) + 4;
}

std::optional<TLabLane::TStatisticsBeside> TLabLane::StatisticsBesideBoard(int width, int room,
                                                                           int listLeast) const {
    // In one column or, where the lane is short, two: for each, the first step of the texts that
    // leaves the board half of the room, else the last that fits at all, as for the texts
    // below; of the two, the one with the larger board.
    std::optional<TStatisticsBeside> best;
    for (const bool two : {false, true}) {
        std::optional<TStatisticsBeside> found;
        for (int step = 0; step <= LastTextStep(); ++step) {
            TTexts texts = TextsAt(step);
            const int side = std::max(ListWidth(), two ? StatisticsTwoColumnsWidth(texts.statistics)
                                                       : StatisticsColumnWidth(texts.statistics));
            texts.statisticsHeight = MeasuredHeight(false, side, texts.statistics);
            texts.narrationHeight = MeasuredHeight(true, width, texts.narration);
            const int middle = room - texts.narrationHeight - Gap;
            if (3 * side > 2 * width || listLeast + Gap + texts.statisticsHeight > middle) {
                continue;
            }
            found = TStatisticsBeside{texts, side, QSize(width - side - Gap, middle)};
            if (2 * middle >= room) {
                break;
            }
        }
        if (found && (!best || RoomForABoard(found->area) > RoomForABoard(best->area))) {
            best = found;
        }
    }
    return best;
}

int TLabLane::ListRowsShown() const {
    const QFontMetrics metrics(ListCells->font());
    const int row = std::max(1, metrics.height() + 2);
    return std::max(1, (ListCells->height() - 2 * ListCells->frameWidth() - 4) / row);
}

bool TLabLane::eventFilter(QObject* watched, QEvent* event) {
    // The mouse leaving the list: the board points out the chosen entry again, if any.
    if (watched == ListCells->viewport() && event->type() == QEvent::Leave) {
        RunGuarded([this] { ShowHighlight(); });
    }
    return QWidget::eventFilter(watched, event);
}

int TLabLane::BoxesHeightBelow(int width) const {
    const int boxHeight =
        std::max(AlgorithmBox->sizeHint().height(), OrderBox->sizeHint().height());
    if (AlgorithmBox->sizeHint().width() + OrderBox->sizeHint().width() + Gap <= width) {
        return boxHeight + Gap;
    }
    return 2 * boxHeight + Gap + QFontMetrics(HoverLine->font()).lineSpacing() + 2 + Gap / 2;
}

QSize TLabLane::minimumSizeHint() const {
    return QSize(ListWidth() + 60 + 2 * Margin, 100);
}

int TLabLane::heightForWidth(int laneWidth) const {
    const int width = std::max(laneWidth, ListWidth() + 60) - 2 * Margin;
    const int titleHeight = 2 * QFontMetrics(ListTitle->font()).lineSpacing() + 2;
    const int readingLine = QFontMetrics(HoverLine->font()).lineSpacing() + 2;
    const int middle = std::max(titleHeight + readingLine, 40);
    return BoxesHeightBelow(width) + middle + MeasuredHeight(false, width, fLeastStatisticsFont) +
           MeasuredHeight(true, width, fLeastNarrationFont) + 2 * Gap + 2 * Margin;
}

void TLabLane::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Arrange();
}

void TLabLane::Arrange() {
    const int width = this->width() - 2 * Margin;
    const int height = this->height() - 2 * Margin;
    if (width <= 0 || height <= 0) {
        return;
    }
    const int boxHeight =
        std::max(AlgorithmBox->sizeHint().height(), OrderBox->sizeHint().height());
    const int algorithmWidth = AlgorithmBox->sizeHint().width();
    const int orderWidth = OrderBox->sizeHint().width();
    const int readingLine = QFontMetrics(HoverLine->font()).lineSpacing() + 2;
    const int listWidth = ListWidth();
    const int titleHeight = 2 * QFontMetrics(ListTitle->font()).lineSpacing() + 2;
    // Wide lanes have their texts in a column beside the board; narrow ones below it. Which it
    // is depends on the lane and the text size alone, not on the board or the search it shows.
    // The column beside the board must hold all of its texts and a line of the list, at the
    // largest of the texts' sizes that lets it.
    TTexts texts;
    int side = 0;
    fBeside = false;
    for (int step = 0; step <= LastTextStep() && !fBeside && width >= height * 5 / 4; ++step) {
        texts = TextsAt(step);
        side = std::max(
            {algorithmWidth, orderWidth, listWidth, StatisticsColumnWidth(texts.statistics)});
        texts.statisticsHeight = MeasuredHeight(false, side, texts.statistics);
        texts.narrationHeight = MeasuredHeight(true, side, texts.narration);
        const int sideHeight = 2 * boxHeight + Gap + readingLine + titleHeight + readingLine +
                               texts.statisticsHeight + texts.narrationHeight + 2 * Gap;
        fBeside = side <= width / 2 && sideHeight <= height;
    }
    // A font set anew only where it changes: each change lays the label out again.
    const auto use = [](QLabel* label, const QFont& font) {
        if (label->font() != font) {
            label->setFont(font);
        }
    };
    if (fBeside) {
        use(Statistics, texts.statistics);
        use(StepLine, texts.narration);
        const int x = Margin + width - side;
        int y = Margin;
        // A box is as wide as its widest choice: it sets that size itself when its choices
        // change, so that any other would not hold.
        AlgorithmBox->setGeometry(x, y, algorithmWidth, boxHeight);
        y += boxHeight + Gap / 2;
        OrderBox->setGeometry(x, y, orderWidth, boxHeight);
        y += boxHeight + Gap / 2;
        HoverLine->setGeometry(x, y, side, readingLine);
        y += readingLine;
        const int statisticsHeight = texts.statisticsHeight;
        const int narrationHeight = texts.narrationHeight;
        const int listHeight =
            std::max(readingLine, Margin + height - y - titleHeight - statisticsHeight -
                                      narrationHeight - 2 * Gap);
        ListTitle->setGeometry(x, y, side, titleHeight);
        y += titleHeight;
        ListCells->setGeometry(x, y, listWidth, listHeight);
        y += listHeight + Gap;
        Statistics->setGeometry(x, y, side, statisticsHeight);
        y += statisticsHeight + Gap;
        StepLine->setGeometry(x, y, side, narrationHeight);
        fArea->setGeometry(Margin, Margin, width - side - Gap, height);
    } else {
        int y = Margin;
        // The boxes side by side where they fit, else one above the other.
        const int boxesWidth = algorithmWidth + orderWidth + Gap;
        if (boxesWidth <= width) {
            AlgorithmBox->setGeometry(Margin, y, algorithmWidth, boxHeight);
            OrderBox->setGeometry(Margin + algorithmWidth + Gap, y, orderWidth, boxHeight);
            const int hoverX = Margin + boxesWidth + Gap;
            HoverLine->setGeometry(hoverX, y, std::max(0, Margin + width - hoverX), boxHeight);
            y += boxHeight + Gap;
        } else {
            AlgorithmBox->setGeometry(Margin, y, algorithmWidth, boxHeight);
            y += boxHeight + Gap / 2;
            OrderBox->setGeometry(Margin, y, orderWidth, boxHeight);
            y += boxHeight + Gap / 2;
            HoverLine->setGeometry(Margin, y, width, readingLine);
            y += readingLine + Gap / 2;
        }
        const int bottom = Margin + height;
        texts = TextsBelow(width, bottom - y);
        const int shownListWidth = std::min(listWidth, width / 2);
        const QSize areaBelow(width - shownListWidth - Gap, bottom - texts.narrationHeight -
                                                                texts.statisticsHeight - 2 * Gap -
                                                                y);
        const std::optional<TStatisticsBeside> beside =
            StatisticsBesideBoard(width, bottom - y, titleHeight + readingLine);
        if (beside && RoomForABoard(beside->area) > RoomForABoard(areaBelow)) {
            // The statistics under the list beside the board, the narration alone below.
            const TTexts& shown = beside->texts;
            use(Statistics, shown.statistics);
            use(StepLine, shown.narration);
            StepLine->setGeometry(Margin, bottom - shown.narrationHeight, width,
                                  shown.narrationHeight);
            const int middle = beside->area.height();
            const int x = Margin + width - beside->side;
            ListTitle->setGeometry(x, y, beside->side, titleHeight);
            ListCells->setGeometry(
                x, y + titleHeight, listWidth,
                std::max(readingLine, middle - titleHeight - shown.statisticsHeight - Gap));
            Statistics->setGeometry(x, y + middle - shown.statisticsHeight, beside->side,
                                    shown.statisticsHeight);
            fArea->setGeometry(Margin, y, beside->area.width(), middle);
            ShowStep();
            return;
        }
        use(Statistics, texts.statistics);
        use(StepLine, texts.narration);
        const int narrationHeight = texts.narrationHeight;
        const int statisticsHeight = texts.statisticsHeight;
        StepLine->setGeometry(Margin, bottom - narrationHeight, width, narrationHeight);
        Statistics->setGeometry(Margin, bottom - narrationHeight - Gap - statisticsHeight, width,
                                statisticsHeight);
        const int middle = std::max(1, bottom - narrationHeight - statisticsHeight - 2 * Gap - y);
        const int listX = Margin + width - shownListWidth;
        ListTitle->setGeometry(listX, y, shownListWidth, titleHeight);
        ListCells->setGeometry(listX, y + titleHeight, shownListWidth,
                               std::max(readingLine, middle - titleHeight));
        fArea->setGeometry(Margin, y, std::max(1, width - shownListWidth - Gap), middle);
    }
    ShowStep();
}

TLabAlgorithm TLabLane::Algorithm() const {
    const int code = AlgorithmBox->currentData().toInt();
    return code < GeneratorCode ? AllLabAlgorithms[static_cast<std::size_t>(code)]
                                : TLabAlgorithm::Dfs;
}

std::optional<TMazeGenerator> TLabLane::Generator() const {
    const int code = AlgorithmBox->currentData().toInt();
    if (code < GeneratorCode) {
        return std::nullopt;
    }
    return AllGenerators[static_cast<std::size_t>(code - GeneratorCode)];
}

void TLabLane::ChooseGenerator(TMazeGenerator generator, std::uint32_t seed) {
    AlgorithmBox->setCurrentIndex(
        AlgorithmBox->findData(GeneratorCode + static_cast<int>(generator)));
    fSeed = seed;
    OrderBox->setEnabled(false);
}

std::int32_t TLabLane::Order() const {
    return OrderBox->currentIndex() + 1;
}

void TLabLane::Choose(TLabAlgorithm algorithm, std::int32_t order) {
    AlgorithmBox->setCurrentIndex(AlgorithmBox->findData(
        static_cast<int>(std::find(AllLabAlgorithms.begin(), AllLabAlgorithms.end(), algorithm) -
                         AllLabAlgorithms.begin())));
    OrderBox->setCurrentIndex(std::clamp(order, 1, 8) - 1);
    OrderBox->setEnabled(HasOrder(algorithm));
}

void TLabLane::Run(const TBoard& board) {
    View()->SetBoard(&fPlayer.Board());
    if (const std::optional<TMazeGenerator> generator = Generator()) {
        fPlayer.SetTrace(std::make_shared<const TTrace>(
            GenerateMazeTrace(*generator, board.MaxRow(), board.MaxCol(), fSeed)));
    } else {
        fPlayer.SetTrace(std::make_shared<const TTrace>(RunLabSearch(board, Algorithm(), Order())));
    }
    AlgorithmBox->setToolTip(RunName());
    // A growing maze has no list; its room stays, so that nothing else moves.
    ListTitle->setVisible(!Generator());
    ListCells->setVisible(!Generator());
    fArea->SetBoardSize(board.MaxRow() + 1, board.Width());
    ShowStep();
}

void TLabLane::AddEntries(const std::vector<TCell>& top, std::int32_t length, std::size_t lines,
                          bool next, bool values) {
    // As many entries as the lines show whole, each on a line or, with its g or h, on two; the
    // last line "…" when there are more and a line is left for it after the first entry. The
    // first is marked as the one taken next.
    const std::size_t perEntry = values ? 2 : 1;
    std::size_t shown = std::min(top.size(), std::max<std::size_t>(1, lines / perEntry));
    const bool more = static_cast<std::size_t>(length) > shown;
    if (more && shown * perEntry + 1 > lines && shown > 1) {
        --shown;
    }
    for (std::size_t i = 0; i < shown; ++i) {
        QString text =
            (i == 0 && next ? QStringLiteral("→ ") : QStringLiteral("   ")) + LabCellText(top[i]);
        if (values) {
            if (const std::optional<std::int32_t> value = fPlayer.EntryValue(top[i])) {
                text += QStringLiteral("\n      ") + EntryValueText(fPlayer.Trace(), *value);
            }
        }
        auto* item = new QListWidgetItem(text);
        item->setData(Qt::UserRole, QPoint(top[i].second, top[i].first));
        ListCells->addItem(item);
    }
    if (more && shown * perEntry + 1 <= lines) {
        ListCells->addItem(QStringLiteral("   …"));
    }
}

void TLabLane::ShowHighlight() {
    const QListWidgetItem* item = ListCells->currentItem();
    if (item == nullptr || item->data(Qt::UserRole).isNull()) {
        View()->SetHighlightedCell(std::nullopt);
        return;
    }
    const QPoint cell = item->data(Qt::UserRole).toPoint();
    View()->SetHighlightedCell(TCell{cell.y(), cell.x()});
}

void TLabLane::ShowStep() {
    if (!fPlayer.HasTrace()) {
        return;
    }
    const TTrace& trace = fPlayer.Trace();
    View()->ShowPendingCells();
    View()->SetMarkedCell(fPlayer.CurrentCell());
    ListTitle->setText(ListName(trace.list) + QStringLiteral("\n%1 %2")
                                                  .arg(fPlayer.ListLength())
                                                  .arg(fPlayer.ListLength() == 1
                                                           ? QStringLiteral("Feld")
                                                           : QStringLiteral("Felder")));
    {
        const QSignalBlocker blocker(ListCells);
        ListCells->clear();
        const auto rows = static_cast<std::size_t>(ListRowsShown());
        if (trace.list == TListKind::TwoQueues) {
            // The two queues one below the other, each under a line that names it; the side
            // whose turn is next first marked.
            const std::size_t half = std::max<std::size_t>(2, rows / 2);
            const std::int32_t next = fPlayer.Step() % 2;
            for (const std::int32_t side : {0, 1}) {
                const TPlayer::TSideList queue = fPlayer.SideTop(half - 1, side);
                auto* heading = new QListWidgetItem(
                    (side == 0 ? QStringLiteral("vom Start: %1") : QStringLiteral("vom Ziel: %1"))
                        .arg(queue.length));
                QFont bold = ListCells->font();
                bold.setBold(true);
                heading->setFont(bold);
                ListCells->addItem(heading);
                AddEntries(queue.top, queue.length, half - 1, side == next, false);
            }
        } else {
            // An open list's entries take two lines each, the second for their g or h, where
            // the list has room for an entry and the line "…": else they stand alone.
            const bool values = trace.list == TListKind::Open && rows >= 3;
            AddEntries(fPlayer.ListTop(values ? rows / 2 : rows), fPlayer.ListLength(), rows, true,
                       values);
        }
    }
    View()->SetHighlightedCell(std::nullopt);
    // Before the first step the narration names the run in full, which its box says short.
    const QString told = WithCellNamesWhole(FromUtf8(DescribeStep(trace, fPlayer.Step())));
    StepLine->setText(fPlayer.Step() == 0 ? RunName() + QStringLiteral(" – ") + told : told);
    if (Generator()) {
        Statistics->setText(
            QStringLiteral("Schritte: %1 von %2").arg(fPlayer.Step()).arg(fPlayer.StepCount()));
        return;
    }
    const TSearchStats stats = fPlayer.StatsAfter(fPlayer.Step());
    const QString reached = stats.reached     ? QStringLiteral("ja")
                            : fPlayer.AtEnd() ? QStringLiteral("nein")
                                              : QStringLiteral("noch nicht");
    QStringList pairs{QStringLiteral("Ziel erreicht: %1").arg(reached),
                      QStringLiteral("Felder betreten: %1").arg(stats.cellsEntered),
                      QStringLiteral("Weglänge: %1").arg(stats.wayLength),
                      QStringLiteral("Schritte: %1").arg(stats.steps),
                      QStringLiteral("Größte Liste: %1").arg(stats.largestList),
                      // On every board, so that a board with costs moves nothing else.
                      QStringLiteral("Kosten des Weges: %1").arg(stats.wayCost)};
    // In the columns the room takes: the pairs of a line side by side.
    const int columns = StatisticsColumns(Statistics->width(), Statistics->font());
    QStringList lines;
    for (qsizetype i = 0; i < pairs.size(); i += columns) {
        lines << pairs.mid(i, columns).join(StatisticsSeparator);
    }
    Statistics->setText(lines.join(QLatin1Char('\n')));
}

void TLabLane::ShowPainted(std::int32_t row, std::int32_t col, TCellState state,
                           std::int32_t cost) {
    View()->ShowPaintedCell(row, col, state, cost);
}

void TLabLane::SetPalette(const TBoardPalette& palette) {
    View()->SetPalette(palette);
    fArea->update();
}

} // namespace gangflur
