// The runtime errors of the program, one type per message, each carrying its German text.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace gangflur {

// Base of every error the program reports to the user; what() is UTF-8.
class EGangflurError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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

class EFOpenError : public EGangflurError {
public:
    explicit EFOpenError(const std::string& fileName)
        : EGangflurError("Datei " + fileName + " kann nicht geöffnet werden") {}
};

class EFCreateError : public EGangflurError {
public:
    explicit EFCreateError(const std::string& fileName)
        : EGangflurError("Datei " + fileName + " kann nicht erstellt werden") {}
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
