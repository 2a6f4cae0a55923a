/*
 * Finds the nearest living player around `from`, then aims from the shot's own position.
 */
#include "enemies/attacks/aimed_lob.h"

#include "engine/physics/rigid_body.h"
#include "player/input/misc_helpers.h"

namespace vh {
namespace {

/// Nearer than this, there is no direction to aim in.
constexpr float NoDirection = 0.00001f;

}  // namespace

Ref<Object> LobAtNearestPlayer(RigidBody& shot, Vec3 from, float range, float speed, float lift) {
    float distance = 0;
    const Ref<Object> target = MiscHelpers::FindNearestAlivePlayer(from, range, distance);
    if (!target) return nullptr;
    const Vec3 way = target->Position() - shot.Position();
    const Vec3 direction = Length(way) <= NoDirection ? Vec3(0) : way / Length(way);
    // Direction (1, 0, 0), lift 0.5 and speed 10 give (10, 5, 0). Without a direction only the
    // lift remains.
    shot.SetVelocity((direction + Vec3(0, lift, 0)) * speed);
    return target;
}

}  // namespace vh
