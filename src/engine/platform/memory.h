#pragma once

namespace vh {

/// Gives the system back the pages that freed blocks left unused inside the heap. The allocator returns only the top
/// of its heap by itself, so without this the holes that decoded pictures leave between longer-lived blocks stay
/// resident, and memory grows from area to area. It takes a few milliseconds, so it is for after large frees only.
void ReturnFreedMemory();

/// Gives every block of a megabyte or more, such as decoded pictures and the driver's textures, pages of its own, which
/// go back to the system as soon as it is freed. The allocator would otherwise raise that bound after the first such
/// block is freed, and put the next ones in its heaps, where the holes that they leave stay resident: in a busy area
/// that is tens of megabytes. Once for the process.
void KeepLargeBlocksApart();

}  // namespace vh
