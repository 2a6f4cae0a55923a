#include "engine/platform/memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vh {

void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace vh
