/*
 * Adjusts animation layers and ends rolls as the state machine enters, updates and leaves states.
 * The behaviours reach the player through the Animator they are handed, and skip the work that
 * needs a player component when it has none.
 */
#include "player/animation/state_behaviours.h"

#include "engine/scene/fields.h"
#include "player/animation/player_animator_controller.h"
#include "player/stats/player_stats_equips.h"

namespace vh {
namespace {

constexpr std::string_view SHOOT_BACK_ARM_LAYER = "Shoot Back Arm";

}  // namespace

Ref<PlayerStatsEquips> PlayerShootingState::Player(const Animator& animator) {
    // The flag is set before the lookup, so a null result is kept and not looked up again on later
    // updates.
    if (!std::exchange(AttemptedToGetPStats, true)) PStats = animator.Get<PlayerStatsEquips>();
    return PStats;
}

void PlayerShootingState::OnStateEnter(Animator& animator) {
    const auto player = Player(animator);
    if (player && player->SecondaryWeaponClassType() == WeaponStat::ClassType::Gunman) {
        animator.SetLayerWeight(SHOOT_BACK_ARM_LAYER, 1);
    }
}

// Covers a weapon swapped while the state plays: the arm drops once the second weapon is no gun. A
// gun taken up midway raises it only at the next entry.
void PlayerShootingState::OnStateUpdate(Animator& animator) {
    const auto player = Player(animator);
    if (player && player->SecondaryWeaponClassType() != WeaponStat::ClassType::Gunman) {
        animator.SetLayerWeight(SHOOT_BACK_ARM_LAYER, 0);
    }
}

void PlayerShootingState::OnStateExit(Animator& animator) { animator.SetLayerWeight(SHOOT_BACK_ARM_LAYER, 0); }

void PlayerRollEnded::OnStateExit(Animator& animator) {
    if (const auto controller = animator.Get<PlayerAnimatorController>()) controller->EndRoll();
}

VH_DESCRIBE(PlayerWalkableState, StateBehaviour, isMovingParamName)

void PlayerWalkableState::OnStateEnter(Animator& animator) {
    // This only raises the weight; PlayerLegsController lowers it again on a frame where the
    // player no longer walks.
    if (animator.GetBool(isMovingParamName)) animator.SetLayerWeight("Legs", 1);
}

}  // namespace vh
