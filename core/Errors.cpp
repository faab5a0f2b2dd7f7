// The full-stop rule of the top-level error report.
#include "core/Errors.h"

namespace gangflur {

std::string FileMessage(const std::string& fileName, const std::string& what,
                        const std::string& reason) {
    std::string message = "Datei „";
    message += fileName;
    message += "“";
    message += what;
    if (!reason.empty()) {
        message += ": ";
        message += reason;
    }
    return message;
}

std::string ErrorReportText(const std::string& message) {
    if (message.empty()) {
        return message;
    }
    // A UTF-8 multi-byte character stands for a Windows-1252 byte of at least 0x80, or for a
    // character that has no byte there at all; either way it comes after ".".
    const auto last = static_cast<unsigned char>(message.back());
    if (last > static_cast<unsigned char>('.')) {
        return message + ".";
    }
    return message;
}

} // namespace gangflur
