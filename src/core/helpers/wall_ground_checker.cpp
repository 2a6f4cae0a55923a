/*
 * Finds what a collider stands on by casting one ray down from its centre, past layers that do not
 * count as ground.
 */
#include "core/helpers/wall_ground_checker.h"

#include "engine/physics/physics.h"

namespace vh::WallGroundChecker {
namespace {

struct GroundLayers {
    LayerMask Mask = LayerMask::AllBut({"Ignore Raycast", "Items", "FrontOverlay_Items", "Post Processing", "Water"});
};

RunLocal<GroundLayers> Ground;

}  // namespace

LayerMask Mask() { return Ground->Mask; }

Ref<Collider> GetCurrentGround(const Ref<Collider>& collider, Vec3& collisionPoint) {
    // Stays zero when there is no ground, so callers must test the returned collider, not the
    // point.
    collisionPoint = Vec3(0);
    if (!collider) return nullptr;
    const Bounds bounds = collider->WorldBounds();
    // Half the height reaches the collider's bottom, and `GROUND_BOTTOM_SPACE` goes a little
    // beyond.
    const auto hit = Physics::Raycast({bounds.Center, Axis::Down}, bounds.Extents.y + GROUND_BOTTOM_SPACE, Mask());
    if (!hit) return nullptr;
    collisionPoint = hit->Point;
    return hit->Other;
}

Ref<Collider> GetCurrentGround(const Ref<Collider>& collider) {
    Vec3 point;
    return GetCurrentGround(collider, point);
}

}  // namespace vh::WallGroundChecker
