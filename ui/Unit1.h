// The main window TForm1 with its menu, board picture and ball TMaus.
#pragma once

#include <array>

#include <QMainWindow>

#include "core/Host.h"
#include "core/ManualPlay.h"
#include "core/PerfectMaze.h"
#include "platform/FileName.h"
#include "platform/Pump.h"
#include "platform/TBoardPicture.h"
#include "platform/TShape.h"
#include "ui/WorksheetJobs.h"

class QAction;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QScreen;
class QScrollArea;

namespace gangflur {

class TForm2;
class TForm3;
class TLabWindow;

// The ball the player moves.
class TMaus : public TShape {
    Q_OBJECT
public:
    explicit TMaus(QWidget* parent);

    bool FDragging = false; // the left button went down on the ball and has not come up
    int FDownX = 0;         // where the pointer was in the ball when the drag began
    int FDownY = 0;

protected:
    // Dragging moves the ball pixel by pixel, anywhere; it never snaps and changes no cell.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The one ball of the program, owned by the main window.
extern TMaus* Ball;

class TForm1 : public QMainWindow, public THost {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // THost
    void DrawCell(std::int32_t row, std::int32_t col, std::int32_t cellSize,
                  TCellState state) override;
    void LayoutAndDraw() override;
    void ProcessMessages() override;
    void Sleep(std::int32_t milliseconds) override;
    void SetCaption(const std::string& caption) override;
    void ShowMessage(const std::string& text) override;
    std::int32_t ScreenWidth() override;
    void SetMainMenusEnabled(bool enabled) override;
    void HideBall() override;
    void ShowBall() override;
    std::int32_t DelayField() override;
    std::int32_t StartPercentField() override;

    // Reads a maze file and, when it is valid, shows it; a bad file changes nothing.
    void LoadMazeFile(const TFileName& name);
    // "Irrgarten": the perfect maze, in the given size or the board's own, remembered with how
    // to make it again.
    void MakePerfectMaze(TMazeGenerator generator, std::uint32_t seed,
                         std::optional<std::pair<std::int32_t, std::int32_t>> size = {});
    // Lays terrain of this seed anew on the board's open cells, and shows it.
    void LayTerrainOnBoard(std::uint32_t seed);
    // "Ins Hauptfenster" in the lab: its board, walls and costs, becomes the main board.
    void TakeLabBoard(const TBoard& board);

    // The client area: the blue widget that holds board picture and ball.
    QWidget* ClientArea() const { return fClient; }
    TBoardPicture* Image1 = nullptr;
    QScrollArea* ScrollBox = nullptr;

    // The menu bar MainMenu1, top-level items and their items.
    QMenu* Datei1 = nullptr;
    QAction* NeuvonHand1 = nullptr;
    QAction* Neu1 = nullptr;
    QAction* LadeGangflur1 = nullptr;
    QAction* SpeichereGangflur1 = nullptr;
    QAction* Drucken1 = nullptr;
    QAction* ArbeitsblattSpeichern1 = nullptr;
    QAction* Beenden1 = nullptr;
    QMenu* ErzeugeLabyrinth1 = nullptr;
    QAction* ZuflligeVerteilung1 = nullptr;
    QAction* Beispiel11 = nullptr;
    QAction* Beispiel21 = nullptr;
    QAction* Beispiel31 = nullptr;
    QAction* Beispiel41 = nullptr;
    QMenu* Irrgarten1 = nullptr; // the perfect mazes, one item per generator
    QAction* IrrgartenMitStartwert1 = nullptr;
    QMenu* Start1 = nullptr;
    QAction* VonHand1 = nullptr;
    std::array<QAction*, 8> Suche{};
    QAction* WelchesZielisterreichbar1 = nullptr;
    QAction* Suchlabor1 = nullptr;
    QAction* Stop1 = nullptr;
    QMenu* Einstellungen1 = nullptr;
    QAction* Verzoegerung100ms = nullptr;
    QAction* Verzoegerung10ms = nullptr;
    QAction* KeineVerzgerung1 = nullptr;
    QAction* VielZuSchnell1 = nullptr;
    QAction* WeitereEinstellungen1 = nullptr;
    QAction* FarbenFuerBeamer1 = nullptr;
    QMenu* Hilfe1 = nullptr;
    QAction* Hinweis = nullptr;
    QAction* Hinweis1 = nullptr;
    QAction* SuchlaborHilfe1 = nullptr;

