/*
 * Launches a bomb at a near player and replaces it with a blast. The timer and the first contact
 * both end in `Explode`, which passes the thrower on so that the blast's damage is reported in its
 * name.
 */
#include "enemies/attacks/enemy_explosive_projectile.h"

#include "enemies/attacks/enemy_explosion.h"
#include "enemies/enemy.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "player/input/misc_helpers.h"

namespace vh {

namespace {

constexpr float AimReach = 10;

}  // namespace

VH_DESCRIBE(EnemyExplosiveProjectile, Component, Explosion, ExplodeOnImpact, ExplosionDelay, ExplosionOffset, Explode)

void EnemyExplosiveProjectile::Init(const Ref<Enemy>& creator) {
    Initialized.Set();
    Creator = creator;
    const Ref<SphereCollider> own = Get<SphereCollider>();
    const Ref<CapsuleCollider> theirs = creator ? creator->Get<CapsuleCollider>() : nullptr;
    // Otherwise the bomb could strike its own thrower as it leaves.
    if (own && theirs) own->Ignore(theirs);
    float distance = 0;
    const Ref<Object> player = MiscHelpers::FindNearestAlivePlayer(Position(), AimReach, distance);
    const Ref<RigidBody> body = Get<RigidBody>();
    // The offset is not normalized, so a player 8 units away gets a push twice as strong as one at
    // 4.
    if (player && body) body->AddVelocityChange(Rotation() * (player->Position() - Position()));
}

void EnemyExplosiveProjectile::OnStart() {
    if (!ExplodeOnImpact) After(ExplosionDelay, &EnemyExplosiveProjectile::Explode);
}

void EnemyExplosiveProjectile::OnContactEnter(const Contact&) {
    if (!ExplodeOnImpact) return;
    // Cleared first, so that a further contact does not set it off again.
    ExplodeOnImpact = false;
    Explode();
}

void EnemyExplosiveProjectile::Explode() {
    // Keeps a bomb that is already on its way out from leaving a second blast.
    if (IsBeingDestroyed()) return;
    const Ref<Object> blast = Instantiate(Explosion, Placement(Position() + ExplosionOffset));
    if (const Ref<EnemyExplosion> explosion = blast->Get<EnemyExplosion>()) explosion->Init(Creator);
    DestroyObject();
}

}  // namespace vh
