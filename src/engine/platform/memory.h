#pragma once

namespace vh {

/// Has the allocator give every large block back to the system as soon as it is freed. Left to itself, it raises its
/// threshold for that after each large block freed, so that the decoded pictures and scenes of later loads fill holes
/// in its heap that it never returns, and resident memory grows with every area visited.
void ReturnLargeBlocksAtOnce();

}  // namespace vh
