// The search lab TLabWindow: one or two searches on a copy of the main board, played back in
// step, with their lists, their statistics, a prediction game and the comparison of all runs.
#include "ui/LabWindow.h"

#include <algorithm>
#include <cmath>

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QShowEvent>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Comparison.h"
#include "core/PerfectMaze.h"
#include "core/Terrain.h"
#include "platform/Guard.h"
#include "platform/KeyPreview.h"
#include "platform/Page.h"
#include "platform/Screen.h"
#include "platform/Utf8.h"
#include "ui/FlowLayout.h"
#include "ui/LabComparison.h"
#include "ui/TerrainDialog.h"

namespace gangflur {

namespace {

// The speed slider runs from 0 to 300 for 1 to 1,000 steps a second, evenly in powers of ten.
int SliderOfSpeed(std::int32_t speed) {
    // The max keeps the logarithm away from 0 and negative speeds, so the lowest position is 0.
    // Speed 1 gives 0, 10 gives 100, 32 gives 151 and 1,000 gives 300.
    return static_cast<int>(std::lround(100 * std::log10(std::max(speed, 1))));
}
std::int32_t SpeedOfSlider(int value) {
    // Rounding to whole speeds makes this an inexact inverse: position 150 is 31.6 steps, so 32,
    // and 32 leads back to 151. At the slow end many positions share a speed: 0 to 17 all give 1,
    // and 18 is the first to give 2.
    return static_cast<std::int32_t>(std::lround(std::pow(10.0, value / 100.0)));
}

// A swatch of the legend, as large as a line of its text: the colour in a cell's black outline
// (or the ring where a search stands, or the arrow at the start and the target), and its name.
QWidget* Swatch(const QColor& colour, const QString& name, bool ring, int size, QWidget* parent,
                bool arrow = false) {
    auto* swatch = new QWidget(parent);
    auto* layout = new QHBoxLayout(swatch);
    layout->setContentsMargins(0, 0, 0, 0);
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    if (ring) {
        painter.setPen(QPen(colour, 3));
        // With a pen three pixels wide the ring covers one pixel on either side of this rectangle,
        // from 1 to size - 2, and is not cut off at the edge of the pixmap.
        painter.drawRect(2, 2, size - 5, size - 5);
        // A thin line on the ring's innermost pixel, black on a light ring and white on a dark
        // one, sets it off whatever the palette.
        painter.setPen(QPen(colour.lightness() > 127 ? Qt::black : Qt::white, 1));
        painter.drawRect(3, 3, size - 7, size - 7);
    } else if (arrow) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        QPainterPath path;
        path.moveTo(size - 2, size / 2.0);
        path.lineTo(2, 2);
        path.lineTo(2, size - 2);
        path.closeSubpath();
        painter.fillPath(path, colour);
        painter.strokePath(path, QPen(Qt::black, 1));
    } else {
        // The outline is what is left of the black square after the colour is filled in one pixel
        // further inside.
        painter.fillRect(0, 0, size, size, Qt::black);
        painter.fillRect(1, 1, size - 2, size - 2, colour);
    }
    // The pixmap is finished here, before the label gets it, as a pixmap should not be handed on
    // while a painter is active on it.
    painter.end();
    auto* box = new QLabel(swatch);
    box->setPixmap(pixmap);
    layout->addWidget(box);
    layout->addWidget(new QLabel(name, swatch));
    return swatch;
}

// The play button says what it does, in either state as wide.
const QString PlayText = QStringLiteral("▶ &Abspielen · Leertaste");
const QString PauseText = QStringLiteral("❚❚ &Anhalten · Leertaste");

// The text sizes Ctrl++ and Ctrl+- step through.
constexpr std::int32_t TextSizes[] = {75, 90, 100, 110, 125, 150, 175, 200, 250};

} // namespace

