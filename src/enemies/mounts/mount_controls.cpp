/*
 * Routes the buttons of one presser at a time into the mount's animator. Start finds the parts,
 * subscribes to the mover's presser and, where a RideableEnemy is present, switches between the
 * rider's presser and the mount's own at each mounting change. The handlers capture this object's
 * address, so it has to stay in place once started.
 */
#include "enemies/mounts/mount_controls.h"

#include "core/helpers/wall_ground_checker.h"
#include "enemies/melee/melee_kinds.h"
#include "enemies/mounts/rideable_enemy.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "player/input/input_presser.h"
#include "player/movement/basic_walk_mover.h"
#include "player/stats/player_stats_equips.h"

namespace vh {
void MountControls::Start(Component& kind, Buttons buttons, std::function<void(bool)> onRun,
                          std::function<void(Ref<PlayerStatsEquips>, bool)> onMountChanged) {
    // Set before SetInputReader runs, which subscribes under this key and adds nothing while it is
    // null.
    Kind = &kind;
    Listened = buttons;
    OnRun = std::move(onRun);
    TheAnimator = kind.FindInChildren<Animator>();
    TheMover = kind.Require<BasicWalkMover>();
    RB = kind.Get<RigidBody>();
    TheCollider = kind.Get<Collider>();
    SetInputReader(TheMover->InputReader());
    const Ref<RideableEnemy> mount = kind.Get<RideableEnemy>();
    if (!mount) return;
    mount->PlayerMountChangedDispatcher.Add(
        &kind, [this, onMountChanged = std::move(onMountChanged)](Ref<PlayerStatsEquips> rider, bool mounted) {
            SetInputReader(mounted && rider ? rider->Get<InputPresser>() : Kind->Get<InputPresser>());
            // The old presser is no longer heard, so its release would never arrive: a button held
            // during the change would leave its parameter true.
            ReleaseButtons();
            if (onMountChanged) onMountChanged(rider, mounted);
        });
}

void MountControls::SetInputReader(Ref<InputPresser> presser) {
    // Unsubscribes from the last presser first; otherwise both would drive the same parameters.
    // All three events are cleared, whichever buttons were asked for.
    if (m_InputReader) {
        m_InputReader->AttackChangedDispatcher.Remove(Kind);
        m_InputReader->Special1ChangedDispatcher.Remove(Kind);
        m_InputReader->RunChangedDispatcher.Remove(Kind);
    }
    m_InputReader = presser;
    if (!presser || !Kind) return;
    const auto setting = [this](const char* parameter) {
        return [this, parameter](bool pressed) {
            if (TheAnimator) TheAnimator->SetBool(parameter, pressed);
        };
    };
    if (Listened.Attack) presser->AttackChangedDispatcher.Add(Kind, setting("isAttackPressed"));
    if (Listened.Special1) presser->Special1ChangedDispatcher.Add(Kind, setting("isSpecial1Pressed"));
    if (Listened.Run) {
        presser->RunChangedDispatcher.Add(Kind, [this](bool pressed) {
            if (TheAnimator) TheAnimator->SetBool("isRunPressed", pressed);
            if (OnRun) OnRun(pressed);
        });
    }
}

void MountControls::ReleaseButtons() {
    if (!TheAnimator) return;
    if (Listened.Attack) TheAnimator->SetBool("isAttackPressed", false);
    if (Listened.Special1) TheAnimator->SetBool("isSpecial1Pressed", false);
    if (Listened.Run) {
        TheAnimator->SetBool("isRunPressed", false);
        // Tells the kind as well, so that whatever it does while running ends together with the
        // parameter.
        if (OnRun) OnRun(false);
    }
}

void MountControls::Step(bool locked) {
    if (!TheAnimator) return;
    MeleeKinds::SetMovingXZ(TheAnimator, RB);
    // A mount without a collider counts as being in the air.
    TheAnimator->SetBool("onGround", TheCollider && WallGroundChecker::IsOnGround(TheCollider));
    if (TheMover) TheMover->CanMove = !locked;
}

}  // namespace vh
