// The benchmarks hand out memory as the program does: freed memory is kept for the next use.
#include "core/Memory.h"

namespace {

const bool gKept = [] {
    gangflur::KeepFreedMemoryForReuse();
    return true;
}();

} // namespace
