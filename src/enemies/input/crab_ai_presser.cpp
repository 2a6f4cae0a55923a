/*
 * Thinks every 22 ticks, chasing a player in range or wandering, and nips only within 1.5 units
 * and on the ground. The counter starts at a random value, which spreads the beats of several
 * crabs.
 */
#include "enemies/input/crab_ai_presser.h"

#include "core/helpers/wall_ground_checker.h"
#include "engine/scene/fields.h"

namespace vh {

namespace {

constexpr std::int64_t StopPeriod = 45, ThinkPeriod = 22;
constexpr float NipDistance = 1.5f, NipHold = 0.2f;
constexpr std::int32_t WanderPhase = 90;

}  // namespace

VH_DESCRIBE(CrabAIPresser, AIPresser, MaxTargetDistance)

void CrabAIPresser::OnStart() {
    AIPresser::OnStart();
    ShuffleCounter();
}

void CrabAIPresser::OnStep() {
    // Comes before the think, so that on a step due for both, such as tick 990, the newly chosen
    // direction stands.
    if (Every(StopPeriod)) Stop();
    if (!Every(ThinkPeriod)) return;
    float distance = 0;
    const Ref<Object> player = NearestPlayer(MaxTargetDistance, distance);
    if (!player) return Wander(WanderPhase);
    PressDirValuesTowardsTarget(player->Position());
    const Ref<Collider> body = Get<Collider>();
    if (distance < NipDistance && body && WallGroundChecker::IsOnGround(body)) PressAndReleaseAttack(NipHold);
}

}  // namespace vh
