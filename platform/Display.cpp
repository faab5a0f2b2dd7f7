// Whether the program has a display to show its windows on, asked before Qt starts.
#include "platform/Display.h"

#include <cstdlib>

#include <QtGlobal>

namespace gangflur {

bool DisplayAvailable() {
#ifdef Q_OS_WIN
    return true;
#else
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
#endif
}

const char* NoDisplayAdvice() {
    return "Gangflur braucht eine grafische Anzeige, aber DISPLAY ist nicht gesetzt.\n"
           "Ohne Bildschirm starten Sie es zum Beispiel mit: xvfb-run build/gangflur\n";
}

} // namespace gangflur
