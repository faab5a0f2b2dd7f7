// Fontconfig's configuration and font caches read ahead. Fontconfig keeps one configuration for
// the whole process, made once and safely from any thread; the toolkit's own first call then
// finds it made.
#include "platform/FontsReadAhead.h"

#include <fontconfig/fontconfig.h>

namespace gangflur {

// Where no thread can be had, Wait() reads them, as the toolkit would have.
TFontsReadAhead::TFontsReadAhead()
    : fReading(std::async(std::launch::async | std::launch::deferred, [] { FcInit(); })) {}

} // namespace gangflur
