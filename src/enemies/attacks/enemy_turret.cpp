#include "enemies/attacks/enemy_turret.h"

#include "enemies/attacks/enemy_projectile.h"
#include "enemies/enemy.h"
#include "enemies/enemy_info.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"

namespace vh {

VH_DESCRIBE(EnemyTurret, Component, Projectile, FireRate, ProjectileKnocksDown, ShootVelocity)

void EnemyTurret::Init(const Ref<Enemy>& creator) {
    if (Creator) throw GameError("Init() has already been called.");
    Creator = creator;
}

Routine EnemyTurret::Shoot() {
    while (true) {
        if (!Creator) {
            DestroyObject();
            co_return;
        }
        // The shot belongs to the scene, so that one that arrives after the turret is gone can be thrown away.
        const Ref<EnemyTurret> self = this;
        InstantiateAsync(Projectile, Placement(Position())).Then(TheRun(), [self](const Ref<Object>& shot) {
            const Ref<EnemyInfo> maker = self && self->Creator ? self->Creator->Get<EnemyInfo>() : nullptr;
            if (!maker) {
                // Switched off first, so that it never starts unarmed before it goes.
                shot->SetActive(false);
                return shot->DestroyObject();
            }
            shot->Require<EnemyProjectile>()->Init(maker, self->ProjectileKnocksDown);
            if (const Ref<RigidBody> body = shot->Get<RigidBody>())
                body->SetVelocity(self->Forward() * self->ShootVelocity);
        });
        co_await Seconds(FireRate);
    }
}

}  // namespace vh
