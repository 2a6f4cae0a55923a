/*
 * Drives a rideable cat through Controls and sends its two kinds of report: pounces on the local
 * player from trigger contacts, and claims on nearby food from an animation event. It changes
 * neither the player nor the food itself.
 */
#include "enemies/mounts/night_stalker.h"

#include "enemies/attacks/enemy_report.h"
#include "enemies/input/logon_ai_presser.h"
#include "engine/animation/animator.h"
#include "engine/physics/contact.h"
#include "engine/scene/fields.h"
#include "session/master_client.h"
#include "session/network_service.h"

namespace vh {

namespace {

constexpr float EatingReach = 3;

}  // namespace

VH_DESCRIBE(NightStalker, Component, AttackVelocity, CheckEatFood)

void NightStalker::OnStart() {
    Controls.Start(*this, {.Attack = true, .Special1 = true}, {}, [this](Ref<PlayerStatsEquips>, bool mounted) {
        if (Controls.TheAnimator) Controls.TheAnimator->SetBool("beingRidden", mounted);
    });
}

void NightStalker::OnStep() {
    // Without an animator a default state stands in; Step then returns before it uses the lock.
    const AnimatorState state = Controls.TheAnimator ? Controls.TheAnimator->State() : AnimatorState();
    Controls.Step(state.Is("Attacking") || state.HasTag("Immovable"));
}

void NightStalker::CheckEatFood() {
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    // Clients without MasterClient stop here, so that one bite is not claimed by each of them.
    if (!service || !service->IsConnected() || !service->Has<MasterClient>()) return;
    float distance = 0;
    const Ref<Object> food = LogonAIPresser::FindNearFood(Position(), EatingReach, distance);
    if (food) EnemyReport::Send(*service, Message("eEatItem", Name(), food->Name()));
}

void NightStalker::OnTriggerEnter(const Contact& contact) {
    const Ref<NetworkService> service = EnemyReport::LocalPlayerService(contact.Other, true);
    if (!service) return;
    const Vec3 theirs = EnemyReport::VelocityOf(contact.Other);
    // With the default of 8, a cat facing left throws at -8 along x; the player's y and z speeds
    // are kept.
    const float sideways = Scale().x > 0 ? AttackVelocity : -AttackVelocity;
    EnemyReport::Send(*service, EnemyReport::DamageHead(*this, true, {sideways, theirs.y, theirs.z}));
}

}  // namespace vh
