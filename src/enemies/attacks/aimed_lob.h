#pragma once

#include "engine/scene/object.h"

namespace vh {

class RigidBody;

/// Sends a shot at the nearest living player within `range` of `from`: along the straight line to him at `speed`,
/// lifted by `lift` times the speed so that it flies in an arc. With nobody in range it is left as it is; returns the
/// target.
Ref<Object> LobAtNearestPlayer(RigidBody& shot, Vec3 from, float range, float speed, float lift);

}  // namespace vh
