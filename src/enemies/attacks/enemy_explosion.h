#pragma once

#include "core/init_convention.h"
#include "engine/scene/component.h"

namespace vh {

class Enemy;
class SphereCollider;

/// A blast that hurts in its first moments: fully at its heart, less towards its edge.
class EnemyExplosion final : public Component {
public:
    void Describe(Members& members) override;

    void Init(const Ref<Enemy>& creator);
    void DisableCollider();

    float DisableColliderTime = 0.2f;
    /// Physics steps of the camera's shake, and how hard.
    std::uint32_t ShakeScreenDuration = 6;
    float ShakeScreenAmount = 0.02f;
    float DamageMultiplier = 1;
    bool KnocksDown = false;

private:
    void OnStart() override;
    void OnTriggerEnter(const Contact& contact) override;
    void OnBecameVisible() override;

    Ref<Enemy> Creator;
    Ref<SphereCollider> Sphere;
    float DamageRadius = 0;
    InitFlag Initialized;
};

}  // namespace vh
