// Whether the program has a display to show its windows on, asked before Qt starts, and what to
// say when it has none or the one it was given does not answer.
#include "platform/Display.h"

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include <QString>
#include <QtGlobal>

namespace gangflur {

namespace {

constexpr int NoDisplayExitCode = 2;

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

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
    QtMessageHandler previous = nullptr;
    std::vector<std::pair<QtMsgType, std::pair<std::string, std::string>>> heldBack;
};
TGuardState* gGuard = nullptr;

// The platform plugin's notes while the application starts; only they tell of the display.
bool IsPlatformNote(const QMessageLogContext& context) {
    const std::string_view category = context.category != nullptr ? context.category : "";
    return category.substr(0, 7) == "qt.qpa.";
}

void OnStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        const std::string advice = UnreachableDisplayAdvice(gGuard->program);
        std::fputs(advice.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(NoDisplayExitCode);
    }
    if (IsPlatformNote(context)) {
        gGuard->heldBack.push_back({type, {context.category, message.toStdString()}});
        return;
    }
    gGuard->previous(type, context, message);
}

} // namespace

bool DisplayAvailable(bool namedOnTheCommandLine) {
#ifdef Q_OS_WIN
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

std::string UnreachableDisplayAdvice(const std::string& program) {
    std::string named;
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
        const std::string value = Variable(name);
        if (!value.empty()) {
            named += (named.empty() ? "" : ", ") + std::string(name) + "=" + value;
        }
    }
    return "Gangflur erreicht die grafische Anzeige nicht" +
           (named.empty() ? std::string() : " (" + named + ")") +
           ".\n"
           "Läuft dort eine grafische Sitzung, und darf dieses Programm sie benutzen?\n" +
           WithoutScreen(program);
}

TDisplayStartGuard::TDisplayStartGuard(std::string program) {
    gGuard = new TGuardState{std::move(program), nullptr, {}};
    gGuard->previous = qInstallMessageHandler(OnStartMessage);
}

TDisplayStartGuard::~TDisplayStartGuard() {
    qInstallMessageHandler(gGuard->previous);
    for (const auto& [type, note] : gGuard->heldBack) {
        const QMessageLogContext context(nullptr, 0, nullptr, note.first.c_str());
        gGuard->previous(type, context, QString::fromStdString(note.second));
    }
    delete gGuard;
    gGuard = nullptr;
}

} // namespace gangflur
