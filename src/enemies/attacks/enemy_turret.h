#pragma once

#include "core/asset_loader_extensions.h"
#include "engine/base/routine.h"
#include "engine/scene/component.h"

namespace vh {

class Enemy;

/// A gun that an enemy sets down: it shoots along its forward direction until its maker is gone.
class EnemyTurret final : public Component {
public:
    void Describe(Members& members) override;

    void Init(const Ref<Enemy>& creator);

    AssetReference<Template> Projectile;
    float FireRate = 0.5f;
    bool ProjectileKnocksDown = false;
    float ShootVelocity = 12;

private:
    void OnStart() override { Run(Shoot()); }
    Routine Shoot();

    Ref<Enemy> Creator;
};

}  // namespace vh
