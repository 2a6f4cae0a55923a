/*
 * Moves an object through a repeating cycle of five offsets. Live shakers share one list, from
 * which the strongest is picked anew on each step.
 */
#include "core/shaker.h"

namespace vh {
namespace {

// The moves add up to nothing, so a whole cycle leaves the object where it was.
const Vec3 Cycle[] = {{1, 0, 0}, {-2, 0, 0}, {1, 1, 0}, {0, -2, 0}, {0, 1, 0}};

}  // namespace

void Shaker::StartShake(Ref<Object> object, std::uint32_t duration, float magnitude) {
    if (!object) return;
    const auto shaker = object->Add<Shaker>();
    shaker->Duration = duration;
    shaker->Magnitude = magnitude;
    ObjectShakenDispatcher->Raise(object, duration, magnitude);
}

Ref<Shaker> Shaker::HighestMagnitudeShaker() {
    Ref<Shaker> highest;
    for (const Ref<Shaker>& shaker : *AllShakers) {
        // The strict comparison keeps the earlier of two equal shakers, so just one of them moves.
        if (!highest || shaker->Magnitude > highest->Magnitude) highest = shaker;
    }
    return highest;
}

void Shaker::OnStart() {
    Duration += Duration % 2;
    AllShakers->push_back(this);
}

void Shaker::OnStep() {
    ++Counter;
    if (HighestMagnitudeShaker() == this) Move(Cycle[ShakeCounter] * Magnitude);
    ShakeCounter = (ShakeCounter + 1) % std::size(Cycle);
    // Ends only on a full cycle: with a Duration of 6, step 5 is too early and step 10 ends it.
    if (ShakeCounter == 0 && Counter > Duration) DestroyComponent();
}

}  // namespace vh
