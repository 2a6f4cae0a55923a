#include "engine/platform/memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vh {
namespace {

/// Larger than what a frame allocates, and smaller than a page of an atlas.
[[maybe_unused]] constexpr int LargeBlockBytes = 1 << 20;

}  // namespace

void ReturnLargeBlocksAtOnce() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
#endif
}

}  // namespace vh
