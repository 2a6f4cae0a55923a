#pragma once

namespace vh {

/// Gives the system back the pages that freed blocks left unused inside the heap. The allocator returns only the top
/// of its heap by itself, so without this the holes that decoded pictures leave between longer-lived blocks stay
/// resident, and memory grows from area to area. It takes a few milliseconds, so it is for after large frees only.
void ReturnFreedMemory();

}  // namespace vh
