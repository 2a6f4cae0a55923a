/*
 * A charge runs through the animator's states: "Attacking" and "Charging" hold the mover still,
 * and "Sprinting" frees it at triple pace and makes contacts hurt. The buttons arrive through
 * Controls, OnStep keeps the charge timer and the hit flag, and OnLateFrame sets the pace.
 * StartCharge opens each charge with a fresh list of players hit.
 */
#include "enemies/mounts/auroch_beetle.h"

#include <algorithm>

#include "backend/message.h"
#include "enemies/attacks/enemy_report.h"
#include "enemies/enemy.h"
#include "enemies/melee/melee_kinds.h"
#include "engine/animation/animator.h"
#include "engine/base/time.h"
#include "engine/physics/contact.h"
#include "engine/scene/fields.h"
#include "player/movement/basic_walk_mover.h"
#include "session/network_service.h"

namespace vh {
namespace {

constexpr float RunFactor = 2, ChargeFactor = 3, NoChargeRunFactor = 1.9f;
constexpr float KnockSideways = 12;

}  // namespace

VH_DESCRIBE(AurochBeetle, Component, StartCharge, SetNoChargeSpeed)

void AurochBeetle::OnStart() {
    Controls.Start(*this, {.Attack = true, .Run = true});
    // The base for every later pace; it has to be read before OnLateFrame first writes a
    // multiplied value into the same field.
    OriginalMaxMoveVel = Controls.TheMover->MaxMoveVel;
    MeleeKinds::ShowBlows(*this, Controls.TheAnimator);
}

void AurochBeetle::StartCharge() {
    if (Controls.TheAnimator) Controls.TheAnimator->SetFloat("timeSinceCharge", 0);
    PlayersHitDuringCharge.clear();
}

void AurochBeetle::SetNoChargeSpeed() {
    if (!Controls.TheAnimator || !Controls.TheMover) return;
    const bool running = Controls.TheAnimator->GetBool("isRunPressed");
    Controls.TheMover->MaxMoveVel = running ? OriginalMaxMoveVel : NoChargeRunFactor * OriginalMaxMoveVel;
}

void AurochBeetle::OnStep() {
    if (!Controls.TheAnimator) return;
    const AnimatorState state = Controls.TheAnimator->State();
    Controls.Step(state.IsAnyOf({"Attacking", "Charging"}));
    Controls.TheAnimator->SetFloat("timeSinceCharge",
                                   Controls.TheAnimator->GetFloat("timeSinceCharge") + Time::StepLength);
    // ShowBlows only ever sets this flag, so it is cleared here each step to make a blow a short
    // pulse.
    Controls.TheAnimator->SetBool("isBeingHit", false);
}

void AurochBeetle::OnLateFrame() {
    if (!Controls.TheAnimator || !Controls.TheMover) return;
    // Sprinting outranks the run button: from a base of 2 the pace is 6 in a sprint, 4 with run
    // held and 2 otherwise.
    float factor = 1;
    if (Controls.TheAnimator->State().Is("Sprinting")) {
        factor = ChargeFactor;
    } else if (Controls.TheAnimator->GetBool("isRunPressed")) {
        factor = RunFactor;
    }
    Controls.TheMover->MaxMoveVel = factor * OriginalMaxMoveVel;
}

void AurochBeetle::OnContactEnter(const Contact& contact) {
    if (!Controls.TheAnimator || !Controls.TheAnimator->State().Is("Sprinting")) return;
    const Ref<NetworkService> service = EnemyReport::LocalPlayerService(contact.Other, false);
    // One sprint can touch the same player several times; the list lets only the first contact
    // through until StartCharge empties it.
    if (!service || std::find(PlayersHitDuringCharge.begin(), PlayersHitDuringCharge.end(), service) !=
                        PlayersHitDuringCharge.end()) {
        return;
    }
    const Vec3 theirs = EnemyReport::VelocityOf(contact.Other);
    EnemyReport::Send(*service, EnemyReport::DamageHead(
                                    *this, true, {Scale().x > 0 ? KnockSideways : -KnockSideways, theirs.y, theirs.z}));
    PlayersHitDuringCharge.push_back(service);
}

}  // namespace vh
