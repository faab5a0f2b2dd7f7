// Freed memory kept for the next use, where the C library lets the program say so.
#include "core/Memory.h"

// <cstdlib> brings in the C library's own headers, glibc's <features.h> among them, which defines
// __GLIBC__: without a header before it, the test below is always false.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace gangflur {

void KeepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    // Fixing the thresholds also stops glibc from moving them by itself.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
#endif
}

} // namespace gangflur
