#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace vh {

class Collider;
class InputPresser;
class Object;
class PlayerStatsEquips;

/// What readers of a presser share: the nearest living player, where a body aims, and what the pointer is over.
namespace MiscHelpers {

/// The nearest living player closer than `maxDistance`, or none; `playerDistance` gets its distance, or `maxDistance`.
/// Of two at the same distance the earlier in the registry wins.
Ref<Object> FindNearestAlivePlayer(Vec3 point, float maxDistance, float& playerDistance,
                                   const std::vector<Ref<PlayerStatsEquips>>& excludedPlayers = {});
/// Where the main camera's ray through the screen point meets the level plane at that height, in front of the camera;
/// (0, 0, 0) when it does not.
Vec3 GetPositionOnYPlane(float planeHeight, Vec3 screenPoint);
/// Four units out along the aim stick while it is tilted, else where the mouse points on the plane just below the
/// body's middle.
Vec3 YPlaneAimPosition(const InputPresser& presser);
bool IsAimAnalogBeingTilted(const InputPresser& presser);
/// Whether the pointer is over the collider, and not over the interface.
bool CheckForMouseOver(const Ref<Collider>& collider);

}  // namespace MiscHelpers

}  // namespace vh
