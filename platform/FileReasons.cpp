// Why a file could not be read or written, in German, from what the system said.
#include "platform/FileReasons.h"

#include <cerrno>

#include <sys/stat.h>

namespace gangflur {

// Turns an errno value, a file mode or a refused link into a German phrase without a full stop, to
// be set into a longer message. The functions keep no state and touch no file; errno is not read
// here, so callers must pass it in before another call changes it.
std::string FileErrorReason(int error, TFileAccess access) {
    const bool reading = access == TFileAccess::Read;
    switch (error) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return "kein Platz mehr auf dem Datenträger";
    case EACCES:
    case EPERM:
        return reading ? "keine Leserechte" : "keine Schreibrechte";
    case EROFS:
        return "der Datenträger ist schreibgeschützt";
    case EISDIR:
        return "ist ein Ordner";
    case ENAMETOOLONG:
        return "Name zu lang";
    case ENOENT:
        // Opening for writing usually creates a missing file, so this error then points at the
        // folder.
        return reading ? "gibt es nicht" : "den Ordner gibt es nicht";
    case ENOTDIR:
        return "ein Teil des Pfads ist kein Ordner";
#ifdef ELOOP
    case ELOOP:
        return "die Verknüpfungen bilden eine Schleife";
#endif
    case EFBIG:
        return "die Datei wird zu groß für den Datenträger";
    case EIO:
        return "Ein-/Ausgabefehler des Datenträgers";
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
        return "die Datei ist in Gebrauch";
    case EMFILE:
    case ENFILE:
        return "zu viele offene Dateien";
    case ENOMEM:
        return "zu wenig Arbeitsspeicher";
    // A non-blocking descriptor reports this instead of waiting, as an empty pipe does while a
    // writer holds it open.
    case EAGAIN:
        return "sie liefert keine Daten, sondern wartet auf welche";
    case ENXIO:
    case ENODEV:
        return "das Gerät gibt es nicht";
    case EBADF:
        return reading ? "ist nicht zum Lesen geöffnet" : "ist nicht zum Schreiben geöffnet";
    case EPIPE:
        return "der Empfänger hat die Verbindung geschlossen";
    default:
        // The number keeps an unlisted error identifiable: 22 gives "Systemfehler 22".
        return "Systemfehler " + std::to_string(error);
    }
}

// An empty result means a regular file.
std::string NotARegularFileReason(unsigned mode) {
    // The mask drops the permission bits: 0100644 becomes 0100000, S_IFREG.
    switch (mode & S_IFMT) {
    case S_IFREG:
        return "";
    case S_IFDIR:
        return "ist ein Ordner";
#ifdef S_IFIFO
    case S_IFIFO:
        return "ist eine Pipe (FIFO), keine gewöhnliche Datei";
#endif
#ifdef S_IFSOCK
    case S_IFSOCK:
        return "ist ein Socket, keine gewöhnliche Datei";
#endif
    case S_IFCHR:
#ifdef S_IFBLK
    case S_IFBLK:
#endif
        return "ist ein Gerät, keine gewöhnliche Datei";
    default:
        return "ist keine gewöhnliche Datei";
    }
}

std::string ReadOnlyFileReason() {
    return "ist schreibgeschützt";
}

// Checks nothing itself; the caller must have established owner and folder rights.
std::string ForeignLinkReason() {
    return "sie ist eine Verknüpfung eines anderen Benutzers in einem Ordner, in den alle "
           "schreiben dürfen; ihr wird nicht gefolgt";
}

} // namespace gangflur
