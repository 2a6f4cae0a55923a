/*
 * Spreads the indices over threads through one shared counter, so a thread that is done with a
 * short piece of work takes the next index at once. Each index has its own slot for a failure, so
 * the threads need no lock and the messages come out in the order of the indices.
 */
#include "parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace vh {

void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::vector<std::string> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (const std::exception& error) {
                failures[index] = error.what();
            }
        }
    };
    // `hardware_concurrency` may return 0 when the number is unknown, hence at least 1.
    std::vector<std::thread> threads(std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (std::thread& thread : threads) thread = std::thread(drain);
    for (std::thread& thread : threads) thread.join();

    std::erase(failures, "");
    if (!failures.empty()) throw ContentError(Join(failures, "\n"));
}

}  // namespace vh
