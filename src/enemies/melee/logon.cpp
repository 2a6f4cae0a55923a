/*
 * Dive changes the body's velocity at an animation event, while trigger contacts with the local
 * player are reported as damage with a sideways throw.
 */
#include "enemies/melee/logon.h"

#include "enemies/attacks/enemy_report.h"
#include "engine/physics/contact.h"
#include "engine/scene/fields.h"
#include "player/movement/basic_walk_mover.h"
#include "session/network_service.h"

namespace vh {

namespace {

constexpr float DiveFactor = 1.5f;

}  // namespace

VH_DESCRIBE(Logon, Component, AttackVelocity, AttackKnocksDown, Dive)

void Logon::OnStart() {
    TheMover = Require<BasicWalkMover>();
    RB = Require<RigidBody>();
}

void Logon::Dive() {
    const Vec3 velocity = RB->Velocity();
    // The vertical speed is replaced, not scaled: with a jump power of 5, (4, -1, 0) becomes (6,
    // 5, 0).
    RB->SetVelocity({velocity.x * DiveFactor, TheMover->JumpPower, velocity.z * DiveFactor});
}

void Logon::OnTriggerEnter(const Contact& contact) {
    const Ref<NetworkService> service = EnemyReport::LocalPlayerService(contact.Other, true);
    if (!service) return;
    const Vec3 theirs = EnemyReport::VelocityOf(contact.Other);
    // The sign of the x scale is the facing.
    const float sideways = Scale().x > 0 ? AttackVelocity : -AttackVelocity;
    EnemyReport::Send(*service, EnemyReport::DamageHead(*this, AttackKnocksDown, {sideways, theirs.y, theirs.z}));
}

}  // namespace vh