// The timeline jumps to the step under a click, and goes with the mouse from there.
TTimeline::TTimeline(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

void TTimeline::mousePressEvent(QMouseEvent* event) {
    // Other buttons, and a timeline with a single step, go straight to the base class: an empty
    // range has nowhere to jump.
    if (event->button() == Qt::LeftButton && maximum() > minimum()) {
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect handle =
            style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
        const QPoint at = event->position().toPoint();
        // A press on the handle itself must not move it, or the step would change by merely taking
        // hold of it.
        if (!handle.contains(at)) {
            const QRect groove =
                style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
            // The handle's left edge can travel only this far, the groove less the handle's own
            // width. The half handle taken off x puts the handle's middle under the mouse. With a
            // groove of 210 pixels from 0 and a handle of 10, a click at 105 gives x = 100 of a
            // span of 200: step 25 in a range of 0 to 50.
            const int span = groove.width() - handle.width();
            const int x = at.x() - groove.x() - handle.width() / 2;
            // This emits valueChanged, which the lab answers by pausing and seeking, so the jump
            // is complete before the base class looks at the press.
            setValue(
                QStyle::sliderValueFromPosition(minimum(), maximum(), x, span, option.upsideDown));
        }
    }
    // Now the handle is under the mouse: a drag goes on from here.
    QSlider::mousePressEvent(event);
}

TLabWindow::TLabWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Suchlabor"));
    // Every part is laid out in the window's room, and the boards take what is left; only at
    // a text size too large for the screen does the lab scroll, rather than cut a text.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // TakeKey leaves the keys to any focused widget that is neither the lab nor a board, so a
    // scroll area with the focus would take Space and the arrows away from the lab.
    scroll->setFocusPolicy(Qt::NoFocus);
    outer->addWidget(scroll);
    auto* content = new QWidget(scroll);
    scroll->setWidget(content);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    auto* top = new TFlowLayout(nullptr, 8);
    TakeBoardButton = new QPushButton(QStringLiteral("&Brett übernehmen"), this);
    TwoBoards = new QCheckBox(QStringLiteral("&Zwei Bretter"), this);
    TwoBoards->setToolTip(QStringLiteral("Zwei Bretter nebeneinander, im Gleichschritt"));
    Prediction = new QCheckBox(QStringLiteral("Vor&hersage"), this);
    ProjectorColours = new QCheckBox(QStringLiteral("Beamer&farben"), this);
    ProjectorColours->setToolTip(QStringLiteral("Farben für Beamer, wie im Hauptfenster"));
    auto* textSize = new QWidget(this);
    auto* textSizeRow = new QHBoxLayout(textSize);
    textSizeRow->setContentsMargins(0, 0, 0, 0);
    textSizeRow->setSpacing(2);
    SmallerText = new QToolButton(textSize);
    SmallerText->setText(QStringLiteral("−"));
    SmallerText->setToolTip(QStringLiteral("Kleinere Schrift (Strg+−)"));
    TextSizeLabel = new QLabel(textSize);
    TextSizeLabel->setAlignment(Qt::AlignCenter);
    LargerText = new QToolButton(textSize);
    LargerText->setText(QStringLiteral("+"));
    LargerText->setToolTip(QStringLiteral("Größere Schrift (Strg++, Strg+0 für 100 %)"));
    textSizeRow->addWidget(new QLabel(QStringLiteral("Schrift:"), textSize));
    textSizeRow->addWidget(SmallerText);
    textSizeRow->addWidget(TextSizeLabel);
    textSizeRow->addWidget(LargerText);
    CompareButton = new QPushButton(QStringLiteral("&Vergleich ..."), this);
    // Terrain, in one button's menu: a brush to paint walls and costs on the board, terrain laid
    // from a seed, and the board handed back to the main window to be saved, printed and played.
    // The button stands pressed while a brush paints.
    TerrainButton = new QToolButton(this);
    TerrainButton->setText(QStringLiteral("&Gelände"));
    TerrainButton->setToolTip(QStringLiteral(
        "Wände und Kosten auf das Brett malen, Gelände legen, das Brett ins Hauptfenster geben"));
    TerrainButton->setCheckable(true);
    TerrainButton->setPopupMode(QToolButton::InstantPopup);
    auto* terrainMenu = new QMenu(TerrainButton);
    auto* brushes = new QActionGroup(terrainMenu);
    const auto addBrush = [&](const QString& text, int brush) {
        QAction* action = terrainMenu->addAction(text);
        action->setCheckable(true);
        // The brush travels in the action's data: BrushChoice reads it and ChooseBrush looks it
        // up, so neither depends on the action's text or place in the menu.
        action->setData(brush);
        brushes->addAction(action);
        BrushActions.push_back(action);
    };
    // What a click or a drag on a board paints.
    terrainMenu->addSection(QStringLiteral("Pinsel"));
    addBrush(QStringLiteral("&kein Pinsel"), 0);
    addBrush(QStringLiteral("&Wand"), -1);
    for (std::int32_t cost = LeastCost; cost <= GreatestCost; ++cost) {
        // The ampersand stands before the digit, so that in the open menu the key of the cost
        // chooses the brush.
        addBrush(QStringLiteral("&%1 %2").arg(cost).arg(FromUtf8(TerrainName(cost))), cost);
    }
    // The first entry is "kein Pinsel". It is ticked before toggled is connected below, and from
    // then on the exclusive group keeps one brush ticked at a time.
    BrushActions.front()->setChecked(true);
    terrainMenu->addSeparator();
    TerrainSeedAction = terrainMenu->addAction(QStringLiteral("&Gelände ..."));
    TerrainSeedAction->setToolTip(
        QStringLiteral("Flecken von Gelände aus einem Startwert auf das Brett legen"));
    terrainMenu->setToolTipsVisible(true);
    ToMainAction = terrainMenu->addAction(QStringLiteral("Ins &Hauptfenster"));
    ToMainAction->setToolTip(QStringLiteral(
        "Das Brett des Labors mit Wänden und Kosten ins Hauptfenster: zum Speichern, Drucken "
        "und Spielen"));
    TerrainButton->setMenu(terrainMenu);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{TakeBoardButton, TwoBoards, Prediction, ProjectorColours,
                                         textSize, CompareButton, TerrainButton}) {
        top->addWidget(widget);
    }
    layout->addLayout(top);

    auto* transport = new TFlowLayout(nullptr, 6);
    // Each button with its key, so that a class sees what the teacher presses.
    ToStartButton = new QPushButton(QStringLiteral("|◀ Anfang · Pos1"), this);
    BackButton = new QPushButton(QStringLiteral("◀ Zurück · ←"), this);
    PlayButton = new QPushButton(this);
    ForwardButton = new QPushButton(QStringLiteral("Vor ▶ · →"), this);
    ToEndButton = new QPushButton(QStringLiteral("Ende ▶| · Ende"), this);
    ToStartButton->setToolTip(QStringLiteral("Zum Anfang (Pos1)"));
    BackButton->setToolTip(QStringLiteral("Einen Schritt zurück (Pfeil nach links)"));
    PlayButton->setToolTip(QStringLiteral("Abspielen oder anhalten (Leertaste)"));
    ForwardButton->setToolTip(QStringLiteral("Einen Schritt vor (Pfeil nach rechts)"));
    ToEndButton->setToolTip(QStringLiteral("Zum Ende (Ende)"));
    for (QPushButton* button :
         {ToStartButton, BackButton, PlayButton, ForwardButton, ToEndButton}) {
        button->setMinimumHeight(FingerButtonHeight());
        transport->addWidget(button);
    }
    auto* tempo = new QWidget(this);
    auto* tempoRow = new QHBoxLayout(tempo);
    tempoRow->setContentsMargins(8, 0, 0, 0);
    tempoRow->addWidget(new QLabel(QStringLiteral("Tempo:"), tempo));
    SpeedSlider = new QSlider(Qt::Horizontal, tempo);
    // The ends are computed by the same function that places the handle, so the slider's range
    // follows the clock's limits if these change.
    SpeedSlider->setRange(SliderOfSpeed(TPlayClock::LeastSpeed),
                          SliderOfSpeed(TPlayClock::GreatestSpeed));
    SpeedSlider->setToolTip(QStringLiteral("Schritte in der Sekunde (+ und −)"));
    SpeedLabel = new QLabel(tempo);
    tempoRow->addWidget(SpeedSlider);
    tempoRow->addWidget(SpeedLabel);
    transport->addWidget(tempo);
    Fastest = new QCheckBox(QStringLiteral("so schnell wie &möglich"), this);
    transport->addWidget(Fastest);
    layout->addLayout(transport);

    auto* timeline = new QHBoxLayout();
    Timeline = new TTimeline(this);
    Timeline->setToolTip(QStringLiteral("Zu einem Schritt springen"));
    StepLabel = new QLabel(this);
    StepLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    timeline->addWidget(Timeline, 1);
    timeline->addWidget(StepLabel);
    layout->addLayout(timeline);

    auto* lanes = new QHBoxLayout();
    lanes->setSpacing(6);
    // The loop variable is a reference to the array's slot: the assignment fills fLanes itself,
    // and the slot's address less the start of the array gives the index for the predictions
    // below.
    for (TLabLane*& lane : fLanes) {
        lane = new TLabLane(this);
        lanes->addWidget(lane, 1);
        // A new choice in one lane runs both again, since RunLanes also hands the players to the
        // clock and sets the hit count back.
        connect(lane, &TLabLane::SearchChosen, this, Guarded([this] { RunLanes(); }));
        connect(lane->View(), &TBoardView::CellClicked, this,
                [this, index = static_cast<std::size_t>(&lane - fLanes.data())](std::int32_t row,
                                                                                std::int32_t col) {
                    RunGuarded([&] {
                        // A brush comes before the prediction: with both switched on, a click
                        // paints and does not count as a guess.
                        if (BrushChoice() != 0) {
                            PaintWithBrush(row, col);
                        } else if (Prediction->isChecked()) {
                            Predict(index, row, col);
                        }
                    });
                });
        // Dragging is for painting alone. Without a brush PaintWithBrush returns at once, so a
        // drag across the board never makes a guess.
        connect(lane->View(), &TBoardView::CellDragged, this,
                [this](std::int32_t row, std::int32_t col) {
                    RunGuarded([&] { PaintWithBrush(row, col); });
                });
    }
    fLanes[1]->Choose(TLabAlgorithm::Bfs, 1);
    // Hidden is more than a matter of looks: RunLanes, ShowMoved and PaintWithBrush leave out a
    // lane that is hidden.
    fLanes[1]->hide();
    layout->addLayout(lanes, 1);

    // Its room is kept while it is hidden: "Vorhersage" on and off moves nothing else.
    PredictionLine = new QLabel(this);
    PredictionLine->setWordWrap(true);
    PredictionLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QSizePolicy kept = PredictionLine->sizePolicy();
    kept.setRetainSizeWhenHidden(true);
    PredictionLine->setSizePolicy(kept);
    PredictionLine->hide();
    layout->addWidget(PredictionLine);

    fLegend = new QWidget(this);
    new TFlowLayout(fLegend, 12);
    layout->addWidget(fLegend);

    connect(TakeBoardButton, &QPushButton::clicked, this, Guarded([this] { TakeMainBoard(); }));
    connect(TwoBoards, &QCheckBox::toggled, this, Guarded([this] {
                // The visibility has to change first, because RunLanes decides by it which lanes
                // to search and to give to the clock.
                fLanes[1]->setVisible(TwoBoards->isChecked());
                RunLanes();
            }));
    // Both ways, on and off, stop the playback and start the count again, so a game begins at 0 of
    // 0 and from a standing search.
    connect(Prediction, &QCheckBox::toggled, this, Guarded([this] {
                fClock.Pause();
                ResetPredictions();
                PredictionLine->setVisible(Prediction->isChecked());
            }));
    // The lab only reports the switch and repaints nothing here. Its own colours change when
    // SetPalette is called.
    connect(ProjectorColours, &QCheckBox::toggled, this,
            [this](bool on) { RunGuarded([&] { emit ProjectorColoursChosen(on); }); });
    connect(SmallerText, &QToolButton::clicked, this, Guarded([this] { SmallerTextSize(); }));
    connect(LargerText, &QToolButton::clicked, this, Guarded([this] { LargerTextSize(); }));
    // Ctrl and = stands beside the standard zoom key because on many keyboards the plus is Shift
    // on that key, and the shortcut would otherwise need three keys.
    for (const auto& [keys, change] :
         {std::pair{QKeySequence(QKeySequence::ZoomIn), &TLabWindow::LargerTextSize},
          std::pair{QKeySequence(Qt::CTRL | Qt::Key_Equal), &TLabWindow::LargerTextSize},
          std::pair{QKeySequence(QKeySequence::ZoomOut), &TLabWindow::SmallerTextSize}}) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this,
                Guarded([this, change = change] { (this->*change)(); }));
    }
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), this), &QShortcut::activated, this,
            Guarded([this] { SetTextSize(100); }));
    connect(CompareButton, &QPushButton::clicked, this, Guarded([this] { ShowComparison(); }));
    connect(TerrainSeedAction, &QAction::triggered, this, Guarded([this] { AskForTerrain(); }));
    connect(ToMainAction, &QAction::triggered, this,
            Guarded([this] { emit BoardHandedBack(fBoard); }));
    for (QAction* action : BrushActions) {
        // A change of brush toggles two actions, the old one off and the new one on. Asking
        // BrushChoice anew each time, instead of using the signal's own state, leaves the button
        // right after the last of them.
        connect(action, &QAction::toggled, this,
                Guarded([this] { TerrainButton->setChecked(BrushChoice() != 0); }));
    }
    // Painting runs the searches anew once it pauses, not at every cell of a drag.
    fRunAgain.setSingleShot(true);
    fRunAgain.setInterval(40);
    connect(&fRunAgain, &QTimer::timeout, this, Guarded([this] { BoardEdited(); }));
    connect(ToStartButton, &QPushButton::clicked, this, Guarded([this] { fClock.SeekTo(0); }));
    connect(BackButton, &QPushButton::clicked, this, Guarded([this] { StepBack(); }));
    connect(PlayButton, &QPushButton::clicked, this, Guarded([this] { PlayOrPause(); }));
    connect(ForwardButton, &QPushButton::clicked, this, Guarded([this] { StepForward(); }));
    connect(ToEndButton, &QPushButton::clicked, this,
            Guarded([this] { fClock.SeekTo(fClock.StepCount()); }));
    connect(SpeedSlider, &QSlider::valueChanged, this, [this](int value) {
        RunGuarded([&] {
            // The slider stays where it was moved to, also between two whole speeds.
            const QSignalBlocker blocker(SpeedSlider);
            SetSpeed(SpeedOfSlider(value));
            SpeedSlider->setValue(value);
        });
    });
    connect(Fastest, &QCheckBox::toggled, this, [this](bool on) {
        // Unticking takes up the speed from before, since SetSpeed leaves the slider where it was
        // while the fastest speed is on.
        RunGuarded(
            [&] { SetSpeed(on ? TPlayClock::FastestSpeed : SpeedOfSlider(SpeedSlider->value())); });
    });
    connect(Timeline, &QSlider::valueChanged, this, [this](int value) {
        RunGuarded([&] {
            // Only a real move away from the clock's step counts as a jump by the user and stops
            // the playback.
            if (value != fClock.Step()) {
                fClock.Pause();
                fClock.SeekTo(value);
            }
        });
    });
    // Whatever moves the clock, a button, a key, the timeline, a guess or the playback, the
    // boards, timeline and step label are brought up to date in this one place.
    connect(&fClock, &TPlayClock::Moved, this, Guarded([this] { ShowMoved(); }));
    // The text follows the clock's signal and not the click, so it is also right when a step, a
    // guess or a new search stops the playback.
    connect(&fClock, &TPlayClock::PlayingChanged, this, [this](bool playing) {
        RunGuarded([&] { PlayButton->setText(playing ? PauseText : PlayText); });
    });

    // These three give the widgets their first colours, sizes and texts, and touch nearly every
    // part built above, so they can only run once all of it exists.
    SetPalette(StandardPalette());
    SetTextSize(100);
    SetSpeed(10);
    // The lab's keys through the program's key preview: taken where no control has the focus.
    auto* keys = new TKeyPreview(this, TKeyPreview::TTakesKeys{},
                                 [this](const QKeyEvent& key) { return TakeKey(key); });
    // F1 opens the lab's own page, not the help page the rest of the program opens with it.
    keys->KeepFromShortcuts({Qt::Key_F1});
    SetTabOrder();
    // As large as the screen allows: the boards take the room.
    FitWindow(this, FreeArea(this).size(), minimumSizeHint());
    PlaceWhenFirstShown(this);
}

