/*
 * Makes a coconut above the thrower, marks it as this enemy's projectile, and hands its body to
 * the shared lob, which aims it at the nearest player.
 */
#include "enemies/close_range/leafling.h"

#include "enemies/attacks/aimed_lob.h"
#include "enemies/attacks/enemy_projectile.h"
#include "enemies/enemy_info.h"
#include "engine/base/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"

namespace vh {

namespace {

constexpr float ThrowHeight = 0.7f, ThrowReach = 50;
/// The fastest spin, in radians a second.
constexpr int MostSpin = 24;

}  // namespace

VH_DESCRIBE(Leafling, Logon, Coconut_template, ProjectileVelocity, ProjectileUpwardAngle, CreateCoconut)

void Leafling::CreateCoconut() {
    const Ref<Object> coconut = Instantiate(Coconut_template);
    coconut->Require<EnemyProjectile>()->Init(Get<EnemyInfo>(), false);
    const Ref<RigidBody> body = coconut->Get<RigidBody>();
    if (body) body->SetAngularVelocity({0, 0, static_cast<float>(Random::Integer(0, MostSpin + 1))});
    coconut->SetPosition(Position() + Vec3(0, ThrowHeight, 0));

    // The lob is given the thrower's position, not the raised one where the coconut starts. A
    // coconut without a body is still made, but neither spins nor flies.
    if (body) LobAtNearestPlayer(*body, Position(), ThrowReach, ProjectileVelocity, ProjectileUpwardAngle);
}

}  // namespace vh
