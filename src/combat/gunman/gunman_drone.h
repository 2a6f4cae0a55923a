#pragma once

#include <cstdint>
#include <vector>

#include "core/asset_loader_extensions.h"
#include "engine/scene/component.h"

namespace vh {

class DestroyedInformer;
class Message;
class PlayerSpecialSkills;
class RigidBody;
class SkillProjectile;

/// A gunman's drone: it rises beside its maker, follows at head height and fires at the nearest foe, a stream for each
/// gun. The room says when it ends; then it falls, or with "exploding drone" dives into the nearest foe.
class GunmanDrone final : public Component {
public:
    static constexpr float ABOVE_HEIGHT = 1.5f;
    static constexpr float SPEED = 2.5f;
    static constexpr float TARGET_DIST = 11;

    /// Every drone, falling ones too, in the order in which they were made.
    static const std::vector<Ref<GunmanDrone>>& AllDrones() { return *m_AllDrones; }
    static std::uint8_t DronesActive(const PlayerSpecialSkills& player);

    void Describe(Members& members) override;

    /// Right after it is made; once only.
    void Init(const Ref<PlayerSpecialSkills>& creator);
    bool OnServerMessage(const Message& message);
    /// It drops out of the air, and is gone a while later. Once only.
    void KillMe();
    void TargetEnemyForSelfDestruct();
    void DestroyMe();
    bool IsDead() const { return m_Dead; }

    TemplateReference<SkillProjectile> Laser_template;
    AssetReference<Template> SelfDestructExplosion_asset;
    Ref<PlayerSpecialSkills> Creator;
    Ref<DestroyedInformer> CreatorInformer;
    Ref<RigidBody> RB;
    Ref<Object> SelfDestructTarget;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnContactEnter(const Contact& contact) override;

    Routine Ascend();
    Routine Follow();
    Routine Attack(double interval, bool primary);
    Routine Dive();
    Ref<Object> FindTarget() const;
    void Fire(const Object& target, bool primary);
    void Explode();

    bool m_Initialized = false, m_Dead = false;

    static inline RunLocal<std::vector<Ref<GunmanDrone>>> m_AllDrones;
};

}  // namespace vh
