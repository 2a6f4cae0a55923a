#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>

namespace vh::bench {

/// How many times `operator new` has been called in this process so far.
std::uint64_t AllocationCount();

/// Fails the row when `work`, which should create nothing, allocates.
void ExpectNoAllocation(benchmark::State& state, const std::function<void()>& work);

}  // namespace vh::bench
