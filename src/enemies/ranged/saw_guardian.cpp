/*
 * Runs a walking enemy with three separate jobs: two voice lines on repeating timers, bombs thrown
 * on request, and a damage report when a player touches it. The frame update ties walking to the
 * animator, so it stands still while it attacks or spews. A thrown bomb gets its extra speed from
 * a routine that waits one physics step.
 */
#include "enemies/ranged/saw_guardian.h"

#include "backend/message.h"
#include "enemies/attacks/enemy_explosive_projectile.h"
#include "enemies/attacks/enemy_report.h"
#include "enemies/enemy.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "player/movement/basic_walk_mover.h"
#include "session/network_service.h"

namespace vh {
namespace {

constexpr double Voice1Period = 5, Voice2Period = 12;
/// Its bombs fly faster than a plain throw.
constexpr float SpewBoost = 1.6f;
constexpr float KnockSideways = 10;

}  // namespace

VH_DESCRIBE(SawGuardian, Component, Voice1, Voice2, SpewProjectile)

void SawGuardian::OnStart() {
    TheAnimator = FindInChildren<Animator>();
    Mover = Get<BasicWalkMover>();
    // The two periods meet only at multiples of 60 seconds, so the voices seldom sound together.
    Every(Voice1Period, Voice1Period, &SawGuardian::PlayVoice1);
    Every(Voice2Period, Voice2Period, &SawGuardian::PlayVoice2);
}

void SawGuardian::PlayVoice1() { Say(Voice1); }
void SawGuardian::PlayVoice2() { Say(Voice2); }

void SawGuardian::Say(const Asset<Sound>& voice) {
    if (const Ref<AudioSource> speaker = Get<AudioSource>(); speaker && voice) speaker->PlayOnce(voice);
}

void SawGuardian::OnFrame() {
    if (!Mover || !TheAnimator) return;
    const AnimatorState state = TheAnimator->State();
    // Written anew each frame, so movement returns by itself when the state ends, and a value set
    // elsewhere lasts only until the next frame.
    Mover->CanMove = !state.IsAnyOf({"Attacking", "Spewing"});
}

void SawGuardian::SpewProjectile(const Asset<Template>& projectile) {
    if (!projectile) return;
    const Ref<Object> bomb = Instantiate(projectile, Placement(Position(), NoRotation));
    bomb->Require<EnemyExplosiveProjectile>()->Init(Get<Enemy>());
    // The routine is started on the bomb, not on the guardian, and Boost is static, so it needs
    // nothing but the body it is given.
    if (const Ref<RigidBody> body = bomb->Get<RigidBody>()) bomb->Run(Boost(body));
}

Routine SawGuardian::Boost(Ref<RigidBody> body) {
    // The throw towards the player is a change of velocity that the next physics step applies; the boost scales it.
    co_await NextStep();
    // All three components grow alike, so the direction is kept: (5, 2, 0) becomes (8, 3.2, 0).
    // Scaling before the throw had been applied would leave the throw itself unboosted.
    body->SetVelocity(body->Velocity() * SpewBoost);
}

void SawGuardian::OnTriggerEnter(const Contact& contact) {
    if (!contact.Other || !contact.Other->HasTag("Player")) return;
    const Ref<NetworkService> service = EnemyReport::LocalPlayerService(contact.Other, true);
    if (!service) return;
    const Vec3 theirs = EnemyReport::VelocityOf(contact.Other);
    // Throws the player to the side that the x scale points to, at 10, and keeps his own y and z
    // speed.
    EnemyReport::Send(*service, EnemyReport::DamageHead(
                                    *this, true, {Scale().x > 0 ? KnockSideways : -KnockSideways, theirs.y, theirs.z}));
}

}  // namespace vh
