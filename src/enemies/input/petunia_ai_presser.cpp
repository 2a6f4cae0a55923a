/*
 * Steers on each step at the nearest living player in sight, and paces its attacks by game time,
 * not by the tick counter.
 */
#include "enemies/input/petunia_ai_presser.h"

#include "engine/base/time.h"
#include "engine/scene/fields.h"

namespace vh {

namespace {

constexpr float Hold = 0.1f;

}  // namespace

VH_DESCRIBE(PetuniaAIPresser, AIPresser, SightDistance, AttackDistance, AttackRate)

void PetuniaAIPresser::OnStep() {
    float distance = 0;
    const Ref<Object> player = NearestPlayer(static_cast<float>(SightDistance), distance);
    if (!player) return;
    PressDirValuesTowardsTarget(player->Position());
    if (distance < static_cast<float>(AttackDistance) && Time::Now() - LastAttackTime > AttackRate) {
        // Stamped only when it strikes, so after a long lull the next player in range is hit at
        // once.
        LastAttackTime = Time::Now();
        PressAndReleaseAttack(Hold);
    }
}

}  // namespace vh
