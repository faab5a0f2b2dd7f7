// Why a file could not be read or written, in German, from what the system said.
#pragma once

#include <string>

namespace gangflur {

enum class TFileAccess { Read, Write };

// The reason for the system's error number, for the end of a message ("Datei „x“ kann nicht
// erstellt werden: kein Platz mehr auf dem Datenträger"): lower case, no full stop.
std::string FileErrorReason(int error, TFileAccess access);

// Why an entry that is no regular file is neither read nor replaced: "ist ein Ordner", "ist eine
// Pipe (FIFO), keine gewöhnliche Datei", ... from its mode as stat gives it; "" for a regular
// file.
std::string NotARegularFileReason(unsigned mode);

// A file that the user may not write, or that nobody may (its mode without a write bit):
// replaced through a rename it would lose the protection it was given.
std::string ReadOnlyFileReason();
// Why a symbolic link is not followed: it lies in a folder that everybody may write to, and
// belongs neither to the user nor to the folder's owner.
std::string ForeignLinkReason();

} // namespace gangflur
