// The main window TForm1 with its menu, board picture and ball TMaus.
#include "ui/Unit1.h"

#include <algorithm>

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

#include "core/Commands.h"
#include "core/Editing.h"
#include "core/Generation.h"
#include "core/Layout.h"
#include "core/ManualPlay.h"
#include "core/PerfectMaze.h"
#include "core/Search.h"
#include "core/Terrain.h"
#include "files/MazeText.h"
#include "platform/BrowserFiles.h"
#include "platform/FileDialogs.h"
#include "platform/Guard.h"
#include "platform/KeyPreview.h"
#include "platform/MazeFile.h"
#include "platform/MessageBox.h"
#include "platform/Page.h"
#include "platform/Pump.h"
#include "platform/Screen.h"
#include "platform/Swipes.h"
#include "platform/Utf8.h"
#include "ui/LabWindow.h"
#include "ui/MazeSeedDialog.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/WorksheetJobs.h"

namespace gangflur {

TMaus* Ball = nullptr;

namespace {

const QColor Blue(0, 0, 255);

QPalette WithWindowColour(QPalette palette, const QColor& colour) {
    palette.setColor(QPalette::Window, colour);
    return palette;
}

TKey KeyOf(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Left:
        return TKey::Left;
    case Qt::Key_Up:
        return TKey::Up;
    case Qt::Key_Right:
        return TKey::Right;
    case Qt::Key_Down:
        return TKey::Down;
    default:
        return TKey::Other;
    }
}

// F3 and F4 belong to their menu items, also while those are disabled; Tab moves the focus. (The
// other keys of the menus are never seen here while they work; while "Datei" is disabled, the
// Ctrl pressed for Ctrl+O, Ctrl+S or Ctrl+Q is a key like any other.)
bool IsNotForManualPlay(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const int key = event.key();
    return key == Qt::Key_Tab || key == Qt::Key_Backtab ||
           ((key == Qt::Key_F3 || key == Qt::Key_F4) && modifiers == Qt::NoModifier);
}

} // namespace

TMaus::TMaus(QWidget* parent) : TShape(parent) {
    FDragging = false;
    SetBox(x(), y(), BallBoxWidth, FieldSize - 2);
    SetBrushColor(StandardPalette().ball);
}

void TMaus::mousePressEvent(QMouseEvent* event) {
    TShape::mousePressEvent(event);
    // The ball's whole box takes the click; the board underneath does not see it.
    event->accept();
    if (event->button() == Qt::LeftButton) {
        FDragging = true;
        const QPoint at = event->position().toPoint();
        FDownX = at.x();
        FDownY = at.y();
    }
}

void TMaus::mouseMoveEvent(QMouseEvent* event) {
    TShape::mouseMoveEvent(event);
    event->accept();
    if (FDragging) {
        const QPoint at = event->position().toPoint();
        move(x() + at.x() - FDownX, y() + at.y() - FDownY);
    }
}

