#pragma once

#include <cstddef>
#include <functional>

namespace vh {

/// Calls `work` for every index below `count`, on all cores. Failures are gathered and thrown as one at the end.
void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace vh
