#include "player/input/misc_helpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "player/input/input_presser.h"
#include "player/stats/player_stats_equips.h"

namespace vh::MiscHelpers {
namespace {

/// How far out the aim stick points, in units.
constexpr float STICK_AIM_REACH = 4;
constexpr float POINTER_REACH = 99999;

}  // namespace

Ref<Object> FindNearestAlivePlayer(Vec3 point, float maxDistance, float& playerDistance,
                                   const std::vector<Ref<PlayerStatsEquips>>& excludedPlayers) {
    playerDistance = maxDistance;
    Ref<Object> nearest;
    for (const Ref<PlayerStatsEquips>& player : PlayerStatsEquips::AllPlayers()) {
        if (!player || player->Health() <= 0) continue;
        if (std::find(excludedPlayers.begin(), excludedPlayers.end(), player) != excludedPlayers.end()) continue;
        const float distance = Distance(point, player->Position());
        if (playerDistance > distance) {
            playerDistance = distance;
            nearest = player->TheObject();
        }
    }
    return nearest;
}

Vec3 GetPositionOnYPlane(float planeHeight, Vec3 screenPoint) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return Vec3(0);
    const Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y});
    const float along = ray.Direction.y;
    if (std::abs(along) < 8 * std::numeric_limits<float>::min()) return Vec3(0);
    const float t = (planeHeight - ray.Origin.y) / along;
    return t > 0 ? ray.At(t) : Vec3(0);
}

bool IsAimAnalogBeingTilted(const InputPresser& presser) {
    const Vec2 aim = presser.AimValue();
    return aim.x != 0 || aim.y != 0;
}

Vec3 YPlaneAimPosition(const InputPresser& presser) {
    const Vec3 body = presser.Position();
    if (IsAimAnalogBeingTilted(presser)) {
        const Vec2 aim = presser.AimValue();
        return {body.x + STICK_AIM_REACH * aim.x, body.y, body.z + STICK_AIM_REACH * aim.y};
    }
    // The pointer aims on a plane 0.9 below the body's middle, which is the ground under its feet. Our bodies stand
    // with their position at the feet, so the plane is at the position's own height; a plane 0.9 lower would lie
    // under the ground, and a click on a creature would aim well behind it.
    const float planeHeight = body.y;
    if (!Input::HasMouse()) return {body.x, planeHeight, body.z};
    return GetPositionOnYPlane(planeHeight, Vec3(Input::MousePosition(), 0));
}

bool CheckForMouseOver(const Ref<Collider>& collider) {
    const Ref<Camera> camera = Camera::Main();
    if (!collider || Ui::IsPointerOver() || !camera) return false;
    const Ray ray = camera->ScreenPointToRay(Input::PointerPosition());
    for (const RayHit& hit : Physics::RaycastAll(ray, POINTER_REACH, QueryFilter::WithTriggers())) {
        if (hit.Other == collider) return true;
    }
    return false;
}

}  // namespace vh::MiscHelpers
