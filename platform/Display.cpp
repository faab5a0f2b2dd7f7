// Whether the program has a display to show its windows on, asked before Qt starts, and what to
// say when it has none or the one it was given does not answer.
#include "platform/Display.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include "platform/Terminal.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace gangflur {

namespace {

constexpr int NoDisplayExitCode = 2;

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

#ifndef Q_OS_WIN
// The program as a shell would take it back: quoted when it holds anything but the plain
// characters of a path.
std::string ForTheShell(const std::string& program) {
    bool plain = !program.empty();
    for (const char ch : program) {
        const bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                        (ch >= '0' && ch <= '9') || ch == '/' || ch == '.' || ch == '_' ||
                        ch == '-' || ch == '+';
        plain = plain && ok;
    }
    if (plain) {
        return program;
    }
    std::string quoted = "'";
    for (const char ch : program) {
        quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    }
    return quoted + "'";
}

#endif

std::string WithoutScreen(const std::string& program) {
#ifdef Q_OS_WIN
    (void)program;
    return {};
#else
    return "Ohne Bildschirm starten Sie es zum Beispiel mit: xvfb-run " + ForTheShell(program) +
           "\n";
#endif
}

struct TGuardState {
    std::string program;
    std::string named;
    QtMessageHandler previous = nullptr;
#ifdef Q_OS_UNIX
    int savedError = -1; // the real standard error, while the held-back one stands in for it
    std::FILE* held = nullptr;
#endif
};
// While a TDisplayStartGuard lives: the one the messages of the start are told through.
std::unique_ptr<TGuardState> gGuard;

// Everything written to standard error since the guard was made; standard error is the real
// one again afterwards.
std::string TakeHeldBack() {
    std::string text;
#ifdef Q_OS_UNIX
    if (gGuard->held == nullptr) {
        return text;
    }
    std::fflush(stderr);
    ::dup2(gGuard->savedError, STDERR_FILENO);
    ::close(gGuard->savedError);
    std::rewind(gGuard->held);
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, gGuard->held)) > 0;) {
        text.append(buffer, got);
    }
    std::fclose(gGuard->held);
    gGuard->held = nullptr;
#endif
    return text;
}

// The platform plugins' own words when they cannot reach their display (X11's, Wayland's).
bool DisplayDidNotAnswer(const std::string& said) {
    return said.find("could not connect to display") != std::string::npos ||
           said.find("Failed to create wl_display") != std::string::npos;
}

void OnStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        gGuard->previous(type, context, message);
        return;
    }
    const std::string said = TakeHeldBack();
    const std::string advice = DisplayDidNotAnswer(said)
                                   ? UnreachableDisplayAdvice(gGuard->program, gGuard->named)
                                   : "Gangflur kann seine Fenster nicht öffnen. Qt meldet:\n" +
                                         said + message.toStdString() + "\n";
    WriteText(stderr, advice);
    std::fflush(stderr);
    std::_Exit(NoDisplayExitCode);
}

} // namespace

bool DisplayAvailable(bool namedOnTheCommandLine) {
#if defined(Q_OS_WIN) || defined(Q_OS_WASM)
    // A Windows desktop, and a browser's page, always have their screen.
    (void)namedOnTheCommandLine;
    return true;
#else
    if (namedOnTheCommandLine) {
        return true;
    }
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!Variable(name).empty()) {
            return true;
        }
    }
    return false;
#endif
}

std::string NoDisplayAdvice(const std::string& program) {
    return "Gangflur braucht eine grafische Anzeige, aber DISPLAY ist nicht gesetzt.\n" +
           WithoutScreen(program);
}

std::string UnreachableDisplayAdvice(const std::string& program, const std::string& named) {
    std::string names = named;
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
        const std::string value = Variable(name);
        if (!value.empty()) {
            names += (names.empty() ? "" : ", ") + std::string(name) + "=" + value;
        }
    }
    return "Gangflur erreicht die grafische Anzeige nicht" +
           (names.empty() ? std::string() : " (" + names + ")") +
           ".\n"
           "Läuft dort eine grafische Sitzung, und darf dieses Programm sie benutzen?\n" +
           WithoutScreen(program);
}

TDisplayStartGuard::TDisplayStartGuard(std::string program, std::string named) {
    gGuard = std::make_unique<TGuardState>(
        TGuardState{.program = std::move(program), .named = std::move(named)});
#if defined(Q_OS_UNIX) && !defined(Q_OS_WASM)
    // Also what the libraries under the toolkit write themselves, as Wayland's does.
    std::fflush(stderr);
    gGuard->held = std::tmpfile();
    gGuard->savedError = gGuard->held != nullptr ? ::dup(STDERR_FILENO) : -1;
    if (gGuard->savedError < 0 || ::dup2(::fileno(gGuard->held), STDERR_FILENO) < 0) {
        if (gGuard->savedError >= 0) {
            ::close(gGuard->savedError);
        }
        if (gGuard->held != nullptr) {
            std::fclose(gGuard->held);
        }
        gGuard->held = nullptr;
    }
#endif
    gGuard->previous = qInstallMessageHandler(OnStartMessage);
}

TDisplayStartGuard::~TDisplayStartGuard() {
    qInstallMessageHandler(gGuard->previous);
    const std::string said = TakeHeldBack();
    WriteText(stderr, said);
    gGuard.reset();
}

bool SystemPrintDialogNeedsAPrinter() {
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}

TPaintingWithoutDisplay::TPaintingWithoutDisplay() {
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    // Windows paints without showing a window on its own platform; elsewhere the offscreen
    // platform has the fonts of the system, without a display.
#ifdef Q_OS_WIN
    std::snprintf(fPlatform, sizeof fPlatform, "%s", "windows");
#else
    std::snprintf(fPlatform, sizeof fPlatform, "%s", "offscreen");
#endif
    // What the toolkit says of its own set-up (no runtime folder, no session) is no news on
    // the command line; its errors still go out.
    fPreviousHandler = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (type == QtCriticalMsg || type == QtFatalMsg) {
                std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
            }
        });
    fApplication = std::make_unique<QGuiApplication>(fArgc, fArgv);
}

TPaintingWithoutDisplay::~TPaintingWithoutDisplay() {
    if (fApplication) {
        fApplication.reset();
        qInstallMessageHandler(fPreviousHandler);
    }
}

} // namespace gangflur
