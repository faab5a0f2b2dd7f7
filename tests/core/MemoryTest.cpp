// Freed memory kept by the process for the next use, as the program asks for at its start.
#include <gtest/gtest.h>

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "core/Memory.h"

namespace gangflur {
namespace {

// A block of a trace's size comes from the heap, not from a mapping of its own that free()
// would hand back to the system at once, and once freed it stays for the next allocation.
TEST(Memory, aLargeBlockComesFromTheHeapAndStaysWhenFreed) {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "only glibc's allocator has these settings, and the sanitizers bring their own";
#else
    KeepFreedMemoryForReuse();
    constexpr std::size_t Bytes = std::size_t{8} << 20;
    const struct mallinfo2 before = mallinfo2();
    void* block = std::malloc(Bytes);
    ASSERT_NE(block, nullptr);
    static_cast<volatile char*>(block)[Bytes - 1] = 1;
    EXPECT_EQ(mallinfo2().hblks, before.hblks);
    std::free(block);
    EXPECT_GE(mallinfo2().fordblks, Bytes);
#endif
}

} // namespace
} // namespace gangflur