// Sets the size for the whole lab and measures again everything that depends on it. A value
// outside the limits is held at the nearest one, so 300 becomes 250, while sizes between the
// listed steps, such as 105, are kept.
void TLabWindow::SetTextSize(std::int32_t percent) {
    fTextSize = std::clamp(percent, LeastTextSize, GreatestTextSize);
    const double scale = fTextSize / 100.0;
    // Scaling starts from the program's font and never from the window's present one, or sizes
    // would multiply: 150 followed by 200 would end at 300 percent.
    const QFont base = QApplication::font();
    const QFont controls = ScaledFont(base, scale);
    setFont(controls);
    // These two are read from afar and get a larger font of their own. It must be set before
    // StepLabel and the prediction line are measured below.
    PredictionLine->setFont(ScaledFont(base, scale * ReadingScale));
    StepLabel->setFont(ScaledFont(base, scale * ReadingScale));
    for (TLabLane* lane : fLanes) {
        lane->SetTextScale(scale);
    }
    TextSizeLabel->setText(QStringLiteral("%1 %").arg(fTextSize));
    // Widths for the widest of what they show, so that nothing moves when it changes.
    const QFontMetrics metrics(controls);
    TextSizeLabel->setFixedWidth(metrics.horizontalAdvance(QStringLiteral("250 %")) + 4);
    SpeedLabel->setFixedWidth(metrics.horizontalAdvance(QStringLiteral("1000 Schritte/s")) + 4);
    SpeedSlider->setFixedWidth(metrics.averageCharWidth() * 16);
    StepLabel->setMinimumWidth(
        QFontMetrics(StepLabel->font())
            .horizontalAdvance(QStringLiteral("Schritt 1004004 von 1004004")) +
        4);
    const QFontMetrics buttonMetrics(PlayButton->font());
    // The button is as wide as the longer of its two texts, plus four average characters for its
    // frame, so that playing and pausing does not shift its neighbours.
    PlayButton->setFixedWidth(std::max(buttonMetrics.horizontalAdvance(PlayText),
                                       buttonMetrics.horizontalAdvance(PauseText)) +
                              4 * buttonMetrics.averageCharWidth());
    PlayButton->setText(fClock.IsPlaying() ? PauseText : PlayText);
    ReservePredictionRoom();
    SmallerText->setEnabled(fTextSize > LeastTextSize);
    LargerText->setEnabled(fTextSize < GreatestTextSize);
    // The swatches are pixmaps drawn for one line height and do not grow with the font, so the
    // legend is built anew.
    FillLegend();
}

void TLabWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The width decides how many lines the longest answer wraps to, so its height is worked out
    // again with every resize.
    ReservePredictionRoom();
}

void TLabWindow::ReservePredictionRoom() {
    // As high as its longest answer takes at this width, whatever it says now.
    const QString longest =
        QStringLiteral("Leider nicht: die Suche nimmt (500, 500). Treffer: 1000 von 1000.");
    // The 8 are the content's left and right margins of 4 each. The max keeps the width positive
    // while the window is still tiny.
    const int width = std::max(1, this->width() - 8);
    // The tall rectangle leaves only the width to limit the text, and the height comes from the
    // wrapped lines. A fixed height keeps the boards still when a short answer follows a long one.
    PredictionLine->setFixedHeight(
        QFontMetrics(PredictionLine->font())
            .boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, longest)
            .height() +
        2);
}

void TLabWindow::LargerTextSize() {
    // The sizes ascend, so the first one above the present size is the next step: 100 goes to 110,
    // and so does 105. At 250 none is found and nothing happens.
    for (const std::int32_t size : TextSizes) {
        if (size > fTextSize) {
            SetTextSize(size);
            return;
        }
    }
}

void TLabWindow::SmallerTextSize() {
    // The same search from the large end finds the nearest size below: 105 goes to 100, and at 75
    // nothing changes.
    for (auto size = std::rbegin(TextSizes); size != std::rend(TextSizes); ++size) {
        if (*size < fTextSize) {
            SetTextSize(*size);
            return;
        }
    }
}

