// Without fontconfig the toolkit finds its fonts otherwise: nothing to read ahead.
#include "platform/FontsReadAhead.h"

namespace gangflur {

TFontsReadAhead::TFontsReadAhead() = default;

} // namespace gangflur
