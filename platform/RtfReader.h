// A reader for the rich text format, for the subset the program's pages are written in.
#pragma once

#include <string_view>

class QTextDocument;

namespace gangflur {

// Replaces the document's content with the RTF text: groups, \par, \pard, \plain, \ql \qc \qr
// \qj, the font table and \f, \fs, the colour table and \cf, \b and \i, \line, \tab, \'hh as
// Windows-1252, \uN, and escaped braces and backslashes. Unknown control words are skipped, and
// so are \* destinations and the groups of tables and pictures. Malformed text (unbalanced
// braces, a cut-off escape, an unknown font or colour) gives what could be read.
void ReadRtf(std::string_view rtf, QTextDocument& document);

} // namespace gangflur
