// The search lab TLabWindow: one or two searches on a copy of the main board, played back in
// step, with their lists, their statistics, a prediction game and the comparison of all runs.
#include "ui/LabWindow.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>

#include "core/Comparison.h"
#include "platform/Guard.h"
#include "platform/Screen.h"
#include "ui/LabComparison.h"

namespace gangflur {

namespace {

// The speed slider runs from 0 to 300 for 1 to 1,000 steps a second, evenly in powers of ten.
int SliderOfSpeed(std::int32_t speed) {
    return static_cast<int>(std::lround(100 * std::log10(std::max(speed, 1))));
}
std::int32_t SpeedOfSlider(int value) {
    return static_cast<std::int32_t>(std::lround(std::pow(10.0, value / 100.0)));
}

// A swatch of the legend: the colour in a cell's black outline, and its name.
QWidget* Swatch(const QColor& colour, const QString& name, bool ring, QWidget* parent) {
    auto* swatch = new QWidget(parent);
    auto* layout = new QHBoxLayout(swatch);
    layout->setContentsMargins(0, 0, 8, 0);
    QPixmap pixmap(18, 18);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    if (ring) {
        painter.setPen(QPen(Qt::black, 3));
        painter.drawRect(2, 2, 13, 13);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(3, 3, 11, 11);
    } else {
        painter.fillRect(0, 0, 18, 18, Qt::black);
        painter.fillRect(1, 1, 16, 16, colour);
    }
    painter.end();
    auto* box = new QLabel(swatch);
    box->setPixmap(pixmap);
    layout->addWidget(box);
    layout->addWidget(new QLabel(name, swatch));
    return swatch;
}

} // namespace

TLabWindow::TLabWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Suchlabor"));
    // Everything in a scroll area: on a small screen the window is capped and scrolls.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll);
    fContent = new QWidget();
    scroll->setWidget(fContent);
    auto* layout = new QVBoxLayout(fContent);

    auto* top = new QHBoxLayout();
    TakeBoardButton = new QPushButton(QStringLiteral("&Brett übernehmen"), this);
    TwoBoards = new QCheckBox(QStringLiteral("&Zwei Bretter nebeneinander"), this);
    Prediction = new QCheckBox(QStringLiteral("Vor&hersage"), this);
    CompareButton = new QPushButton(QStringLiteral("&Vergleich ..."), this);
    top->addWidget(TakeBoardButton);
    top->addWidget(TwoBoards);
    top->addWidget(Prediction);
    top->addStretch(1);
    top->addWidget(CompareButton);
    layout->addLayout(top);

    auto* transport = new QHBoxLayout();
    ToStartButton = new QPushButton(QStringLiteral("|◀ Anfang"), this);
    BackButton = new QPushButton(QStringLiteral("◀ Zurück"), this);
    PlayButton = new QPushButton(QStringLiteral("▶ Abspielen"), this);
    ForwardButton = new QPushButton(QStringLiteral("Vor ▶"), this);
    ToEndButton = new QPushButton(QStringLiteral("Ende ▶|"), this);
    ToStartButton->setToolTip(QStringLiteral("Zum Anfang (Pos1)"));
    BackButton->setToolTip(QStringLiteral("Einen Schritt zurück (Pfeil nach links)"));
    PlayButton->setToolTip(QStringLiteral("Abspielen oder anhalten (Leertaste)"));
    ForwardButton->setToolTip(QStringLiteral("Einen Schritt vor (Pfeil nach rechts)"));
    ToEndButton->setToolTip(QStringLiteral("Zum Ende (Ende)"));
    for (QPushButton* button :
         {ToStartButton, BackButton, PlayButton, ForwardButton, ToEndButton}) {
        button->setFocusPolicy(Qt::NoFocus);
        transport->addWidget(button);
    }
    transport->addSpacing(16);
    transport->addWidget(new QLabel(QStringLiteral("Tempo:"), this));
    SpeedSlider = new QSlider(Qt::Horizontal, this);
    SpeedSlider->setRange(SliderOfSpeed(TPlayClock::LeastSpeed),
                          SliderOfSpeed(TPlayClock::GreatestSpeed));
    SpeedSlider->setToolTip(QStringLiteral("Schritte in der Sekunde (+ und −)"));
    SpeedSlider->setMinimumWidth(160);
    SpeedLabel = new QLabel(this);
    SpeedLabel->setMinimumWidth(
        SpeedLabel->fontMetrics().horizontalAdvance(QStringLiteral("1000 Schritte/s")));
    Fastest = new QCheckBox(QStringLiteral("so schnell wie &möglich"), this);
    transport->addWidget(SpeedSlider);
    transport->addWidget(SpeedLabel);
    transport->addWidget(Fastest);
    transport->addStretch(1);
    layout->addLayout(transport);

