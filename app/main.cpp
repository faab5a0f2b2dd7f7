// Program start: the main window, then the message loop until the main window is closed.
#include <cstdio>
#include <string_view>

#include <QApplication>
#include <QTimer>

#include "platform/Display.h"
#include "platform/GermanTexts.h"
#include "platform/Guard.h"
#include "platform/Identity.h"
#include "ui/Unit1.h"

namespace {

constexpr const char* Usage =
    "Aufruf: gangflur [DATEI]\n"
    "Gangflur: Labyrinthe zeichnen, mit der Kugel durchwandern und dem Computer bei der\n"
    "Tiefensuche zusehen.\n"
    "\n"
    "  DATEI          lädt dieses Labyrinth beim Start\n"
    "  -h, --help     zeigt diese Hilfe\n"
    "  -v, --version  zeigt die Version\n";

// --help and --version answer on the terminal, also where there is no display.
bool AnsweredOnTheTerminal(int argc, char* argv[]) {
    if (argc != 2) {
        return false;
    }
    const std::string_view option = argv[1];
    if (option == "-h" || option == "--help") {
        std::fputs(Usage, stdout);
        return true;
    }
    if (option == "-v" || option == "--version") {
        std::printf("Gangflur %s\n", GANGFLUR_VERSION);
        return true;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    if (AnsweredOnTheTerminal(argc, argv)) {
        return 0;
    }
    // Qt aborts when it finds no display; say instead what to do.
    if (!gangflur::DisplayAvailable()) {
        std::fputs(gangflur::NoDisplayAdvice(), stderr);
        return 2;
    }
    QApplication app(argc, argv);
    gangflur::UseProgramIdentity(GANGFLUR_VERSION);
    gangflur::UseGermanQtTexts(app);
    // The main window's close decides when the program ends (see TForm1::closeEvent).
    QApplication::setQuitOnLastWindowClosed(false);

    gangflur::TForm1 form1;
    form1.show();

    // "gangflur FILE", as a file manager's "Open with" starts it: the maze is loaded once the
    // window is up, so that a bad file's message stands over the default board.
    // The name as the system has it: it need not be valid UTF-8. QApplication has taken its own
    // options out of argv.
    if (argc > 1) {
        const gangflur::TFileName name = gangflur::TFileName::FromNative(argv[1]);
        QTimer::singleShot(0, &form1,
                           gangflur::Guarded([&form1, name] { form1.LoadMazeFile(name); }));
    }
    return QApplication::exec();
}
