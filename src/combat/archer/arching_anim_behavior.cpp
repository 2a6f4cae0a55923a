/*
 * Sets the draw multiplier to 0.5 if special 1 is held as the draw begins, which ShootArrow later
 * reads to recognise a hoard.
 */
#include "combat/archer/arching_anim_behavior.h"

#include "combat/archer/archer_controller.h"

namespace vh {

void ArchingAnimBehavior::OnStateEnter(Animator& animator) {
    const Ref<ArcherController> archer = animator.Get<ArcherController>();
    if (archer && archer->Special1HeldDown())
        animator.SetFloat("archingSpeedMult", ArcherController::ARROW_HOARD_ANIMATION_MULTIPLIER);
}

void ArchingAnimBehavior::OnStateExit(Animator& animator) { animator.SetFloat("archingSpeedMult", 1); }

}  // namespace vh
