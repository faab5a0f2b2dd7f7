// The random labyrinth as it was first built, attempt by attempt: the reference that the fast
// command is compared with, in tests and benchmarks.
#pragma once

#include <cstdint>

#include "core/Generation.h"

namespace gangflur::testing {

// Generation drawing every number through NextNumber and writing through the checked store.
void PlainGenerateMaze(THost& host, std::int32_t seed, std::int32_t percent, bool showCaption);

// "Zufaelliges Labyrinth": every attempt generated whole and tested (with the reachability test
// of the core, which is the one it was built with).
void PlainRandomLabyrinthCommand(THost& host, const TAttemptObserver& observer = {});

} // namespace gangflur::testing
