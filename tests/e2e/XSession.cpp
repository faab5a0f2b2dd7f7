// A private X server with the real program in it, driven with xdotool and photographed.
#include "XSession.h"

#include "XWindowManager.h"

#include <QProcessEnvironment>
#include <QThread>

#include <cstdio>

namespace gangflur::e2e {

namespace {

// The test's own environment, redirected to the private display. Without the two removals, a
// platform plugin chosen for the test run, or a Wayland session on the developer's desktop, could
// keep the program off this X server.
QProcessEnvironment EnvironmentFor(const QString& display) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Window names are UTF-8: xdotool matches "Öffnen" only in a UTF-8 locale.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return environment;
}

} // namespace

TXSession::TXSession(int width, int height) : fServer(width, height) {}

// The body runs before the members are destroyed, so both processes are killed and waited for
// while fServer still exists. A process never started is a null pointer and is passed over.
TXSession::~TXSession() {
    for (QProcess* process : {fProgram.get(), fWindowManager.get()}) {
        if (process != nullptr && process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
}

// Polls WindowManagerRuns for up to 10 s per attempt, because a started process does not yet
// manage windows. An openbox that cannot be launched at all gives false at once, without another
// attempt.
bool TXSession::StartWindowManager() {
    const QByteArray display = Display().toLocal8Bit();
    QByteArray said;
    // A server just started can still turn away its first client while another one of the
    // same number goes down; openbox then ends at once, and is started again.
    for (int attempt = 0; attempt < 5; ++attempt) {
        fWindowManager = std::make_unique<QProcess>();
        fWindowManager->setProcessEnvironment(EnvironmentFor(Display()));
        fWindowManager->setProcessChannelMode(QProcess::MergedChannels);
        fWindowManager->start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        if (!fWindowManager->waitForStarted(10000)) {
            return false;
        }
        for (int waited = 0; waited < 10000; waited += 50) {
            if (WindowManagerRuns(display.constData())) {
                return true;
            }
            // Also notes that it ended, which only a wait tells.
            if (fWindowManager->waitForFinished(50)) {
                break;
            }
        }
        said = fWindowManager->readAll();
        // Still running means the whole 10 s passed without success, so only an openbox that ended
        // by itself is tried again. Thus the QProcess replaced in the next round has already
        // finished.
        if (fWindowManager->state() == QProcess::Running) {
            break;
        }
        QThread::msleep(200);
    }
    // What it said, for the test's report.
    fprintf(stderr, "openbox on %s did not start: %s\n", display.constData(), said.constData());
    return false;
}

// Takes effect only for a later StartProgram, which reads these values once, at launch.
void TXSession::SetProgramEnvironment(const QString& name, const QString& value) {
    fProgramEnvironment.insert(name, value);
}

QString TXSession::StartProgram(const QString& windowName, const QStringList& arguments) {
    fProgram = std::make_unique<QProcess>();
    QProcessEnvironment environment = EnvironmentFor(Display());
    // Inserted last, so a value set by the test wins over one from EnvironmentFor.
    environment.insert(fProgramEnvironment);
    fProgram->setProcessEnvironment(environment);
    if (!fProgramFolder.isEmpty()) {
        fProgram->setWorkingDirectory(fProgramFolder);
    }
    fProgram->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    fProgram->start(QStringLiteral(GANGFLUR_PROGRAM), arguments);
    if (!fProgram->waitForStarted(10000)) {
        return {};
    }
    const QString found = WaitForWindow(windowName);
    if (!found.isEmpty()) {
        // The window is mapped; give it a moment to paint.
        QThread::msleep(300);
    }
    return found;
}

// The name is a regular expression that must match the whole title: "Gangflur" does not find
// "Gangflur – Hinweise", but "Gangflur .+ Hinweise" does. Special characters in a literal title
// need escaping.
QString TXSession::FindWindow(const QString& name, const QString& except) {
    const QString found = Xdo({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                               QStringLiteral("--name"), QStringLiteral("^%1$").arg(name)});
    for (const QString& window : found.split('\n', Qt::SkipEmptyParts)) {
        if (window != except) {
            return window;
        }
    }
    return {};
}

// Only the pauses are counted: 10000 allows 200 looks, and the time each xdotool run takes comes
// on top. With 0 it does not look at all.
QString TXSession::WaitForWindow(const QString& name, int milliseconds, const QString& except) {
    for (int waited = 0; waited < milliseconds; waited += 50) {
        const QString found = FindWindow(name, except);
        if (!found.isEmpty()) {
            return found;
        }
        QThread::msleep(50);
    }
    return {};
}

bool TXSession::WaitForProgramEnd(int milliseconds) {
    return fProgram && fProgram->waitForFinished(milliseconds);
}

// Blocks until xdotool ends. A timeout and a run that prints nothing both give an empty string, so
// callers cannot tell them apart. Trimming drops the final newline, so a single line of output
// contains no '\n'.
QString TXSession::Xdo(const QStringList& arguments, int timeoutMs) {
    QProcess xdotool;
    xdotool.setProcessEnvironment(EnvironmentFor(Display()));
    xdotool.start(QStringLiteral("xdotool"), arguments);
    if (!xdotool.waitForFinished(timeoutMs)) {
        xdotool.kill();
        xdotool.waitForFinished();
        return {};
    }
    return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
}

// Keys are sent to whatever has the focus, not to the window by id, so later keys reach a menu
// that an earlier one opened. The pause after each key gives the program time to react.
void TXSession::Keys(const QString& window, const QStringList& keys) {
    Xdo({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    for (const QString& key : keys) {
        Xdo({QStringLiteral("key"), key});
        QThread::msleep(150);
    }
}

bool TXSession::RequestClose(const QString& window) {
    return SendCloseRequest(Display().toLocal8Bit().constData(), window.toULong());
}

QString TXSession::WindowName(const QString& window) {
    return Xdo({QStringLiteral("getwindowname"), window});
}

// Parses lines such as "WIDTH=817". A value that is not reported stays 0, so a failed query gives
// an empty rectangle at the origin.
QRect TXSession::WindowGeometry(const QString& window) {
    const QString shell =
        Xdo({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
    int x = 0, y = 0, w = 0, h = 0;
    for (const QString& line : shell.split('\n')) {
        const QString value = line.section('=', 1);
        if (line.startsWith(QStringLiteral("X=")))
            x = value.toInt();
        if (line.startsWith(QStringLiteral("Y=")))
            y = value.toInt();
        if (line.startsWith(QStringLiteral("WIDTH=")))
            w = value.toInt();
        if (line.startsWith(QStringLiteral("HEIGHT=")))
            h = value.toInt();
    }
    return {x, y, w, h};
}

// Takes the whole root window, so positions from WindowGeometry can be used as pixel coordinates
// directly. A timeout gives a null image.
QImage TXSession::Screenshot() {
    QProcess import;
    import.setProcessEnvironment(EnvironmentFor(Display()));
    import.start(QStringLiteral("import"),
                 {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    if (!import.waitForFinished(20000)) {
        import.kill();
        import.waitForFinished();
        return {};
    }
    return QImage::fromData(import.readAllStandardOutput(), "PNG");
}

// Measured from the bottom edge, so the menu bar's height need not be known: a window at y 0 and
// 720 high with a 696 client area gives y 24.
QPoint ClientOrigin(const QRect& window, int clientHeight) {
    return {window.x(), window.y() + window.height() - clientHeight};
}

// Judges each cell by its middle pixel alone, which must match the colour exactly. The board
// starts 20 pixels into the client area: at cell size 16 the first centre is (28, 28), and the
// last of 41 x 61 cells is (988, 668).
int CountCells(const QImage& shot, QPoint client, int cellSize, int rows, int cols,
               const QColor& colour) {
    int count = 0;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const QPoint centre = client + QPoint(20 + col * cellSize + cellSize / 2,
                                                  20 + row * cellSize + cellSize / 2);
            count += shot.pixelColor(centre) == colour ? 1 : 0;
        }
    }
    return count;
}

} // namespace gangflur::e2e