    auto* timeline = new QHBoxLayout();
    Timeline = new QSlider(Qt::Horizontal, this);
    Timeline->setToolTip(QStringLiteral("Zu einem Schritt springen"));
    StepLabel = new QLabel(this);
    timeline->addWidget(Timeline, 1);
    timeline->addWidget(StepLabel);
    layout->addLayout(timeline);

    auto* lanes = new QHBoxLayout();
    for (TLabLane*& lane : fLanes) {
        lane = new TLabLane(this);
        lanes->addWidget(lane, 1);
        connect(lane, &TLabLane::SearchChosen, this, Guarded([this] { RunLanes(); }));
        connect(lane->View(), &TBoardView::CellClicked, this,
                [this, index = static_cast<std::size_t>(&lane - fLanes.data())](std::int32_t row,
                                                                                std::int32_t col) {
                    RunGuarded([&] {
                        if (Prediction->isChecked()) {
                            Predict(index, row, col);
                        }
                    });
                });
    }
    fLanes[1]->Choose(TLabAlgorithm::Bfs, 1);
    fLanes[1]->hide();
    layout->addLayout(lanes, 1);

    PredictionLine = new QLabel(this);
    PredictionLine->setWordWrap(true);
    PredictionLine->hide();
    layout->addWidget(PredictionLine);

    fLegend = new QWidget(this);
    new QHBoxLayout(fLegend);
    layout->addWidget(fLegend);
    SetPalette(StandardPalette());

    connect(TakeBoardButton, &QPushButton::clicked, this, Guarded([this] { TakeMainBoard(); }));
    connect(TwoBoards, &QCheckBox::toggled, this, Guarded([this] {
                fLanes[1]->setVisible(TwoBoards->isChecked());
                RunLanes();
            }));
    connect(Prediction, &QCheckBox::toggled, this, Guarded([this] {
                fClock.Pause();
                ResetPredictions();
                PredictionLine->setVisible(Prediction->isChecked());
            }));
    connect(CompareButton, &QPushButton::clicked, this, Guarded([this] { ShowComparison(); }));
    connect(ToStartButton, &QPushButton::clicked, this, Guarded([this] { fClock.SeekTo(0); }));
    connect(BackButton, &QPushButton::clicked, this, Guarded([this] { StepBack(); }));
    connect(PlayButton, &QPushButton::clicked, this, Guarded([this] { PlayOrPause(); }));
    connect(ForwardButton, &QPushButton::clicked, this, Guarded([this] { StepForward(); }));
    connect(ToEndButton, &QPushButton::clicked, this,
            Guarded([this] { fClock.SeekTo(fClock.StepCount()); }));
    connect(SpeedSlider, &QSlider::valueChanged, this,
            [this](int value) { RunGuarded([&] { SetSpeed(SpeedOfSlider(value)); }); });
    connect(Fastest, &QCheckBox::toggled, this, [this](bool on) {
        RunGuarded(
            [&] { SetSpeed(on ? TPlayClock::FastestSpeed : SpeedOfSlider(SpeedSlider->value())); });
    });
    connect(Timeline, &QSlider::valueChanged, this, [this](int value) {
        RunGuarded([&] {
            if (value != fClock.Step()) {
                fClock.Pause();
                fClock.SeekTo(value);
            }
        });
    });
    connect(&fClock, &TPlayClock::Moved, this, Guarded([this] { ShowMoved(); }));
    connect(&fClock, &TPlayClock::PlayingChanged, this, [this](bool playing) {
        PlayButton->setText(playing ? QStringLiteral("❚❚ Anhalten")
                                    : QStringLiteral("▶ Abspielen"));
    });

