/*
 * Creates the values of a run on first use and destroys them in reverse order when the run ends.
 */
#include "engine/base/run_local.h"

#include <utility>

#include "engine/base/error.h"

namespace vh {

RunStorage::~RunStorage() {
    // Destructors of the values may read other `RunLocal`s, which must resolve to this run.
    RunStorage* const previous = std::exchange(Current, this);
    while (!Order.empty()) {
        const Made made = Order.back();
        Order.pop_back();
        made.Destroy(Values[made.Index]);
        Values[made.Index] = nullptr;
    }
    Current = previous == this ? nullptr : previous;
}

void* RunStorage::Create(std::atomic<std::size_t>& index, void* (*make)(), void (*destroy)(void*)) {
    static std::atomic<std::size_t> lastIndex = 0;
    if (!Current) throw GameError("The state of a run was used with no engine running on this thread.");
    // Index 0 means unset. If two threads race, the loser adopts the winner's index and its own
    // number goes unused.
    if (std::size_t unset = 0; index == unset) index.compare_exchange_strong(unset, ++lastIndex);
    void* const value = make();
    if (Current->Values.size() <= index) Current->Values.resize(index + 1);
    Current->Values[index] = value;
    Current->Order.push_back({index, destroy});
    return value;
}

}  // namespace vh