void TLabWindow::SetPalette(const TBoardPalette& palette) {
    // The lab keeps its own copy because FillLegend needs the colours again when only the text
    // size changes.
    fPalette = palette;
    for (TLabLane* lane : fLanes) {
        lane->SetPalette(palette);
    }
    {
        // The box only shows here what the palette already is. Without the blocker it would emit
        // ProjectorColoursChosen and ask for the switch a second time.
        const QSignalBlocker blocker(ProjectorColours);
        // The palette carries no name that is asked for here: its colour for visited cells tells
        // whether it is the projector's.
        ProjectorColours->setChecked(palette.visited == ProjectorPalette().visited);
    }
    FillLegend();
}

void TLabWindow::FillLegend() {
    QLayout* legend = fLegend->layout();
    // Taking an item out of a layout hands it to the caller, and deleting it does not delete its
    // widget, so both are deleted. The first item is taken until none is left, as the others move
    // up.
    while (QLayoutItem* item = legend->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const TBoardPalette& palette = fPalette;
    const int swatch = QFontMetrics(font()).height();
    legend->addWidget(Swatch(palette.open, QStringLiteral("offen"), false, swatch, fLegend));
    legend->addWidget(Swatch(palette.wall, QStringLiteral("Wand"), false, swatch, fLegend));
    legend->addWidget(
        Swatch(palette.visited, QStringLiteral("auf dem Weg"), false, swatch, fLegend));
    legend->addWidget(Swatch(palette.deadEnd, QStringLiteral("erledigt oder aufgegeben"), false,
                             swatch, fLegend));
    legend->addWidget(
        Swatch(palette.waiting, QStringLiteral("wartet in der Liste"), false, swatch, fLegend));
    legend->addWidget(
        Swatch(palette.ring, QStringLiteral("hier steht die Suche"), true, swatch, fLegend));
    legend->addWidget(Swatch(palette.ball, QStringLiteral("Start und Ziel (S, Z)"), false, swatch,
                             fLegend, true));
}

void TLabWindow::TakeMainBoard() {
    // The lab works on this copy from here on: later changes to the main board do not reach it
    // until the board is taken again, and painting in the lab leaves the main board as it is.
    fBoard = TBoard::FromGrid();
    fBoard.ClearMarks();
    // Without a source, or with an empty answer, the board has no name, and the caption is the
    // plain one.
    fBoardName = fBoardNameSource ? fBoardNameSource() : QString();
    setWindowTitle(fBoardName.isEmpty() ? QStringLiteral("Suchlabor")
                                        : QStringLiteral("Suchlabor – ") + fBoardName);
    // The comparison is told only if it is on show and was made for a different board. Taking the
    // same board again leaves its table valid, and a hidden one is computed anew by ShowComparison
    // anyway.
    if (fComparison != nullptr && fComparison->isVisible() && !(fComparedBoard == fBoard)) {
        fComparison->BoardChanged();
    }
    RunLanes();
}

int TLabWindow::BrushChoice() const {
    for (const QAction* action : BrushActions) {
        if (action->isChecked()) {
            return action->data().toInt();
        }
    }
    // With no action ticked the answer is the same as for "kein Pinsel".
    return 0;
}

void TLabWindow::ChooseBrush(int brush) {
    for (QAction* action : BrushActions) {
        if (action->data().toInt() == brush) {
            // Ticking one action unticks the rest through the group and sets the button's look
            // through toggled. A number that belongs to no brush leaves the choice unchanged.
            action->setChecked(true);
        }
    }
}

void TLabWindow::PaintWithBrush(std::int32_t row, std::int32_t col) {
    const int brush = BrushChoice();
    if (brush == 0 || !fBoard.Contains(row, col)) {
        return;
    }
    // The cell's state and cost are remembered so that a stroke without effect can be told at the
    // end, whichever brush made it.
    const TCellState stateBefore = fBoard(row, col);
    const std::int32_t costBefore = fBoard.Cost(row, col);
    if (brush < 0) {
        fBoard.MakeWall(row, col);
    } else {
        // A cost brush also turns a wall into an open cell: the wall goes first, then the cost is
        // set.
        if (fBoard(row, col) == cellWall) {
            fBoard.MakeOpen(row, col);
        }
        fBoard.SetCost(row, col, brush);
    }
    // Wall on wall, or cost 3 on an open cell of cost 3, changes nothing, so a drag back over its
    // own track neither repaints nor puts the searches off further.
    if (fBoard(row, col) == stateBefore && fBoard.Cost(row, col) == costBefore) {
        return;
    }
    // The cell at once, the searches when the painting pauses.
    for (TLabLane* lane : fLanes) {
        // isHidden asks whether the lane itself was hidden, where isVisible would also be false
        // for every lane while the lab's window is not open yet.
        if (!lane->isHidden()) {
            lane->ShowPainted(row, col, fBoard(row, col), fBoard.Cost(row, col));
        }
    }
    // Starting a running timer begins its 40 ms again: a drag that paints a new cell every 10 ms
    // leads to one run, 40 ms after the last cell.
    fRunAgain.start();
}

void TLabWindow::AskForTerrain() {
    TTerrainDialog dialog(PerfectMazeSeedFromClock(), this);
    if (dialog.exec() == QDialog::Accepted) {
        // Even an accepted dialog may hold no seed, and then the board stays as it is.
        if (const std::optional<std::uint32_t> seed = dialog.Seed()) {
            LayTerrainOnBoard(*seed);
        }
    }
}

void TLabWindow::LayTerrainOnBoard(std::uint32_t seed) {
    LayTerrain(fBoard, seed);
    // Terrain comes in one piece, so the searches run at once and do not wait for the painting
    // timer.
    BoardEdited();
}

void TLabWindow::BoardEdited() {
    // The terrain can be laid while a stroke's timer is still running. Stopped here, it does not
    // run the same searches a second time.
    fRunAgain.stop();
    // Painted over, the board is no longer the maze it was named for.
    fBoardName.clear();
    setWindowTitle(QStringLiteral("Suchlabor"));
    if (fComparison != nullptr && fComparison->isVisible() && !(fComparedBoard == fBoard)) {
        fComparison->BoardChanged();
    }
    RunLanes();
}

// Every change that calls for new searches ends here: a new board, an edited one, another
// algorithm or a second board. The playback stops before the players change under the clock.
void TLabWindow::RunLanes() {
    fClock.Pause();
    std::vector<TPlayer*> players;
    for (TLabLane* lane : fLanes) {
        if (!lane->isHidden()) {
            lane->Run(fBoard);
            // The clock is given the address of the lane's own player and not a copy, so clock and
            // board look at the same state. A hidden lane is left out, and its steps do not count
            // in the timeline's length.
            players.push_back(&lane->Player());
        }
    }
    ResetPredictions();
    fClock.SetPlayers(players);
}

void TLabWindow::ShowMoved() {
    for (TLabLane* lane : fLanes) {
        if (!lane->isHidden()) {
            lane->ShowStep();
        }
    }
    // A shorter run would make setRange pull the value in and emit it: from step 80 with a new end
    // of 50 the timeline would itself seek to 50. Blocked, it only shows the clock's step.
    const QSignalBlocker blocker(Timeline);
    // The range is set before the value, or a step beyond the old end would be cut off at that
    // end.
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
            // The rate is asked at every start, as the window may have been moved to another
            // screen since the last one.
            fClock.SetFrameRate(screen->refreshRate());
        }
        fClock.Play();
    }
}

