/*
 * On each think it wanders, or steers at the nearest living player and picks its attack by
 * distance.
 */
#include "enemies/input/saw_guardian_ai_presser.h"
#include "engine/scene/fields.h"

namespace vh {

namespace {

constexpr float Hold = 0.1f;
constexpr std::int32_t WanderPhase = 80;

}  // namespace

VH_DESCRIBE(SawGuardianAIPresser, AIPresser, TargetMaxDist, ThinkIntervals, MinMeleeAttackDist, MinRangedAttackDist)

void SawGuardianAIPresser::OnStep() {
    if (!Every(ThinkIntervals)) return;
    float distance = 0;
    const Ref<Object> player = NearestPlayer(static_cast<float>(TargetMaxDist), distance);
    if (!player) return Wander(WanderPhase);
    PressDirValuesTowardsTarget(player->Position());
    // The shorter range is tested first: by default 2 units gives the attack, 5 the special, and
    // from 8 on it only walks.
    if (distance < MinMeleeAttackDist) {
        PressAndReleaseAttack(Hold);
    } else if (distance < MinRangedAttackDist) {
        PressAndReleaseSpecial1(Hold);
    }
}

}  // namespace vh
