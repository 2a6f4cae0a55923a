/*
 * Hunts for a player within MinAttackDist on each think step, and holds the attack down until a
 * search finds nobody.
 */
#include "enemies/input/steel_block_ai_presser.h"

#include "engine/scene/fields.h"

namespace vh {

namespace {

constexpr std::int32_t WanderPhase = 80;

}  // namespace

VH_DESCRIBE(SteelBlockAIPresser, AIPresser, ThinkIntervals, MinAttackDist)

void SteelBlockAIPresser::OnStep() {
    if (!Every(ThinkIntervals)) return;
    float distance = 0;
    if (const Ref<Object> player = NearestPlayer(MinAttackDist, distance)) {
        PressDirValuesTowardsTarget(player->Position());
        // AttackPressed remembers what was last sent, so listeners hear only changes; the
        // assignment sets the field and passes its new value on.
        if (distance < MinAttackDist && !AttackPressed) DispatchAttackChanged(AttackPressed = true);
        return;
    }
    Wander(WanderPhase);
    if (AttackPressed) DispatchAttackChanged(AttackPressed = false);
}

}  // namespace vh
