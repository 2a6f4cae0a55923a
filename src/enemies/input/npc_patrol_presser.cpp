#include "enemies/input/npc_patrol_presser.h"

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/scene/fields.h"

namespace vh {

namespace {

constexpr float AxisSlack = 0.1f, Arrived = 0.3f;
/// Out of 99, the chance at each pause of stopping or setting off.
constexpr int ChangeChance = 30;

float Towards(float target, float own) {
    if (std::abs(target - own) <= AxisSlack) return 0;
    return target > own ? 1.0f : -1.0f;
}

}  // namespace

VH_DESCRIBE(NPCPatrolPresser, InputPresser, MovePoints, PauseIntervals, Move)

void NPCPatrolPresser::OnStart() { OriginalPosition = Position(); }

void NPCPatrolPresser::OnStep() {
    TimeSincePauseInterval += Time::Delta();
    // A patrol with no points has nowhere to go.
    if (Move && !MovePoints.empty()) {
        TargetPointIndex %= MovePoints.size();
        const Vec3 target = OriginalPosition + MovePoints[TargetPointIndex];
        SetMovementValue({Towards(target.x, Position().x), Towards(target.z, Position().z)});
        if (Distance(target, Position()) < Arrived) TargetPointIndex = (TargetPointIndex + 1) % MovePoints.size();
    } else {
        SetMovementValue({0, 0});
    }
    if (TimeSincePauseInterval > PauseIntervals) {
        TimeSincePauseInterval = 0;
        if (Random::Integer(1, 100) < ChangeChance) Move = !Move;
    }
}

}  // namespace vh