void TMaus::mouseReleaseEvent(QMouseEvent* event) {
    TShape::mouseReleaseEvent(event);
    event->accept();
    if (event->button() == Qt::LeftButton) {
        FDragging = false;
    }
}

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Labyrinth"));
    PageTitleFollows(*this);
    resize(1024, 768);
    // Centred at the first showing; fitted to the board again when the window manager's frame
    // turns out other than expected.
    PlaceWhenFirstShown(this, Guarded([this] { FitWindowToClientArea(fClient->size()); }));
    // The window itself holds the keyboard focus, so that it has it back after the menus.
    setFocusPolicy(Qt::StrongFocus);

    ScrollBox = new QScrollArea(this);
    ScrollBox->setFrameShape(QFrame::NoFrame);
    ScrollBox->setWidgetResizable(false);
    ScrollBox->setFocusPolicy(Qt::NoFocus);
    // Blue also where the window is larger than the board.
    ScrollBox->viewport()->setPalette(WithWindowColour(ScrollBox->viewport()->palette(), Blue));
    ScrollBox->viewport()->setAutoFillBackground(true);
    fClient = new QWidget;
    fClient->setAutoFillBackground(true);
    ScrollBox->setWidget(fClient);
    setCentralWidget(ScrollBox);

    Image1 = new TBoardPicture(fClient);
    Image1->move(BoardMargin, BoardMargin);
    // The board's terrain: what the lab's searches and the worksheets pay for each cell.
    Image1->SetCostSource([](std::int32_t row, std::int32_t col) { return GridCosts(row, col); });
    connect(Image1, &TBoardPicture::MouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                RunGuarded([&] { Image1MouseDown(button, shift, x, y); });
            });
    // In a browser, where tablets are, a finger taps cells as the mouse clicks them and swipes
    // the ball along a cell for each cell length it travels.
    if (SwipesOnBoards()) {
        new TSwipes(
            *Image1, [this] { return ComputeLayout(ScreenWidth()).cellSize; },
            [this](QPoint at) {
                RunGuarded(
                    [&] { Image1MouseDown(Qt::LeftButton, Qt::NoModifier, at.x(), at.y()); });
            },
            [this](TKey direction) {
                RunGuarded([&] {
                    if (Ball != nullptr) {
                        MoveBall(direction);
                    }
                });
            });
    }
    new TKeyPreview(this,
                    [this](const QKeyEvent& event) { RunGuarded([&] { FormKeyDown(event); }); });

    // Whenever the program waits for input, the board on the screen is the whole board: the
    // end of a command, a dialog or a menu opened in the middle of one.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            Guarded([this] { ShowBoardNow(); }));

    CreateMenus();
    // The window manager answers while the board is laid out, its first text measured. Asked
    // once the menu bar is made, not before: without a session bus, the toolkit starts one there
    // (a process of its own, forked), and a process forked while another thread holds a lock
    // can hang.
    AskFrameAhead(this);
    RunGuarded([this] { FormCreate(); });
    Form2 = new TForm2(this);
    Form3 = new TForm3(*this, this);
}

TForm1::~TForm1() {
    FormDestroy();
}

QAction* TForm1::AddItem(QMenu* menu, const QString& text, void (TForm1::*handler)()) {
    QAction* action = menu->addAction(text);
    connect(action, &QAction::triggered, this, Guarded([this, handler] { (this->*handler)(); }));
    return action;
}

void TForm1::CreateMenus() {
    QMenuBar* MainMenu1 = menuBar();
    // The underlined letters (mnemonics) differ within each menu; the texts read as before.
    CreateDatei1(MainMenu1);
    CreateErzeugeLabyrinth1(MainMenu1);
    CreateStart1(MainMenu1);
    // "Stop" has no items: it runs when clicked.
    Stop1 = MainMenu1->addAction(QStringLiteral("St&op"));
    connect(Stop1, &QAction::triggered, this, Guarded([this] { Stop1Click(); }));
    CreateEinstellungen1(MainMenu1);
    CreateHilfe1(MainMenu1);
    CreateKeys();
}

// "Datei".
void TForm1::CreateDatei1(QMenuBar* MainMenu1) {
    Datei1 = MainMenu1->addMenu(QStringLiteral("&Datei"));
    NeuvonHand1 = AddItem(Datei1, QStringLiteral("Neu von &Hand"), &TForm1::NeuvonHand1Click);
    Neu1 = AddItem(Datei1, QStringLiteral("Neu &automatisch"), &TForm1::Neu1Click);
    LadeGangflur1 = AddItem(Datei1, QStringLiteral("&Lade Gangflur"), &TForm1::LadeGangflur1Click);
    SpeichereGangflur1 =
        AddItem(Datei1, QStringLiteral("&Speichere Gangflur"), &TForm1::SpeichereGangflur1Click);
    Drucken1 = AddItem(Datei1, QStringLiteral("&Drucken ..."), &TForm1::Drucken1Click);
    ArbeitsblattSpeichern1 = AddItem(Datei1, QStringLiteral("A&rbeitsblatt speichern ..."),
                                     &TForm1::ArbeitsblattSpeichern1Click);
    Datei1->addSeparator();
    Beenden1 = AddItem(Datei1, QStringLiteral("&Beenden"), &TForm1::Beenden1Click);
}

