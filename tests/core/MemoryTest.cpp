// Freed memory kept by the process for the next use, as the program asks for at its start.
#include <gtest/gtest.h>

#include <cstdlib>

// glibc's allocator from 2.33 on, whose figures mallinfo2() gives; the sanitizers bring their own.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#if __GLIBC_PREREQ(2, 33)
#include <malloc.h>
#define GANGFLUR_GLIBC_ALLOCATOR 1
#endif
#endif

#include "core/Memory.h"

namespace gangflur {
namespace {

// A block of a trace's size comes from the heap, not from a mapping of its own that free()
// would hand back to the system at once, and once freed it stays for the next allocation. In a
// process of its own: where other tests freed large blocks before, glibc has moved its threshold
// by itself, and the block would come from the heap anyway.
TEST(MemoryDeathTest, aLargeBlockComesFromTheHeapAndStaysWhenFreed) {
#if !defined(GANGFLUR_GLIBC_ALLOCATOR)
    GTEST_SKIP() << "only glibc's allocator has these settings, and the sanitizers bring their own";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            KeepFreedMemoryForReuse();
            constexpr std::size_t Bytes = std::size_t{8} << 20;
            const std::size_t mappings = mallinfo2().hblks;
            void* block = std::malloc(Bytes);
            if (block == nullptr) {
                std::exit(3);
            }
            static_cast<volatile char*>(block)[Bytes - 1] = 1;
            const bool fromTheHeap = mallinfo2().hblks == mappings;
            std::free(block);
            const bool kept = mallinfo2().fordblks >= Bytes;
            std::exit(!fromTheHeap ? 1 : !kept ? 2 : 0);
        },
        ::testing::ExitedWithCode(0), "");
#endif
}

} // namespace
} // namespace gangflur
