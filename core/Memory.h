// How the program's memory is handed out: freed memory is kept for the next use.
#pragma once

namespace gangflur {

// Freed memory stays with the process, up to a bound, instead of going back to the system: the
// lab's traces, its comparison's and a worksheet's buffers are made again and again, and a
// page of memory fresh from the system costs more on many machines than the work done in it.
// Allocations up to 32 MiB come from the heap, and up to 128 MiB of free memory at its top are
// kept. Called once, first thing in the program (and in the benchmarks, which measure what the
// program does); where the C library has no such setting (Windows, the browser, whose heap never
// shrinks), it does nothing.
void KeepFreedMemoryForReuse();

} // namespace gangflur