void TLabWindow::StepForward() {
    fClock.Pause();
    // The step is widened to 64 bits before adding, so that the sum cannot overflow. The target is
    // passed on unchecked, past the end here and -1 when stepping back from 0: the range is left
    // to the clock.
    fClock.SeekTo(std::int64_t{fClock.Step()} + 1);
}

void TLabWindow::StepBack() {
    fClock.Pause();
    fClock.SeekTo(std::int64_t{fClock.Step()} - 1);
}

void TLabWindow::SetSpeed(std::int32_t stepsPerSecond) {
    fClock.SetSpeed(stepsPerSecond);
    // The speed is read back from the clock, so box, slider and label show what it really took and
    // not what was asked for.
    const bool fastest = fClock.Speed() == TPlayClock::FastestSpeed;
    {
        // Box and slider both call SetSpeed when they change. Blocked, they show the new speed
        // without starting it all over.
        const QSignalBlocker fastestBlocker(Fastest);
        const QSignalBlocker sliderBlocker(SpeedSlider);
        Fastest->setChecked(fastest);
        // At the fastest speed the slider is switched off but keeps its place, which is the speed
        // to return to when the box is unticked.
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
    // Doubling from 10 goes 20, 40, 80, 160, 320, 640 and then 1,000 instead of 1,280. One step
    // further is the fastest speed, where the method stops.
    SetSpeed(fClock.Speed() >= TPlayClock::GreatestSpeed
                 ? TPlayClock::FastestSpeed
                 : std::min(fClock.Speed() * 2, TPlayClock::GreatestSpeed));
}

void TLabWindow::Slower() {
    // From the fastest speed the way back leads to the greatest counted one, then by halves
    // rounded down: 1,000, 500, 250, 125, 62 and so on. Half of 1 would be 0, which the max holds
    // at the least speed.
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
    // With no move left there is nothing to guess: the click is answered but not counted, and the
    // clock stays where it is.
    if (!next) {
        PredictionLine->setText(
            QStringLiteral("Die Suche ist zu Ende. Treffer: %1 von %2.").arg(fHits).arg(fGuesses));
        return;
    }
    const TCell expected = player.CellOf(*next);
    // Each guess counts once, and a hit only along with it, so the hits can never exceed the
    // guesses.
    ++fGuesses;
    const bool right = expected == TCell{row, col};
    fHits += right ? 1 : 0;
    // The two halves are filled in separately before they are joined, so the cell and the counts
    // each have their own %1.
    PredictionLine->setText(
        (right ? QStringLiteral("Richtig!")
               : QStringLiteral("Leider nicht: die Suche nimmt %1.").arg(LabCellText(expected))) +
        QStringLiteral(" Treffer: %1 von %2.").arg(fHits).arg(fGuesses));
    fClock.Pause();
    // Right or wrong, the search goes on to the move that was asked for, and the next click asks
    // about the one after it. The one clock takes the other lane along.
    fClock.SeekTo(*next);
}

void TLabWindow::ShowComparison() {
    // A window of its own beside the lab, made at its first use.
    if (fComparison == nullptr) {
        // The lab is the parent and deletes the window with itself. It is kept between uses, so
        // closing and reopening it does not connect the signal twice.
        fComparison = new TLabComparison(this);
        // The request to compute again takes the same way as the button: the window exists by
        // then, so only its rows and the remembered board are renewed.
        connect(fComparison, &TLabComparison::RecomputeAsked, this,
                Guarded([this] { ShowComparison(); }));
    }
    fComparison->SetRows(CompareSearches(fBoard), BoardName());
    // This copy tells TakeMainBoard and BoardEdited later whether the table still belongs to the
    // lab's board.
    fComparedBoard = fBoard;
    fComparison->show();
    fComparison->raise();
    fComparison->activateWindow();
}

QString TLabWindow::BoardName() const {
    // The greatest row and column count from 0, so each is one less than the size: 20 and 30 make
    // 21 × 31.
    const QString size =
        QStringLiteral("%1 × %2 Felder").arg(fBoard.MaxRow() + 1).arg(fBoard.MaxCol() + 1);
    return fBoardName.isEmpty() ? size : fBoardName + QStringLiteral(" · ") + size;
}

void TLabWindow::SetBoardNameSource(std::function<QString()> source) {
    // The source is only stored here and asked each time the main board is taken, so a board
    // already in the lab keeps the name it came with.
    fBoardNameSource = std::move(source);
}

void TLabWindow::SetTabOrder() {
    std::vector<QWidget*> order{TakeBoardButton, TwoBoards,   Prediction,    ProjectorColours,
                                SmallerText,     LargerText,  CompareButton, TerrainButton,
                                ToStartButton,   BackButton,  PlayButton,    ForwardButton,
                                ToEndButton,     SpeedSlider, Fastest,       Timeline};
    // Both lanes are in the chain from the start, since Tab passes over hidden widgets. The second
    // board then needs no new order when it appears.
    for (const TLabLane* lane : fLanes) {
        order.insert(order.end(), {static_cast<QWidget*>(lane->AlgorithmBox),
                                   static_cast<QWidget*>(lane->OrderBox), lane->View()});
    }
    // Each call puts one widget behind the one before it, so the pairs have to be set from front
    // to back to form a single chain.
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

void TLabWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The keys work at once: the first board has the focus.
    if (!event->spontaneous() && focusWidget() == nullptr) {
        fLanes[0]->View()->setFocus(Qt::OtherFocusReason);
    }
}

void TLabWindow::hideEvent(QHideEvent* event) {
    // A closed lab plays on for nobody.
    fClock.Pause();
    QWidget::hideEvent(event);
}

bool TLabWindow::TakeKey(const QKeyEvent& key) {
    // A control with the focus keeps its keys, as everywhere: Space presses a button or ticks a
    // box, the arrows move a slider or choose in a box. On a board, or on no control, they are
    // the lab's.
    if (key.key() == Qt::Key_F1 && key.modifiers() == Qt::NoModifier) {
        RunGuarded([&] { emit HelpAsked(); });
        return true;
    }
    // Esc closes the lab as it closes a dialog, wherever the focus is: in a page, where no
    // window manager offers a key for it, too.
    if (key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier) {
        // Closing hides the window, so hideEvent stops the playback on this way as well.
        close();
        return true;
    }
    const QWidget* focus = focusWidget();
    if (focus != nullptr && focus != this && qobject_cast<const TBoardView*>(focus) == nullptr) {
        return false;
    }
    // Shift is let through, as some keyboards need it for the plus. With Ctrl the plus and minus
    // belong to the text size shortcuts and are passed on.
    if ((key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) {
        return false;
    }
    // Only the default case takes this back, so each key named below is reported as used and goes
    // no further, even where it changes nothing, such as a plus at the fastest speed.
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
