#pragma once

#include "core/init_convention.h"
#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace vh {

class Enemy;
class Template;

/// A bomb: it bursts after a delay, or on the first thing it strikes.
class EnemyExplosiveProjectile final : public Component {
public:
    void Describe(Members& members) override;

    /// Binds it to its thrower and, when a living player is near, sends it towards him.
    void Init(const Ref<Enemy>& creator);
    void Explode();

    Asset<Template> Explosion;
    bool ExplodeOnImpact = false;
    float ExplosionDelay = 2;
    Vec3 ExplosionOffset{0, 1, 0};

private:
    void OnStart() override;
    void OnContactEnter(const Contact& contact) override;

    Ref<Enemy> Creator;
    InitFlag Initialized;
};

}  // namespace vh
