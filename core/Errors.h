// The runtime errors of the program, one type per message, each carrying its German text.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace gangflur {

// Base of every error the program reports to the user; what() is UTF-8. Besides its message an
// error may carry the message told in full, where the program knows more than the message says
// (the file's name in quotes, the line, the reason the system gave): the command line and the
// dialogs of the additions show that; the specified windows keep their messages.
class EGangflurError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    // The message told in full; the message itself where nothing more is known.
    std::string Detailed() const { return fDetailed.empty() ? std::string(what()) : fDetailed; }
    bool HasDetails() const { return !fDetailed.empty(); }
    void SetDetailed(std::string detailed) { fDetailed = std::move(detailed); }

private:
    std::string fDetailed;
};

class ERangeError : public EGangflurError {
public:
    ERangeError() : EGangflurError("Fehler bei Bereichsprüfung") {}
};

class EIntOverflow : public EGangflurError {
public:
    EIntOverflow() : EGangflurError("Integerüberlauf") {}
};

class EDivByZero : public EGangflurError {
public:
    EDivByZero() : EGangflurError("Division durch Null") {}
};

class EStackOverflow : public EGangflurError {
public:
    EStackOverflow() : EGangflurError("Stack-Überlauf") {}
};

class EConvertError : public EGangflurError {
public:
    explicit EConvertError(const std::string& text)
        : EGangflurError("'" + text + "' ist kein gültiger Integerwert") {}
};

class EListError : public EGangflurError {
public:
    explicit EListError(std::int64_t index)
        : EGangflurError("Der Index der Liste überschreitet das Maximum (" + std::to_string(index) +
                         ")") {}
};

// "Datei „NAME“ WHAT: REASON", the reason left out where there is none.
std::string FileMessage(const std::string& fileName, const std::string& what,
                        const std::string& reason);

// A file that cannot be read; told in full with its name in quotes and, where known, why
// ("Datei „m.txt“ kann nicht geöffnet werden: gibt es nicht").
class EFOpenError : public EGangflurError {
public:
    explicit EFOpenError(const std::string& fileName, const std::string& reason = "")
        : EGangflurError("Datei " + fileName + " kann nicht geöffnet werden") {
        SetDetailed(FileMessage(fileName, " kann nicht geöffnet werden", reason));
    }
};

// A file that cannot be written; told in full as EFOpenError is.
class EFCreateError : public EGangflurError {
public:
    explicit EFCreateError(const std::string& fileName, const std::string& reason = "")
        : EGangflurError("Datei " + fileName + " kann nicht erstellt werden") {
        SetDetailed(FileMessage(fileName, " kann nicht erstellt werden", reason));
    }
};

// A long job the user stopped: no error and nothing to report, so no EGangflurError; what the
// job had begun is undone on the way out.
class ECancelled : public std::exception {
public:
    const char* what() const noexcept override { return "Abgebrochen"; }
};

// The worksheets' and pictures' own messages.
class ENoSvgInThisBuild : public EGangflurError {
public:
    ENoSvgInThisBuild()
        : EGangflurError("Diese Ausgabe von Gangflur schreibt Arbeitsblätter als PDF und PNG, "
                         "nicht als SVG") {}
};

class EPngNotWritten : public EGangflurError {
public:
    explicit EPngNotWritten(const std::string& reason)
        : EGangflurError("Das Bild ließ sich nicht als PNG schreiben: " + reason) {}
};

class EPictureTooLarge : public EGangflurError {
public:
    EPictureTooLarge(std::int32_t width, std::int32_t height)
        : EGangflurError("Für ein Bild von " + std::to_string(width) + " × " +
                         std::to_string(height) + " Bildpunkten reicht der Speicher nicht.") {}
};

class ENotPrinted : public EGangflurError {
public:
    ENotPrinted() : EGangflurError("Das Arbeitsblatt ließ sich nicht drucken.") {}
};

class ENoPrinter : public EGangflurError {
public:
    ENoPrinter()
        : EGangflurError("Es ist kein Drucker eingerichtet. Das Arbeitsblatt lässt sich mit "
                         "„Datei | Arbeitsblatt speichern ...“ als PDF speichern und später "
                         "drucken") {}
};

// A maze file's header holds a value the board cannot take.
class EMazeValueRange : public EGangflurError {
public:
    // What: the value's German name with its article, as in "Die Feldgröße".
    EMazeValueRange(const std::string& what, std::int32_t value, std::int32_t lowest,
                    std::int32_t highest)
        : EGangflurError(what + " " + std::to_string(value) + " liegt nicht im Bereich " +
                         std::to_string(lowest) + " bis " + std::to_string(highest) + ".") {}
};

// A file that goes on far beyond anything a maze needs before the maze is complete.
class EFileTooLarge : public EGangflurError {
public:
    explicit EFileTooLarge(const std::string& fileName)
        : EGangflurError("Die Datei " + fileName + " ist zu groß für ein Labyrinth.") {}
};

// The text of the top-level error report: the message, with a full stop added when its last
// character (as a Windows-1252 byte) comes after "." in the code table.
std::string ErrorReportText(const std::string& message);

} // namespace gangflur
