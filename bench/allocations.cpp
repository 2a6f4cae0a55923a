#include "allocations.h"

#include <fmt/core.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace {

std::atomic<std::uint64_t> Allocations{0};

}  // namespace

// Counting is all that these add, so aligned and array forms keep their defaults, which end up here or in malloc.
void* operator new(std::size_t size) {
    Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace vh::bench {

std::uint64_t AllocationCount() { return Allocations.load(std::memory_order_relaxed); }

void ExpectNoAllocation(benchmark::State& state, const std::function<void()>& work) {
    const std::uint64_t before = AllocationCount();
    work();
    const std::uint64_t made = AllocationCount() - before;
    if (made == 0) return;
    static std::string error;
    error = fmt::format("allocated {} times in a frame that created nothing", made);
    state.SkipWithError(error.c_str());
}

}  // namespace vh::bench