// "Erzeuge Labyrinth", with the perfect mazes in "Irrgarten".
void TForm1::CreateErzeugeLabyrinth1(QMenuBar* MainMenu1) {
    ErzeugeLabyrinth1 = MainMenu1->addMenu(QStringLiteral("&Erzeuge Labyrinth"));
    ZuflligeVerteilung1 = AddItem(ErzeugeLabyrinth1, QStringLiteral("&Zufaelliges Labyrinth"),
                                  &TForm1::ZuflligeVerteilung1Click);
    Beispiel11 =
        AddItem(ErzeugeLabyrinth1, QStringLiteral("Beispiel &20*30"), &TForm1::Beispiel11Click);
    Beispiel21 =
        AddItem(ErzeugeLabyrinth1, QStringLiteral("Beispiel &40*60"), &TForm1::Beispiel21Click);
    Beispiel31 =
        AddItem(ErzeugeLabyrinth1, QStringLiteral("Beispiel &80*120"), &TForm1::Beispiel31Click);
    Beispiel41 =
        AddItem(ErzeugeLabyrinth1, QStringLiteral("Beispiel &120*180"), &TForm1::Beispiel41Click);
    ErzeugeLabyrinth1->addSeparator();
    Irrgarten1 = ErzeugeLabyrinth1->addMenu(QStringLiteral("&Irrgarten"));
    // The underlined letter of each generator's item, none twice in the submenu.
    static constexpr char16_t Letters[] = {u'T', u'P', u'K', u'W', u'A', u'E',
                                           u'J', u'S', u'B', u'G', u'R'};
    for (std::size_t i = 0; i < AllGenerators.size(); ++i) {
        const TMazeGenerator generator = AllGenerators[i];
        QString text = FromUtf8(GeneratorName(generator));
        text.insert(text.indexOf(QChar(Letters[i])), QLatin1Char('&'));
        QAction* item = Irrgarten1->addAction(text);
        connect(item, &QAction::triggered, this, Guarded([this, generator] {
                    MakePerfectMaze(generator, PerfectMazeSeedFromClock());
                }));
    }
    Irrgarten1->addSeparator();
    IrrgartenMitStartwert1 = AddItem(Irrgarten1, QStringLiteral("&Irrgarten mit Startwert ..."),
                                     &TForm1::IrrgartenMitStartwert1Click);
}

// "Start": by hand, the eight searches, the reachable targets and the lab.
void TForm1::CreateStart1(QMenuBar* MainMenu1) {
    Start1 = MainMenu1->addMenu(QStringLiteral("&Start"));
    connect(Start1, &QMenu::aboutToShow, this, Guarded([this] { Start1Click(); }));
    // Each search names the directions it tries when the pointer rests on it.
    Start1->setToolTipsVisible(true);
    VonHand1 = AddItem(Start1, QStringLiteral("&Von Hand"), &TForm1::VonHand1Click);
    for (std::size_t i = 0; i < Suche.size(); ++i) {
        const auto order = static_cast<std::int32_t>(i + 1);
        Suche[i] = Start1->addAction(QStringLiteral("Suche &%1").arg(order));
        Suche[i]->setToolTip(FromUtf8(SearchOrderDirections(order)));
        connect(Suche[i], &QAction::triggered, this,
                Guarded([this, order] { Bisrechtsunten1Click(order); }));
    }
    Start1->addSeparator();
    WelchesZielisterreichbar1 = AddItem(Start1, QStringLiteral("&Welches Ziel ist erreichbar?"),
                                        &TForm1::WelchesZielisterreichbar1Click);
    Start1->addSeparator();
    Suchlabor1 = AddItem(Start1, QStringLiteral("Such&labor ..."), &TForm1::Suchlabor1Click);
}

