/*
 * Joins the shared mount controls to the mandrake's flame: mounting puts the rider into
 * NoAttackPlayer, which Breathing leaves out of its target search, and dismounting clears it
 * again.
 */
#include "enemies/mounts/azulong.h"

#include "engine/animation/animator.h"
#include "player/stats/player_stats_equips.h"

namespace vh {

void Azulong::OnStart() {
    Controls.Start(*this, {.Attack = true}, {},
                   [this](Ref<PlayerStatsEquips> rider, bool mounted) { NoAttackPlayer = mounted ? rider : nullptr; });
}

void Azulong::OnStep() {
    if (!Controls.TheAnimator) return;
    const AnimatorState state = Controls.TheAnimator->State();
    Controls.Step(state.Is("Attacking") || state.HasTag("Immovable"));
    Controls.TheAnimator->SetBool("isBeingHit", false);
}

}  // namespace vh
