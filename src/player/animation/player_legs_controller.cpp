/*
 * Gives the Legs layer full weight on frames where the player moves in a walkable state, and no
 * weight on the others.
 */
#include "player/animation/player_legs_controller.h"

#include "engine/animation/animator.h"

namespace vh {

void PlayerLegsController::OnStart() {
    TheAnimator = Require<Animator>();
    LegsLayer = TheAnimator->LayerIndex("Legs");
}

void PlayerLegsController::OnFrame() {
    const bool walks = TheAnimator->GetBool("isMovingXZ") && TheAnimator->State().HasTag("Walkable");
    TheAnimator->SetLayerWeight(LegsLayer, walks ? 1.0f : 0.0f);
}

}  // namespace vh
