// Whether the program has a display to show its windows on, asked before Qt starts, and what to
// say when it has none or the one it was given does not answer.
#pragma once

#include <memory>
#include <string>

#include <QtGlobal>

class QGuiApplication;

namespace gangflur {

// On X11 and Wayland a session names its display in the environment; Qt would abort without
// one. Windows always has its desktop. A platform or display given on the command line counts
// as named.
bool DisplayAvailable(bool namedOnTheCommandLine);

// What to tell a user who started the program without a display; `program` is the program as
// it was started.
std::string NoDisplayAdvice(const std::string& program);

// What to tell a user whose display was named but did not answer; `named` is what the command
// line named (-platform, -display), "" for nothing.
std::string UnreachableDisplayAdvice(const std::string& program, const std::string& named);

// While it lives, what the toolkit writes to standard error is held back, and a platform that
// cannot be started ends the program with exit code 2 instead of Qt's abort: with
// UnreachableDisplayAdvice when the display did not answer, else with a German line and what
// the toolkit said. Made before the QApplication, ended once it stands; what it held back then
// goes out as usual.
class TDisplayStartGuard {
public:
    TDisplayStartGuard(std::string program, std::string named);
    ~TDisplayStartGuard();
    TDisplayStartGuard(const TDisplayStartGuard&) = delete;
    TDisplayStartGuard& operator=(const TDisplayStartGuard&) = delete;
};

// Whether the system's print dialog needs a printer to open at all (Windows' does; Qt's own
// dialog elsewhere offers printing into a PDF file).
bool SystemPrintDialogNeedsAPrinter();

// Painting text (worksheets into files) needs the toolkit's fonts, which come with a GUI
// application. While it lives, there is one that needs no display: the program's own if it has
// one, else one on a platform that shows nothing.
class TPaintingWithoutDisplay {
public:
    TPaintingWithoutDisplay();
    ~TPaintingWithoutDisplay();
    TPaintingWithoutDisplay(const TPaintingWithoutDisplay&) = delete;
    TPaintingWithoutDisplay& operator=(const TPaintingWithoutDisplay&) = delete;

private:
    int fArgc = 3;
    char fName[9] = "gangflur";
    char fOption[10] = "-platform";
    char fPlatform[10];
    char* fArgv[4] = {fName, fOption, fPlatform, nullptr};
    std::unique_ptr<QGuiApplication> fApplication;
    QtMessageHandler fPreviousHandler = nullptr;
};

} // namespace gangflur
