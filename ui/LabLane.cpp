// One board of the search lab with its search, its list, its statistics and its narration.
#include "ui/LabLane.h"

#include <algorithm>

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/Search.h"
#include "platform/Guard.h"

namespace gangflur {

namespace {

// Generators' items in the algorithm box carry this code and more, the searches their index.
constexpr int GeneratorCode = 100;

// How many cells of the list stand beside the board.
constexpr std::size_t ListShown = 12;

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
    }
    return {};
}

} // namespace

QString LabCellText(const TCell& cell) {
    return QStringLiteral("(%1, %2)").arg(cell.first).arg(cell.second);
}

TLabLane::TLabLane(QWidget* parent) : QWidget(parent), fPlayer(nullptr) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    fFrame = new QGroupBox(this);
    outer->addWidget(fFrame);
    auto* layout = new QVBoxLayout(fFrame);

    auto* choice = new QHBoxLayout();
    AlgorithmBox = new QComboBox(fFrame);
    for (std::size_t i = 0; i < AllLabAlgorithms.size(); ++i) {
        const TLabAlgorithm algorithm = AllLabAlgorithms[i];
        AlgorithmBox->addItem(
            QStringLiteral("%1 (%2)").arg(
                QString::fromUtf8(AlgorithmName(algorithm).data(),
                                  static_cast<int>(AlgorithmName(algorithm).size())),
                QString::fromLatin1(AlgorithmId(algorithm).data(),
                                    static_cast<int>(AlgorithmId(algorithm).size()))),
            static_cast<int>(i));
    }
    // After the searches, how each generator grows its maze on the board's size.
    AlgorithmBox->insertSeparator(AlgorithmBox->count());
    for (std::size_t i = 0; i < AllGenerators.size(); ++i) {
        const std::string_view name = GeneratorName(AllGenerators[i]);
        AlgorithmBox->addItem(QStringLiteral("Irrgarten wächst: ") +
                                  QString::fromUtf8(name.data(), static_cast<int>(name.size())),
                              static_cast<int>(GeneratorCode + i));
    }
    OrderBox = new QComboBox(fFrame);
    for (std::int32_t order = 1; order <= 8; ++order) {
        OrderBox->addItem(QStringLiteral("Reihenfolge %1: %2")
                              .arg(order)
                              .arg(QString::fromStdString(SearchOrderDirections(order))));
    }
    choice->addWidget(AlgorithmBox);
    choice->addWidget(OrderBox, 1);
    layout->addLayout(choice);

    auto* middle = new QHBoxLayout();
    fScroll = new QScrollArea(fFrame);
    fScroll->setAlignment(Qt::AlignCenter);
    fView = new TBoardView();
    fScroll->setWidget(fView);
    fScroll->setFrameShape(QFrame::NoFrame);
    middle->addWidget(fScroll, 1);

    auto* side = new QVBoxLayout();
    ListTitle = new QLabel(fFrame);
    ListCells = new QListWidget(fFrame);
    ListCells->setFocusPolicy(Qt::NoFocus);
    ListCells->setFixedWidth(
        ListCells->fontMetrics().horizontalAdvance(QStringLiteral("→ (500, 500) ")) + 40);
    side->addWidget(ListTitle);
    side->addWidget(ListCells, 1);
    middle->addLayout(side);
    layout->addLayout(middle, 1);

    // Large enough to read from the back of a classroom.
    Statistics = new QLabel(fFrame);
    QFont large = Statistics->font();
    large.setPointSizeF(large.pointSizeF() * 1.6);
    large.setBold(true);
    Statistics->setFont(large);
    layout->addWidget(Statistics);
    StepLine = new QLabel(fFrame);
    StepLine->setWordWrap(true);
    StepLine->setMinimumHeight(StepLine->fontMetrics().lineSpacing() * 2);
    layout->addWidget(StepLine);

    fPlayer.SetCanvas(fView);
    connect(AlgorithmBox, &QComboBox::activated, this, Guarded([this] {
                // A maze chosen anew grows from a new seed.
                fSeed = PerfectMazeSeedFromClock();
                OrderBox->setEnabled(!Generator() && HasOrder(Algorithm()));
                emit SearchChosen();
            }));
    connect(OrderBox, &QComboBox::activated, this, Guarded([this] { emit SearchChosen(); }));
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

void TLabLane::Run(const TBoard& board, std::int32_t cellSize) {
    fView->SetCellSize(cellSize);
    fView->SetBoard(&fPlayer.Board());
    if (const std::optional<TMazeGenerator> generator = Generator()) {
        fPlayer.SetTrace(std::make_shared<const TTrace>(
            GenerateMazeTrace(*generator, board.MaxRow(), board.MaxCol(), fSeed)));
        fFrame->setTitle(QString::fromStdString(PerfectMazeCaption(*generator, fSeed)));
    } else {
        fPlayer.SetTrace(std::make_shared<const TTrace>(RunLabSearch(board, Algorithm(), Order())));
        fFrame->setTitle(
            QString::fromUtf8(AlgorithmName(Algorithm()).data(),
                              static_cast<int>(AlgorithmName(Algorithm()).size())) +
            (HasOrder(Algorithm()) ? QStringLiteral(", Reihenfolge %1").arg(Order()) : QString()));
    }
    // A growing maze has no list.
    ListTitle->setVisible(!Generator());
    ListCells->setVisible(!Generator());
    // The cell size leaves the board room on the screen: the whole board shows.
    fScroll->setMinimumSize(fView->width() + 2, fView->height() + 2);
    ShowStep();
}

void TLabLane::ShowStep() {
    if (!fPlayer.HasTrace()) {
        return;
    }
    const TTrace& trace = fPlayer.Trace();
    fView->ShowPendingCells();
    fView->SetMarkedCell(fPlayer.CurrentCell());
    ListTitle->setText(
        QStringLiteral("%1: %2 %3")
            .arg(ListName(trace.list))
            .arg(fPlayer.ListLength())
            .arg(fPlayer.ListLength() == 1 ? QStringLiteral("Feld") : QStringLiteral("Felder")));
    const std::vector<TCell> top = fPlayer.ListTop(ListShown);
    ListCells->clear();
    for (std::size_t i = 0; i < top.size(); ++i) {
        ListCells->addItem((i == 0 ? QStringLiteral("→ ") : QStringLiteral("   ")) +
                           LabCellText(top[i]));
    }
    if (static_cast<std::size_t>(fPlayer.ListLength()) > top.size()) {
        ListCells->addItem(QStringLiteral("   …"));
    }
    StepLine->setText(QString::fromStdString(DescribeStep(trace, fPlayer.Step())));
    if (Generator()) {
        Statistics->setText(
            QStringLiteral("Schritte: %1 von %2").arg(fPlayer.Step()).arg(fPlayer.StepCount()));
        return;
    }
    const TSearchStats stats = fPlayer.StatsAfter(fPlayer.Step());
    const QString reached = stats.reached     ? QStringLiteral("ja")
                            : fPlayer.AtEnd() ? QStringLiteral("nein")
                                              : QStringLiteral("noch nicht");
    Statistics->setText(QStringLiteral("Ziel erreicht: %1\nFelder betreten: %2   Weglänge: %3\n"
                                       "Schritte: %4   Größte Liste: %5")
                            .arg(reached)
                            .arg(stats.cellsEntered)
                            .arg(stats.wayLength)
                            .arg(stats.steps)
                            .arg(stats.largestList));
}

void TLabLane::SetPalette(const TBoardPalette& palette) {
    fView->SetPalette(palette);
}

} // namespace gangflur
