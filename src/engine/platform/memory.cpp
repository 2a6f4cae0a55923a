#include "engine/platform/memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vh {
namespace {

constexpr int LargeBlock = 1 << 20;

}  // namespace

void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void KeepLargeBlocksApart() {
#if defined(__GLIBC__)
    static const bool once = mallopt(M_MMAP_THRESHOLD, LargeBlock) != 0;
    (void)once;
#endif
}

}  // namespace vh