// "Einstellungen".
void TForm1::CreateEinstellungen1(QMenuBar* MainMenu1) {
    Einstellungen1 = MainMenu1->addMenu(QStringLiteral("E&instellungen"));
    // The delay items carry a check mark when Delay has their value, whoever set it.
    connect(Einstellungen1, &QMenu::aboutToShow, this, Guarded([this] { ShowDelayChecks(); }));
    Verzoegerung100ms = AddItem(Einstellungen1, QStringLiteral("Verzögerung: &100 Millisekunten"),
                                &TForm1::Verzoegerung100msClick);
    Verzoegerung10ms = AddItem(Einstellungen1, QStringLiteral("Verzögerung: 1&0 Millisekunten"),
                               &TForm1::Verzoegerung10msClick);
    KeineVerzgerung1 = AddItem(Einstellungen1, QStringLiteral("&Keine Verzögerung"),
                               &TForm1::KeineVerzgerung1Click);
    VielZuSchnell1 = AddItem(Einstellungen1, QStringLiteral("&Zeigt sofort Endzustand"),
                             &TForm1::VielZuSchnell1Click);
    for (QAction* item : {Verzoegerung100ms, Verzoegerung10ms, KeineVerzgerung1, VielZuSchnell1}) {
        item->setCheckable(true);
    }
    Einstellungen1->addSeparator();
    WeitereEinstellungen1 = AddItem(Einstellungen1, QStringLiteral("&Weitere Einstellungen ..."),
                                    &TForm1::WeitereEinstellungen1Click);
    Einstellungen1->addSeparator();
    // Off at every start, as every setting.
    FarbenFuerBeamer1 = Einstellungen1->addAction(QStringLiteral("&Farben für Beamer"));
    FarbenFuerBeamer1->setCheckable(true);
    connect(FarbenFuerBeamer1, &QAction::toggled, this,
            [this](bool on) { RunGuarded([&] { FarbenFuerBeamer1Click(on); }); });
}

// "Hilfe".
void TForm1::CreateHilfe1(QMenuBar* MainMenu1) {
    Hilfe1 = MainMenu1->addMenu(QStringLiteral("&Hilfe"));
    Hinweis = AddItem(Hilfe1, QStringLiteral("&Hinweis"), &TForm1::HinweisClick);
    Hinweis1 = AddItem(Hilfe1, QStringLiteral("ü&ber"), &TForm1::Hinweis1Click);
    SuchlaborHilfe1 =
        AddItem(Hilfe1, QStringLiteral("&Suchlabor, Irrgärten und Arbeitsblätter ..."),
                &TForm1::SuchlaborHilfe1Click);
}

