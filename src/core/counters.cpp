/*
 * Advances the 16-bit step counters and keeps hive members on the value of the first in their
 * list.
 */
#include "core/counters.h"

#include "engine/base/error.h"
#include "engine/base/lists.h"
#include "engine/base/numbers.h"

namespace vh {

int BasicCounter::operator%(std::int64_t n) const {
    const auto divisor = Wrap<std::int16_t>(n);
    return divisor == 0 ? Counter : Counter % divisor;
}

// The sum is an `int`, so 32767 becomes 32768 and then wraps to -32768.
void BasicCounter::OnStep() { Counter = Wrap<std::int16_t>(Counter + 1); }

int HiveCounter::HiveIndex() const {
    const int index = IndexOf(*AllHiveCounters, Get<HiveCounter>());
    if (index < 0) throw GameError("The counter is not part of the hive.");
    return index;
}

void HiveCounter::OnStep() {
    BasicCounter::OnStep();
    // Replaces the member's own count; for the front one this changes nothing.
    Counter = AllHiveCounters->front()->Counter;
}

}  // namespace vh
