#pragma once

#include "core/init_convention.h"
#include "core/stats/stat_constants.h"
#include "engine/assets/assets.h"
#include "engine/base/routine.h"
#include "engine/scene/component.h"

namespace vh {

class EnemyInfo;
class RigidBody;
class Template;

/// A shot of an enemy: it hurts the local player once, and may burst where it lands.
class EnemyProjectile final : public Component {
public:
    void Describe(Members& members) override;

    /// Binds it to its maker, through which it passes freely. The maker sets its velocity afterwards.
    void Init(const Ref<EnemyInfo>& maker, bool knocksDown);

    Asset<Template> HitParticles;
    float ParticlesScale = 1;
    bool FaceVelocityDirection = false;
    bool RemoveOnCollision = false;
    float DmgMultiplier = 1;
    DamageStuff::DamageType DmgType = DamageStuff::DamageType::PHYSICAL;
    DamageStuff::DamageType SecondDmgType = DamageStuff::DamageType::PHYSICAL;

private:
    void OnStart() override;
    void OnContactEnter(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;
    Routine FaceFlight();
    void Report(const Contact& contact);

    Ref<EnemyInfo> EnemyCreatedFrom;
    bool KnocksDown = false;
    InitFlag InitCalled;
    bool CanDamage = true;
    Ref<RigidBody> RB;
};

}  // namespace vh