void TForm1::CreateKeys() {
    // The keys. They work in every window of the program but the modal settings dialog, and
    // not while their menu is disabled.
    const std::pair<QAction*, QKeySequence> keys[] = {
        {NeuvonHand1, QKeySequence(Qt::Key_F3)},
        {Neu1, QKeySequence(Qt::Key_F4)},
        {LadeGangflur1, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {SpeichereGangflur1, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {Drucken1, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {Beenden1, QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {Hinweis, QKeySequence(Qt::Key_F1)},
    };
    for (const auto& [item, key] : keys) {
        item->setShortcut(key);
        item->setShortcutContext(Qt::ApplicationShortcut);
    }
    // F10 opens the menu bar, as on other desktops: its first menu that is enabled.
    auto* menuBarKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuBarKey, &QShortcut::activated, this, Guarded([this] { OpenFirstMenu(); }));
}

void TForm1::ShowDelayChecks() {
    const std::pair<QAction*, std::int32_t> items[] = {{Verzoegerung100ms, 100},
                                                       {Verzoegerung10ms, 10},
                                                       {KeineVerzgerung1, 0},
                                                       {VielZuSchnell1, -1}};
    for (const auto& [item, value] : items) {
        item->setChecked(Delay == value);
    }
}

void TForm1::OpenFirstMenu() {
    for (QAction* top : menuBar()->actions()) {
        if (top->menu() != nullptr && top->isEnabled() && top->isVisible()) {
            menuBar()->setActiveAction(top);
            return;
        }
    }
}

void TForm1::FormCreate() {
    StartProgram();
    Ball = new TMaus(fClient);
    Ball->raise();
    Ball->show();
    LayoutAndDraw();
}

void TForm1::FormDestroy() {
    delete Ball;
    Ball = nullptr;
}

void TForm1::DrawCell(std::int32_t row, std::int32_t col, std::int32_t cellSize, TCellState state) {
    Image1->PaintCell(row, col, cellSize, state);
}

void TForm1::LayoutAndDraw() {
    const TBoardLayout layout = ComputeLayout(ScreenWidth());
    BallLeftOffset = layout.ballLeft;
    BallTopOffset = layout.ballTop;
    if (Ball != nullptr) {
        Ball->SetBox(layout.ballLeft, layout.ballTop, Ball->width(), layout.ballHeight);
    }
    FitWindowToClientArea(QSize(layout.clientWidth, layout.clientHeight));
    fClient->setPalette(WithWindowColour(fClient->palette(), Blue));
    Image1->setGeometry(BoardMargin, BoardMargin, layout.pictureWidth, layout.pictureHeight);

    // Every cell in its state, as a PaintCell of each would paint it.
    Image1->PaintBoard(Grid, MaxRow, MaxCol, layout.cellSize);
}

void TForm1::FitWindowToClientArea(QSize clientSize) {
    FitMainWindow(this, ScrollBox, fClient, clientSize, 2 * BoardMargin);
}

void TForm1::ProcessMessages() {
    fPump.ProcessMessages();
}

void TForm1::Sleep(std::int32_t milliseconds) {
    fPump.Sleep(milliseconds);
}

double TForm1::RefreshRate() const {
    const QScreen* screen = windowHandle() != nullptr ? windowHandle()->screen() : nullptr;
    screen = screen != nullptr ? screen : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->refreshRate() : 0;
}

void TForm1::ShowBoardNow() {
    fPump.ShowNow();
}

void TForm1::SetCaption(const std::string& caption) {
    setWindowTitle(FromUtf8(caption));
}

void TForm1::ShowMessage(const std::string& text) {
    // The box reports on the board as it is: the board stands under it.
    ShowBoardNow();
    ShowMessageBox(FromUtf8(text));
}

std::int32_t TForm1::ScreenWidth() {
    return PrimaryScreenWidth();
}

void TForm1::SetMainMenusEnabled(bool enabled) {
    for (QMenu* menu : {Datei1, ErzeugeLabyrinth1, Start1}) {
        menu->menuAction()->setEnabled(enabled);
    }
}

void TForm1::HideBall() {
    if (Ball != nullptr) {
        Ball->hide();
    }
}

void TForm1::ShowBall() {
    if (Ball != nullptr) {
        Ball->raise();
        Ball->show();
    }
}

std::int32_t TForm1::DelayField() {
    return Form3->SpinEdit4->Value();
}

std::int32_t TForm1::StartPercentField() {
    return Form3->SpinEdit6->Value();
}

void TForm1::FormKeyDown(const QKeyEvent& event) {
    if (Ball == nullptr || IsNotForManualPlay(event)) {
        return;
    }
    MoveBall(KeyOf(event));
}

void TForm1::MoveBall(TKey key) {
    const TBallPosition moved = gangflur::FormKeyDown(*this, key, {Ball->x(), Ball->y()});
    Ball->move(moved.left, moved.top);
}

void TForm1::Image1MouseDown(Qt::MouseButton /*button*/, Qt::KeyboardModifiers /*shift*/, int x,
                             int y) {
    ToggleCellAt(*this, x, y);
}

void TForm1::Start1Click() {
    ClearMarksCommand(*this);
}

void TForm1::VonHand1Click() {
    ManualPlayCommand(*this);
}

void TForm1::NeuvonHand1Click() {
    NewManualCommand(*this);
}

void TForm1::LoadMazeFile(const TFileName& name) {
    ApplyMaze(*this, ReadMazeFile(name));
    LayoutAndDraw();
}

void TForm1::LadeGangflur1Click() {
    if (FilesThroughBrowser()) {
        // The browser's chooser answers later, when this command has long returned.
        OpenThroughBrowser(QString(), [window = QPointer<TForm1>(this)](const QString& path) {
            RunGuarded([&] {
                if (window) {
                    window->LoadMazeFile(path);
                }
            });
        });
        return;
    }
    if (const std::optional<QString> path = AskFileName(this, TFileDialogKind::Open)) {
        LoadMazeFile(*path);
    }
}

void TForm1::SpeichereGangflur1Click() {
    const std::string text = MazeText();
    if (const std::optional<QString> path = AskFileName(this, TFileDialogKind::Save)) {
        WriteMazeFile(*path, text);
        HandToBrowser(*path);
    }
}

void TForm1::Beispiel11Click() {
    StoredExampleCommand(*this);
}

void TForm1::HinweisClick() {
    Form2->ShowHelpPage();
}

void TForm1::Hinweis1Click() {
    Form2->ShowAboutPage();
}

void TForm1::SuchlaborHilfe1Click() {
    Form2->ShowGuidePage();
}

void TForm1::ZuflligeVerteilung1Click() {
    RandomLabyrinthCommand(*this);
}

void TForm1::Beispiel21Click() {
    SeededExampleCommand(*this, TSeededExample::Example40x60);
}

void TForm1::Beispiel31Click() {
    SeededExampleCommand(*this, TSeededExample::Example80x120);
}

void TForm1::Beispiel41Click() {
    SeededExampleCommand(*this, TSeededExample::Example120x180);
}

void TForm1::Bisrechtsunten1Click(std::int32_t order) {
    SearchCommand(*this, order);
}

void TForm1::WelchesZielisterreichbar1Click() {
    ReachableCommand(*this);
}

void TForm1::Neu1Click() {
    NewAutomaticCommand(*this);
}

void TForm1::SetDelay(std::int32_t milliseconds) {
    Delay = milliseconds;
    Form3->SpinEdit4->SetValue(milliseconds);
    ShowDelayChecks();
}

void TForm1::Verzoegerung100msClick() {
    SetDelay(100);
}

void TForm1::Verzoegerung10msClick() {
    SetDelay(10);
}

void TForm1::KeineVerzgerung1Click() {
    SetDelay(0);
}

void TForm1::VielZuSchnell1Click() {
    SetDelay(-1);
}

void TForm1::FarbenFuerBeamer1Click(bool on) {
    const TBoardPalette& palette = on ? ProjectorPalette() : StandardPalette();
    Image1->SetPalette(palette);
    if (Ball != nullptr) {
        Ball->SetBrushColor(palette.ball);
    }
    if (LabWindow != nullptr) {
        LabWindow->SetPalette(palette);
    }
}

void TForm1::IrrgartenMitStartwert1Click() {
    // While the board is still the perfect maze made last, the dialog opens on it; else on a
    // new seed and the board's size.
    const TMazeChoice start =
        IsStillTheLastPerfectMaze()
            ? *fLastPerfectMaze
            : TMazeChoice{TMazeGenerator::Backtracker, PerfectMazeSeedFromClock(),
                          std::clamp(MaxRow, 1, 500), std::clamp(MaxCol, 1, 500)};
    TMazeSeedDialog dialog(start, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    if (const std::optional<TMazeChoice> choice = dialog.Choice()) {
        MakePerfectMaze(choice->generator, choice->seed, std::pair{choice->maxRow, choice->maxCol});
    }
}

void TForm1::Suchlabor1Click() {
    // Made at its first use: the lab costs nothing until a class asks for it.
    if (LabWindow == nullptr) {
        MakeLabWindow();
    }
    if (LabWindow->isHidden()) {
        LabWindow->TakeMainBoard();
        LabWindow->show();
    }
    LabWindow->raise();
    LabWindow->activateWindow();
}

void TForm1::MakeLabWindow() {
    LabWindow = new TLabWindow(this);
    LabWindow->SetPalette(FarbenFuerBeamer1->isChecked() ? ProjectorPalette() : StandardPalette());
    LabWindow->SetBoardNameSource([this] { return FromUtf8(PerfectMazeName()); });
    // "Beamerfarben" in the lab is the menu item's switch: both windows change together.
    connect(LabWindow, &TLabWindow::ProjectorColoursChosen, this,
            [this](bool on) { RunGuarded([&] { FarbenFuerBeamer1->setChecked(on); }); });
    connect(LabWindow, &TLabWindow::HelpAsked, this, Guarded([this] { SuchlaborHilfe1Click(); }));
    connect(LabWindow, &TLabWindow::BoardHandedBack, this,
            [this](const TBoard& board) { RunGuarded([&] { TakeLabBoard(board); }); });
}

void TForm1::WeitereEinstellungen1Click() {
    Form3->Open();
}

void TForm1::Stop1Click() {
    ShowBoardNow();
    StopCommand(*this);
}

void TForm1::Beenden1Click() {
    close();
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The window is fitted to the board before it is first shown; only now are its menu bar's
    // height and its frame what the platform makes of them (on Windows the menu bar comes out
    // taller than it said), so it is fitted once more.
    if (!event->spontaneous()) {
        QTimer::singleShot(0, this, Guarded([this] { FitWindowToClientArea(fClient->size()); }));
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    event->accept();
    NoteMainWindowClosed();
}

void TForm1::MakePerfectMaze(TMazeGenerator generator, std::uint32_t seed,
                             std::optional<std::pair<std::int32_t, std::int32_t>> size) {
    PerfectMazeCommand(*this, generator, seed, size);
    fLastPerfectMaze = TMazeChoice{generator, seed, MaxRow, MaxCol};
    fLastTerrainSeed.reset();
}

void TForm1::TakeLabBoard(const TBoard& board) {
    // A running search goes on over the board it began on.
    if (!Datei1->menuAction()->isEnabled()) {
        ShowMessage("Während einer Suche nimmt das Hauptfenster kein Brett an. Bitte nach der "
                    "Suche noch einmal „Ins Hauptfenster“.");
        return;
    }
    // As a loaded maze: its walls and costs, the caption of a board from elsewhere.
    board.ApplyToGrid();
    SetCaption("Gangflur");
    LayoutAndDraw();
    raise();
}

void TForm1::LayTerrainOnBoard(std::uint32_t seed) {
    TBoard board = TBoard::FromGrid();
    LayTerrain(board, seed);
    board.ApplyToGrid();
    LayoutAndDraw();
    fLastTerrainSeed = seed;
}

std::string TForm1::PerfectMazeName() const {
    if (!IsStillTheLastPerfectMaze()) {
        return "";
    }
    return PerfectMazeCaption(fLastPerfectMaze->generator, fLastPerfectMaze->seed);
}

bool TForm1::IsStillTheLastPerfectMaze() const {
    return LastPerfectMazeWhileItIs().has_value();
}

std::optional<TBoard> TForm1::LastPerfectMazeWhileItIs() const {
    if (!fLastPerfectMaze) {
        return std::nullopt;
    }
    // Drawn over, loaded or made anew since, the board is another maze; terrain laid on it
    // leaves the maze as it was.
    const TMazeChoice& last = *fLastPerfectMaze;
    TBoard board = TBoard::FromGrid();
    board.ClearMarks();
    board.ClearCosts();
    TBoard made = GeneratePerfectMaze(last.generator, last.maxRow, last.maxCol, last.seed);
    if (!(board == made)) {
        return std::nullopt;
    }
    return made;
}

TWorksheetBoard TForm1::WorksheetBoard() const {
    TWorksheetBoard now{TBoard::FromGrid(), {}, std::nullopt};
    std::optional<TBoard> made = LastPerfectMazeWhileItIs();
    if (!made) {
        return now;
    }
    const TMazeChoice& last = *fLastPerfectMaze;
    // The command makes the board's terrain too only where it is the terrain of the seed laid
    // last; terrain painted or taken from the lab since has no command.
    TBoard board = now.board;
    board.ClearMarks();
    std::optional<std::uint32_t> terrain;
    if (fLastTerrainSeed) {
        LayTerrain(*made, *fLastTerrainSeed);
        if (board == *made) {
            terrain = fLastTerrainSeed;
        }
    }
    now.origin = GeneratedOrigin(last.generator, last.seed, last.maxRow, last.maxCol, terrain);
    if (!terrain && board.HasCosts()) {
        now.origin.command.clear();
    }
    now.perfectMaze = last;
    return now;
}

void TForm1::Drucken1Click() {
    if (FilesThroughBrowser()) {
        // A page has no printers of its own: the worksheet becomes a PDF, which the browser
        // prints.
        ArbeitsblattSpeichern1Click();
        return;
    }
    fWorksheets.Print(this, [this] { return WorksheetBoard(); });
}

void TForm1::ArbeitsblattSpeichern1Click() {
    fWorksheets.Save(
        this, [this] { return WorksheetBoard(); }, FieldSize, Image1->Palette());
}

} // namespace gangflur
