// A private X server with the real program in it, driven with xdotool and photographed.
#pragma once

#include <memory>

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>

#include "support/XServer.h"

namespace gangflur::e2e {

class TXSession {
public:
    // Starts an Xvfb of the given size on a free display.
    explicit TXSession(int width = 1280, int height = 1024);
    ~TXSession();

    bool ServerRunning() const { return fServer.Running(); }
    // Starts openbox on the server, as a desktop has a window manager that frames windows and
    // places them; true once it runs.
    bool StartWindowManager();
    QString Display() const { return fServer.Display(); }

    // What the next StartProgram runs with besides the display: more variables, and the folder.
    void SetProgramEnvironment(const QString& name, const QString& value);
    void SetProgramFolder(const QString& folder) { fProgramFolder = folder; }

    // Starts the program with these arguments and waits for its main window; returns the
    // window id or "".
    QString StartProgram(const QString& windowName = QStringLiteral("Labyrinth"),
                         const QStringList& arguments = {});
    // A visible window whose whole name is this, other than `except`, looked for once; its id
    // or "".
    QString FindWindow(const QString& name, const QString& except = {});
    // Waits for a visible window whose whole name is this, other than `except`; returns its id
    // or "".
    QString WaitForWindow(const QString& name, int milliseconds = 10000,
                          const QString& except = {});
    QProcess& Program() { return *fProgram; }
    bool WaitForProgramEnd(int milliseconds);

    // Runs xdotool with these arguments on this display; returns its output, trimmed.
    QString Xdo(const QStringList& arguments, int timeoutMs = 20000);
    // Focuses the window and types the keys (xdotool key names), one after another.
    void Keys(const QString& window, const QStringList& keys);

    // Asks the window to close as a window manager's close button does (WM_DELETE_WINDOW).
    bool RequestClose(const QString& window);

    QString WindowName(const QString& window);
    QRect WindowGeometry(const QString& window);
    QImage Screenshot();

private:
    testing::TXServer fServer;
    QProcessEnvironment fProgramEnvironment;
    QString fProgramFolder;
    std::unique_ptr<QProcess> fProgram;
    std::unique_ptr<QProcess> fWindowManager;
};

// The main window's client area on screen: below the menu bar, clientHeight pixels high.
QPoint ClientOrigin(const QRect& window, int clientHeight);

// How many cells of a rows x cols board, drawn at cell size s from the client origin, show
// this colour at their centre.
int CountCells(const QImage& shot, QPoint client, int cellSize, int rows, int cols,
               const QColor& colour);

} // namespace gangflur::e2e
