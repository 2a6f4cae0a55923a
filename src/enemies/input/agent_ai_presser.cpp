/*
 * Thinks every 30 ticks: it steers at the nearest living player in follow range and, once in
 * strike range, taps attack and halts.
 */
#include "enemies/input/agent_ai_presser.h"
#include "engine/scene/fields.h"

namespace vh {

namespace {

constexpr std::int64_t ThinkPeriod = 30;

}  // namespace

VH_DESCRIBE(AgentAIPresser, AIPresser, MaxFollowDistance, MaxAttackDistance, AttackHoldTime)

void AgentAIPresser::OnStart() {
    AIPresser::OnStart();
    // No player is found beyond the follow distance, so a longer strike distance would have no
    // effect.
    MaxAttackDistance = std::min(MaxAttackDistance, MaxFollowDistance);
    // Tracks the button through its own change event, so a hold longer than one think isn't
    // pressed again.
    AttackChangedDispatcher.Add(this, [this](bool pressed) { AttackHeld = pressed; });
}

void AgentAIPresser::OnStep() {
    if (!Every(ThinkPeriod)) return;
    float distance = 0;
    const Ref<Object> player = NearestPlayer(MaxFollowDistance, distance);
    if (!player) return Stop();
    PressDirValuesTowardsTarget(player->Position());
    if (distance < MaxAttackDistance && !AttackHeld) {
        PressAndReleaseAttack(AttackHoldTime);
        Stop();
    }
}

}  // namespace vh
