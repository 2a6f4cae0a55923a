#pragma once

#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace vh {

class Collider;
class PlayerOtherData;
class Sound;

/// A blast that a player made, by a skill or by a grenade or shrapnel of theirs. It pushes what it touches in its first
/// moments; a hit on an enemy is reported by its maker's client, a hit on a player by the victim's.
class DamagingExplosion final : public Component {
public:
    void Describe(Members& members) override;

    /// Binds it to its maker and sizes it by the maker's weapon and "shrapnel" skill. May be called again.
    void Init(const Ref<PlayerOtherData>& playerCreated, bool primary, bool doElectricChain);
    const Ref<PlayerOtherData>& PlayerCreatedBy() const { return m_PlayerCreatedBy; }
    bool Primary() const { return m_Primary; }

    Asset<Sound> Hit_sound;
    std::string SkillUsed;
    float ExplosionForce = 350;
    /// A poison blast reports poison in place of damage.
    bool Poison = false;
    /// Of the camera's shake, in physics steps.
    std::int32_t ShakeDuration = 15;
    float ShakeMagnitude = 0.05f;
    float TimeExisted = 0;
    /// What it has pushed already; each is pushed once.
    std::vector<Ref<Object>> HitObjects;
    bool DoElectricChain = false;

private:
    void OnStep() override;
    void OnBecameVisible() override;
    void OnTriggerEnter(const Contact& contact) override;

    void Push(const Collider& other);
    void HitEnemy(const Collider& other, Vec3 velocity);
    void HitPlayer(const Collider& other, Vec3 velocity);
    void PlayHitSound();

    Ref<PlayerOtherData> m_PlayerCreatedBy;
    bool m_Primary = false;
};

}  // namespace vh