    // The text window and the settings dialog, made hidden with the main window.
    TForm2* Form2 = nullptr;
    TForm3* Form3 = nullptr;
    // The search lab, made when it is first opened.
    TLabWindow* LabWindow = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateMenus();
    void CreateDatei1(QMenuBar* MainMenu1);
    void CreateErzeugeLabyrinth1(QMenuBar* MainMenu1);
    void CreateStart1(QMenuBar* MainMenu1);
    void CreateEinstellungen1(QMenuBar* MainMenu1);
    void CreateHilfe1(QMenuBar* MainMenu1);
    // The menu items' keys, and F10 for the menu bar.
    void CreateKeys();
    // Check marks on the delay items: the one whose value Delay has, none for another value.
    void ShowDelayChecks();
    // F10: the menu bar's first enabled menu, open.
    void OpenFirstMenu();
    // A menu item whose handler runs through the guard.
    QAction* AddItem(QMenu* menu, const QString& text, void (TForm1::*handler)());
    void FormCreate();
    void FormDestroy();
    void FitWindowToClientArea(QSize clientSize);
    // The refresh rate of the screen the window stands on, the primary one before it has been
    // shown; 0 without screens.
    double RefreshRate() const;
    // The cells painted since the last frame reach the screen at the next processing of
    // messages.
    void ShowBoardNow();

    // Every key press aimed at the main window or one of its children, before they see it.
    void FormKeyDown(const QKeyEvent& event);
    // The ball one step towards `key`, as its arrow key moves it.
    void MoveBall(TKey key);
    void Image1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Start1Click();
    void VonHand1Click();
    void NeuvonHand1Click();
    void LadeGangflur1Click();
    void SpeichereGangflur1Click();
    void Beispiel11Click();
    void HinweisClick();
    void Hinweis1Click();
    void SuchlaborHilfe1Click();

    void Stop1Click();
    void Beenden1Click();
    void ZuflligeVerteilung1Click();
    void Beispiel21Click();
    void Beispiel31Click();
    void Beispiel41Click();
    // "Suche 1" to "Suche 8".
    void Bisrechtsunten1Click(std::int32_t order);
    void WelchesZielisterreichbar1Click();
    void Neu1Click();
    // The delay commands set Delay and the settings field "Verzögerung" alike.
    void SetDelay(std::int32_t milliseconds);
    void Verzoegerung100msClick();
    void Verzoegerung10msClick();
    void KeineVerzgerung1Click();
    void VielZuSchnell1Click();
    void WeitereEinstellungen1Click();
    // "Irrgarten mit Startwert ...": generator, seed and size asked, then the maze made.
    void IrrgartenMitStartwert1Click();
    // "Suchlabor ...": the lab window, with the board as it stands when it opens.
    void Suchlabor1Click();
    // The lab window, joined to the main window's palette, help and board.
    void MakeLabWindow();
    // "Farben für Beamer": the board and the ball in the projector palette, or in their own.
    void FarbenFuerBeamer1Click(bool on);
    // "Drucken ..." and "Arbeitsblatt speichern ...": the worksheet's dialog, then the printer
    // or the file (PDF, SVG or PNG by its extension).
    void Drucken1Click();
    void ArbeitsblattSpeichern1Click();
    // The board as a worksheet takes it, with how to make it again while it is still the
    // perfect maze made last.
    TWorksheetBoard WorksheetBoard() const;
    // Its name ("Irrgarten Prim, Startwert 7") under the same condition.
    std::string PerfectMazeName() const;
    bool IsStillTheLastPerfectMaze() const;
    // That maze, made anew, while the board's walls are still its walls.
    std::optional<TBoard> LastPerfectMazeWhileItIs() const;

    QWidget* fClient = nullptr;
    // A command's pumps and pauses: the board once a display frame, input once an input look
    // interval.
    TPacedPump fPump{[this] { Image1->ShowPendingCells(); }, [this] { return RefreshRate(); }};
    std::optional<TMazeChoice> fLastPerfectMaze;
    // The seed of the terrain laid on that maze since it was made, if any.
    std::optional<std::uint32_t> fLastTerrainSeed;
    TWorksheetCommands fWorksheets;
};

} // namespace gangflur
