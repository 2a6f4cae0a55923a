/*
 * Answers from the `Water` that the last step left on each carried proxy, without testing overlaps
 * again, so a collider in two volumes is listed by one only.
 */
#include "engine/physics/water_volume.h"

#include "engine/physics/simulation.h"
#include "engine/scene/fields.h"

namespace vh {

using namespace physics;

VH_DESCRIBE(WaterVolume, Component, Buoyancy, Drag)

std::vector<Ref<Collider>> WaterVolume::CollidersInside() const {
    std::vector<Ref<Collider>> inside;
    for (const Proxy* proxy : Simulation::OfThisRun().Colliders.Carried()) {
        if (proxy->Water.Pointer() == this) inside.emplace_back(proxy->Source);
    }
    return inside;
}

}  // namespace vh
