#include "enemies/close_range/leafling.h"

#include "enemies/attacks/enemy_projectile.h"
#include "enemies/enemy_info.h"
#include "engine/base/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "player/input/misc_helpers.h"

namespace vh {

namespace {

constexpr float ThrowHeight = 0.7f, ThrowReach = 50, NoDirection = 0.00001f;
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

    float distance = 0;
    const Ref<Object> target = MiscHelpers::FindNearestAlivePlayer(Position(), ThrowReach, distance);
    if (!target || !body) return;
    const Vec3 way = target->Position() - coconut->Position();
    const Vec3 direction = Length(way) <= NoDirection ? Vec3(0) : way / Length(way);
    body->SetVelocity((direction + Vec3(0, ProjectileUpwardAngle, 0)) * ProjectileVelocity);
}

}  // namespace vh
