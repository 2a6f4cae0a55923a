#pragma once

namespace vh {

/// Gives the system back the pages that freed blocks left unused inside the heap. The allocator returns only the top
/// of its heap by itself, so without this the holes that decoded pictures leave between longer-lived blocks stay
/// resident, and memory grows from area to area. It takes a few milliseconds, so it is for after large frees only.
void ReturnFreedMemory();

/// Keeps the allocator returning what is freed at the top of its heaps. By itself it raises that bound to twice the
/// size of each large block that it frees, so after a few decoded pictures tens of megabytes stay resident in each
/// thread's heap. Once for the process.
void KeepFreedMemoryReturned();

}  // namespace vh
