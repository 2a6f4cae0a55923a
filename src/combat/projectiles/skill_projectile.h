#pragma once

#include <string>

#include "core/items/weapon_stat.h"
#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace vh {

class Collider;
class PlayerSpecialSkills;
class RigidBody;
class Template;

/// A shot of a class skill, such as a drone's laser or a gust of a tornado. It bursts on the first enemy or player that
/// it may hurt, lives at most the time that its caster gives it, and ends when the caster takes up another class.
class SkillProjectile final : public Component {
public:
    void Describe(Members& members) override;

    /// May be called again, which replaces what the first call set.
    void Init(const Ref<PlayerSpecialSkills>& caster, float destroyTime, bool destroyOnAnyCollision, bool isPrimary);
    void DestroySelf();
    void OnWeaponChanged();

    Asset<Template> Explosion_template;
    std::string SkillUsed;
    Ref<PlayerSpecialSkills> Caster;
    Ref<RigidBody> RB;
    bool DestroyOnAnyCollision = false;
    bool IsPrimary = true;
    WeaponStat::ClassType ClassTypeWhenSpawned = WeaponStat::ClassType::Warrior;

private:
    void OnContactEnter(const Contact& contact) override;
    void Burst();
    void Report(const Collider& other);

    /// It bursts once, however many it touches in its last step.
    bool HasBurst = false;
};

}  // namespace vh
