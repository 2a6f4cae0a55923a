/*
 * Each frame sets the mover's top speed by the animation state; a touch during "Attacking" sends
 * the local player's poison first and the damage after it.
 */
#include "enemies/melee/great_frog.h"

#include "enemies/attacks/enemy_report.h"
#include "engine/animation/animator.h"
#include "engine/physics/contact.h"
#include "player/movement/basic_walk_mover.h"
#include "session/network_service.h"

namespace vh {

namespace {

constexpr float LungeFactor = 3;

}  // namespace

void GreatFrog::OnStart() {
    TheAnimator = FindInChildren<Animator>();
    TheMover = Require<BasicWalkMover>();
    // Read once before OnFrame overwrites it, so the factor never compounds: 2 becomes 6 in an
    // attack and 2 again afterwards.
    OriginalMaxMoveVel = TheMover->MaxMoveVel;
}

void GreatFrog::OnFrame() {
    TheMover->MaxMoveVel = TheAnimator->IsInState("Attacking") ? LungeFactor * OriginalMaxMoveVel : OriginalMaxMoveVel;
}

void GreatFrog::OnContactEnter(const Contact& contact) {
    if (!TheAnimator->IsInState("Attacking")) return;
    const Ref<NetworkService> service = EnemyReport::LocalPlayerService(contact.Other, false);
    if (!service) return;
    EnemyReport::Send(*service, "pPois", "great frog");
    EnemyReport::Send(*service, EnemyReport::DamageHead(*this, false, EnemyReport::VelocityOf(contact.Other)));
}

}  // namespace vh
