#pragma once

#include <string>

#include "core/asset_loader_extensions.h"
#include "core/init_convention.h"
#include "engine/scene/component.h"

namespace vh {

class Collider;
class PlayerStatsEquips;
class RigidBody;
class Sound;

/// An arrow, a bullet or a mini arrow in flight, on every client. It ends on the first enemy or player that it may
/// hurt, which the client that the hit concerns reports; an arrow that lands stays where it fell, a bullet vanishes.
class ArrowBullet final : public Component {
public:
    void Describe(Members& members) override;

    /// Right after it is made, and once only.
    void Init(const Ref<PlayerStatsEquips>& playerCreatedFrom, bool fromPrimary, const std::string& specialUsed);
    const Ref<PlayerStatsEquips>& PlayerCreatedFrom() const { return m_PlayerCreatedFrom; }
    bool FromPrimary() const { return m_FromPrimary; }
    const std::string& SpecialSkillUsed() const { return m_SpecialSkillUsed; }
    /// Whether a gunman shot it.
    bool IsBullet() const { return m_IsBullet; }

    /// On walls and ground.
    AssetReference<Template> BulletHitEffect_asset;
    Asset<Template> HitEffect_template;
    /// Of a hit on a player.
    Asset<Sound> Hit_sound;
    Asset<Template> SharpHoardEffect_template;
    Asset<Sound> SharpHoardHit_sound;
    Asset<Template> CoinShotHit_template;
    Asset<Sound> RicochetSkill_sound;
    bool ChangeLayerWhenCollides = true;
    float HitKnockback = 5;
    /// With what it hit, as it ends there.
    Event<Ref<Collider>> HitDispatcher;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(const Contact& contact) override;
    void OnContactEnter(const Contact& contact) override;

    void ChoosePicture();
    bool HitEnemy(const Collider& other);
    bool HitPlayer(const Collider& other);
    /// A friend struck by a healing arrow is healed in place of hurt; true when it was.
    bool TryHeal(const Collider& other);
    /// Whether the bullet flew on to another target.
    bool TryRicochet(const Collider& target);
    Ref<Object> TryCreateHitEffect(const Collider& other);
    void TryCreateSpecialSkillEffects();
    /// Whether it is a gunman's, asked when it lands; once its maker has left, as it was shot.
    bool LandsAsBullet() const;
    void PlayOnCreator(const Asset<Sound>& clip) const;
    const std::string& ShootingWeapon() const;

    Ref<RigidBody> RB;
    Ref<PlayerStatsEquips> m_PlayerCreatedFrom;
    bool m_FromPrimary = false, m_IsBullet = false;
    std::string m_SpecialSkillUsed;
    InitFlag Initialized;
};

}  // namespace vh