    SetSpeed(10);
    // The keys reach the lab before any of its controls: arrows never move a slider instead.
    qApp->installEventFilter(this);
    PlaceWhenFirstShown(this);
}

void TLabWindow::SetPalette(const TBoardPalette& palette) {
    fPalette = palette;
    for (TLabLane* lane : fLanes) {
        lane->SetPalette(palette);
    }
    QLayout* legend = fLegend->layout();
    while (QLayoutItem* item = legend->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    legend->addWidget(Swatch(palette.open, QStringLiteral("offen"), false, fLegend));
    legend->addWidget(Swatch(palette.wall, QStringLiteral("Wand"), false, fLegend));
    legend->addWidget(Swatch(palette.visited, QStringLiteral("auf dem Weg"), false, fLegend));
    legend->addWidget(
        Swatch(palette.deadEnd, QStringLiteral("erledigt oder aufgegeben"), false, fLegend));
    legend->addWidget(
        Swatch(palette.waiting, QStringLiteral("wartet in der Liste"), false, fLegend));
    legend->addWidget(Swatch({}, QStringLiteral("hier steht die Suche"), true, fLegend));
    static_cast<QHBoxLayout*>(legend)->addStretch(1);
}

void TLabWindow::TakeMainBoard() {
    fBoard = TBoard::FromGrid();
    fBoard.ClearMarks();
    RunLanes();
}

std::int32_t TLabWindow::CellSizeForBoard() const {
    // Each board as large as the screen leaves room for it beside its list, at most 30 pixels.
    const QScreen* screen =
        this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    const QRect free = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const int lanes = TwoBoards->isChecked() ? 2 : 1;
    const int width = (free.width() - 80) / lanes - fLanes[0]->ListCells->width() - 40;
    const int height = free.height() - 420;
    const int size = std::min(width / fBoard.Width(), height / (fBoard.MaxRow() + 1));
    return std::clamp(size, 1, 30);
}

void TLabWindow::RunLanes() {
    fClock.Pause();
    const std::int32_t cellSize = CellSizeForBoard();
    std::vector<TPlayer*> players;
    for (TLabLane* lane : fLanes) {
        if (!lane->isHidden()) {
            lane->Run(fBoard, cellSize);
            players.push_back(&lane->Player());
        }
    }
    ResetPredictions();
    fClock.SetPlayers(players);
    FitToScreen();
}

void TLabWindow::FitToScreen() {
    // As large as the boards ask for; where the screen has less room, the window scrolls.
    fContent->layout()->activate();
    const QSize wanted = fContent->sizeHint();
    if (!isVisible()) {
        resize(wanted); // capped and placed when it is first shown
        return;
    }
    // Moved left and up as far as the wanted size needs, never off the free area.
    const QRect free = FreeArea(this);
    const QMargins frame = WindowFrame(this);
    const QSize outer = wanted + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    QPoint corner = frameGeometry().topLeft();
    corner.setX(std::clamp(corner.x(), free.left(),
                           std::max(free.left(), free.x() + free.width() - outer.width())));
    corner.setY(std::clamp(corner.y(), free.top(),
                           std::max(free.top(), free.y() + free.height() - outer.height())));
    setGeometry(ClientRectFrom(free, frame, corner, wanted, minimumSizeHint()));
}

void TLabWindow::ShowMoved() {
    for (TLabLane* lane : fLanes) {
        if (!lane->isHidden()) {
            lane->ShowStep();
        }
    }
    const QSignalBlocker blocker(Timeline);
    Timeline->setRange(0, fClock.StepCount());
    Timeline->setValue(fClock.Step());
    StepLabel->setText(
        QStringLiteral("Schritt %1 von %2").arg(fClock.Step()).arg(fClock.StepCount()));
}

void TLabWindow::PlayOrPause() {
    if (fClock.IsPlaying()) {
        fClock.Pause();
    } else {
        if (const QScreen* screen = this->screen()) {
            fClock.SetFrameRate(screen->refreshRate());
        }
        fClock.Play();
    }
}

void TLabWindow::StepForward() {
    fClock.Pause();
    fClock.SeekTo(std::int64_t{fClock.Step()} + 1);
}

void TLabWindow::StepBack() {
    fClock.Pause();
    fClock.SeekTo(std::int64_t{fClock.Step()} - 1);
}

void TLabWindow::SetSpeed(std::int32_t stepsPerSecond) {
    fClock.SetSpeed(stepsPerSecond);
    const bool fastest = fClock.Speed() == TPlayClock::FastestSpeed;
    {
        const QSignalBlocker fastestBlocker(Fastest);
        const QSignalBlocker sliderBlocker(SpeedSlider);
        Fastest->setChecked(fastest);
        if (!fastest) {
            SpeedSlider->setValue(SliderOfSpeed(fClock.Speed()));
        }
    }
    SpeedSlider->setEnabled(!fastest);
    SpeedLabel->setText(fastest ? QString() : QStringLiteral("%1 Schritte/s").arg(fClock.Speed()));
}

void TLabWindow::Faster() {
    if (fClock.Speed() == TPlayClock::FastestSpeed) {
        return;
    }
    SetSpeed(fClock.Speed() >= TPlayClock::GreatestSpeed
                 ? TPlayClock::FastestSpeed
                 : std::min(fClock.Speed() * 2, TPlayClock::GreatestSpeed));
}

void TLabWindow::Slower() {
    SetSpeed(fClock.Speed() == TPlayClock::FastestSpeed
                 ? TPlayClock::GreatestSpeed
                 : std::max(fClock.Speed() / 2, TPlayClock::LeastSpeed));
}

void TLabWindow::ResetPredictions() {
    fHits = 0;
    fGuesses = 0;
    PredictionLine->setText(
        QStringLiteral("Vorhersage: Klicke auf das Feld, das die Suche als Nächstes nimmt."));
}

void TLabWindow::Predict(std::size_t lane, std::int32_t row, std::int32_t col) {
    TPlayer& player = fLanes[lane]->Player();
    const std::optional<std::int32_t> next = player.NextMoveStep();
    if (!next) {
        PredictionLine->setText(
            QStringLiteral("Die Suche ist zu Ende. Treffer: %1 von %2.").arg(fHits).arg(fGuesses));
        return;
    }
    const TCell expected = player.CellOf(*next);
    ++fGuesses;
    const bool right = expected == TCell{row, col};
    fHits += right ? 1 : 0;
    PredictionLine->setText(
        (right ? QStringLiteral("Richtig!")
               : QStringLiteral("Leider nicht: die Suche nimmt %1.").arg(LabCellText(expected))) +
        QStringLiteral(" Treffer: %1 von %2.").arg(fHits).arg(fGuesses));
    fClock.Pause();
    fClock.SeekTo(*next);
}

void TLabWindow::ShowComparison() {
    TLabComparison comparison(CompareSearches(fBoard), this);
    comparison.exec();
}

void TLabWindow::hideEvent(QHideEvent* event) {
    // A closed lab plays on for nobody.
    fClock.Pause();
    QWidget::hideEvent(event);
}

bool TLabWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !isActiveWindow()) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != this) {
        return false;
    }
    // A combo box that is open keeps its keys.
    const auto& key = static_cast<const QKeyEvent&>(*event);
    bool handled = true;
    RunGuarded([&] {
        switch (key.key()) {
        case Qt::Key_Space:
            PlayOrPause();
            break;
        case Qt::Key_Right:
            StepForward();
            break;
        case Qt::Key_Left:
            StepBack();
            break;
        case Qt::Key_Home:
            fClock.SeekTo(0);
            break;
        case Qt::Key_End:
            fClock.SeekTo(fClock.StepCount());
            break;
        case Qt::Key_Plus:
            Faster();
            break;
        case Qt::Key_Minus:
            Slower();
            break;
        default:
            handled = false;
            break;
        }
    });
    return handled;
}

} // namespace gangflur
