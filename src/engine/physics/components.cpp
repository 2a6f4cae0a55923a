/*
 * Hands the registry the physics component types: three colliders, the rigid body, the position
 * constraint and the water volume.
 */
#include "engine/physics/physics.h"
#include "engine/physics/position_constraint.h"
#include "engine/physics/water_volume.h"

namespace vh {

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    registry.Add<BoxCollider>();
    registry.Add<CapsuleCollider>();
    registry.Add<PositionConstraint>();
    registry.Add<RigidBody>();
    registry.Add<SphereCollider>();
    registry.Add<WaterVolume>();
}

}  // namespace vh
