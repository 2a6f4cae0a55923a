/*
 * Sets the "sitting" flag at start on its own animator or else one below it, and throws if neither
 * exists.
 */
#include "player/looks/sitting_npc.h"

#include "engine/animation/animator.h"
#include "engine/base/error.h"

namespace vh {

void SittingNPC::OnStart() {
    Ref<Animator> animator = Get<Animator>();
    if (!animator) animator = FindInChildren<Animator>();
    if (!animator) throw GameError("SittingNPC needs an animator.");
    animator->SetBool("sitting", true);
}

}  // namespace vh
