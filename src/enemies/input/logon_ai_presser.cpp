#include "enemies/input/logon_ai_presser.h"

#include "engine/physics/collider.h"
#include "engine/scene/fields.h"

namespace vh {

namespace {

constexpr float Hold = 0.1f;
constexpr float JumpHeight = 0.02f;
constexpr std::int32_t WanderPhase = 80;

}  // namespace

VH_DESCRIBE(LogonAIPresser, AIPresser, TargetMaxDist, ThinkIntervals, MinAttackDist, ReleaseMoveKeysWhenAttack,
            JumpWhenNear, StandStillWhenNoTarget)

bool LogonAIPresser::NeedsToJumpToTarget(const Ref<Object>& target) const {
    const Ref<Collider> theirs = target->Get<Collider>(), own = Get<Collider>();
    return theirs && own && theirs->WorldBounds().Min().y > own->WorldBounds().Min().y + JumpHeight;
}

void LogonAIPresser::OnStep() {
    if (!Every(ThinkIntervals)) return;
    float distance = 0;
    const Ref<Object> target = NearestPlayer(static_cast<float>(TargetMaxDist), distance);
    if (!target) {
        if (StandStillWhenNoTarget) return Stop();
        return Wander(WanderPhase);
    }
    PressDirValuesTowardsTarget(target->Position());
    if (JumpWhenNear && distance < 2 * MinAttackDist && NeedsToJumpToTarget(target)) DispatchJumpPressed();
    if (distance >= MinAttackDist) return;
    if (target->HasTag("Player")) PressAndReleaseAttack(Hold);
    if (ReleaseMoveKeysWhenAttack) Stop();
}

}  // namespace vh
