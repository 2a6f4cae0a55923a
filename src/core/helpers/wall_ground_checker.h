#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

/// Looks for ground straight below the middle of a collider.
namespace vh::WallGroundChecker {

/// How far below the collider ground still counts.
inline constexpr float GROUND_BOTTOM_SPACE = 0.09f;

/// The layers that can be stood on.
LayerMask Mask();

/// `collisionPoint` becomes zero when there is no ground.
Ref<Collider> GetCurrentGround(const Ref<Collider>& collider, Vec3& collisionPoint);
Ref<Collider> GetCurrentGround(const Ref<Collider>& collider);
inline bool IsOnGround(const Ref<Collider>& collider) { return static_cast<bool>(GetCurrentGround(collider)); }

}  // namespace vh::WallGroundChecker
