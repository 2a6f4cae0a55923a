#include "engine/platform/memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vh {
namespace {

/// The allocator's own bound for mapping a block by itself, which it would otherwise reach only by steps.
constexpr int LargestHeapBlock = 32 << 20;
/// Free memory at the top of a heap beyond this goes back to the system.
constexpr int MostFreeAtTop = 1 << 20;

}  // namespace

void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void KeepFreedMemoryReturned() {
#if defined(__GLIBC__)
    static const bool once =
        mallopt(M_MMAP_THRESHOLD, LargestHeapBlock) != 0 && mallopt(M_TRIM_THRESHOLD, MostFreeAtTop) != 0;
    (void)once;
#endif
}

}  // namespace vh
