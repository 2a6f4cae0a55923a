/*
 * Works as a trigger sphere that is switched on for a short time. Bodies that enter it are pushed,
 * and a hit on the local player is reported with a multiplier that falls with the distance. The
 * camera shakes if the blast comes into view while the sphere is still on.
 */
#include "enemies/attacks/enemy_explosion.h"

#include "core/shaker.h"
#include "enemies/attacks/enemy_report.h"
#include "enemies/enemy.h"
#include "engine/physics/contact.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "session/network_service.h"

namespace vh {

namespace {

constexpr float PushForce = 5, LeastMultiplier = 0.01f;

}  // namespace

VH_DESCRIBE(EnemyExplosion, Component, DisableColliderTime, ShakeScreenDuration, ShakeScreenAmount, DamageMultiplier,
            KnocksDown, DisableCollider)

void EnemyExplosion::Init(const Ref<Enemy>& creator) {
    Initialized.Set();
    Creator = creator;
}

void EnemyExplosion::OnStart() {
    Sphere = Require<SphereCollider>();
    DamageRadius = Sphere->Radius();
    After(DisableColliderTime, &EnemyExplosion::DisableCollider);
}

void EnemyExplosion::DisableCollider() { Sphere->SetEnabled(false); }

void EnemyExplosion::OnTriggerEnter(const Contact& contact) {
    // Only this component goes; the object stays.
    if (!Creator) return DestroyComponent();
    if (!contact.Other) return;
    // Comes before the test for the local player, so other bodies are pushed too.
    if (const Ref<RigidBody> body = contact.Other->Body()) body->AddExplosionForce(PushForce, Position(), DamageRadius);
    const Ref<NetworkService> service = EnemyReport::LocalPlayerService(contact.Other, false);
    if (!service) return;
    const Vec3 centre = Sphere->TheObject()->ToWorld(Sphere->Center());
    const Vec3 nearest = Sphere->ClosestPoint(contact.Other->WorldBounds().Center);
    // 0 at the centre and 1 at the edge; a sphere without a radius counts as edge.
    const float reach = DamageRadius > 0 ? Distance(centre, nearest) / DamageRadius : 1;
    Message report = EnemyReport::DamageHead(*Creator, KnocksDown, EnemyReport::VelocityOf(contact.Other));
    // With a multiplier of 1, a reach of 0.4 leaves 0.6, and the edge still does 0.01.
    report.Add(std::max(DamageMultiplier - reach, LeastMultiplier));
    EnemyReport::Send(*service, report);
}

void EnemyExplosion::OnBecameVisible() {
    // The sphere is null until `OnStart` has run.
    if (!Sphere || !Sphere->IsEnabled() || ShakeScreenDuration == 0 || ShakeScreenAmount <= 0) return;
    if (const Ref<Camera> camera = Camera::Main()) {
        Shaker::StartShake(camera->TheObject(), ShakeScreenDuration, ShakeScreenAmount);
    }
}

}  // namespace vh
