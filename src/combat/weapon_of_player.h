#pragma once

#include "core/asset_loader_extensions.h"
#include "engine/scene/component.h"

namespace vh {

class Collider;
class PlayerOtherData;
class PlayerStatsEquips;
class Sound;
class Template;
class Message;

/// The hitbox of one weapon of a player, on every client. It judges what the swing touched, and the client that the
/// hit concerns reports it: an enemy hit the holder's own client, a player hit the victim's.
class WeaponOfPlayer final : public Component {
public:
    void Describe(Members& members) override;

    /// Judges one contact and reports it; true when it counted as a hit.
    bool HitObject(const Collider& other, bool hitWhipTip);
    /// Whether this is the hitbox of the first weapon.
    bool IsPrimary() const { return m_IsPrimary; }

    Asset<Sound> Hit_sound;
    Asset<Template> HitEffect_template;
    AssetReference<Template> WhipCritical_asset;
    Ref<Object> WhipTarget;

private:
    void OnStart() override;
    void OnStep() override;
    void OnTriggerEnter(const Contact& contact) override;

    bool HitEnemy(const Collider& other, bool hitWhipTip);
    bool HitPlayer(const Collider& other, bool hitWhipTip);
    /// Appends the special attack of the holder's present state, and the whip-tip flag after it.
    void HandleSpecialUsed(Message& report, bool hitWhipTip) const;
    void CreateHitEffects(const Collider& other, bool hitWhipTip);

    bool m_IsPrimary = true;
    Ref<PlayerOtherData> POtherData;
    Ref<PlayerStatsEquips> PStats;
    /// What this swing has struck: a blade that leaves a foe and comes back in strikes it once.
    std::vector<Ref<Object>> StruckThisSwing;
};

}  // namespace vh
