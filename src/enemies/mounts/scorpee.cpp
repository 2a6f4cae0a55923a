/*
 * Connects a ridden scorpion to its controls and reports its hits. Start-up wires the buttons and
 * remembers the normal speed, each step tells Controls whether an attack animation is playing, and
 * a touch sends damage, plus poison if the tail is striking at that moment.
 */
#include "enemies/mounts/scorpee.h"

#include "backend/message.h"
#include "enemies/attacks/enemy_report.h"
#include "enemies/enemy.h"
#include "enemies/enemy_info.h"
#include "enemies/melee/melee_kinds.h"
#include "engine/animation/animator.h"
#include "engine/physics/contact.h"
#include "player/movement/basic_walk_mover.h"
#include "session/network_service.h"

namespace vh {
namespace {

constexpr float SprintFactor = 1.75f;
constexpr float KnockSideways = 7;

}  // namespace

void Scorpee::OnStart() {
    Controls.Start(*this, {.Attack = true, .Special1 = true, .Run = true}, [this](bool pressed) {
        // Worked out from the stored speed, not the current one, so repeated presses do not
        // compound: 4 becomes 7 while held and 4 again on release.
        if (Controls.TheMover)
            Controls.TheMover->MaxMoveVel = pressed ? SprintFactor * OriginalMaxMoveVel : OriginalMaxMoveVel;
    });
    // The field is 0 until here, so a run press handled earlier would set the speed to 0.
    OriginalMaxMoveVel = Controls.TheMover->MaxMoveVel;
    MeleeKinds::ShowBlows(*this, Controls.TheAnimator);
}

void Scorpee::OnStep() {
    if (!Controls.TheAnimator) return;
    const AnimatorState state = Controls.TheAnimator->State();
    Controls.Step(state.IsAnyOf({"Attacking", "Tail Attacking"}));
    Controls.TheAnimator->SetBool("isBeingHit", false);
}

void Scorpee::OnTriggerEnter(const Contact& contact) {
    const Ref<NetworkService> service = EnemyReport::LocalPlayerService(contact.Other, true);
    if (!service) return;
    const Vec3 theirs = EnemyReport::VelocityOf(contact.Other);
    // The sideways push follows the sign of the x scale; the other two components keep the touched
    // object's own velocity.
    EnemyReport::Send(
        *service,
        EnemyReport::DamageHead(*this, false, {Scale().x > 0 ? KnockSideways : -KnockSideways, theirs.y, theirs.z}));
    const bool stinging = Controls.TheAnimator && Controls.TheAnimator->State().Is("Tail Attacking");
    if (const Ref<EnemyInfo> info = Get<EnemyInfo>(); stinging && info)
        EnemyReport::Send(*service, "pPois", info->EnemyType());
}

}  // namespace vh
