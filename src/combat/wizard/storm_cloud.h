#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/base/run_local.h"
#include "engine/scene/component.h"

namespace vh {

class ParticleSystem;
class PlayerSpecialSkills;
class PlayerStatsEquips;
class StormFlamethrower;
class Template;

/// A storm cloud that a wizard summons: it strikes foes below with lightning, and its rain poisons foes and heals
/// friends when the cloud's skills are learnt. Every client runs it; each hit is reported by the client it concerns.
class StormCloud final : public Component {
public:
    void Describe(Members& members) override;

    /// Strike radius in world units.
    static constexpr float RANGE = 10.5f;
    /// Seconds between basic strikes of a wizard without a wand in each hand.
    static constexpr float TWO_HANDED_SHOCK_INTERVAL = 3.0f;

    /// Once only; the lifetime, strikes and rain follow from the caster's skills.
    void Init(const Ref<PlayerSpecialSkills>& player);
    void StrikeBasicLightning();
    void StrikeWickedLightning();
    /// Strikes up to `maxStrikes` foes in range that stand on the ground, in the order the scene lists them.
    void StrikeLightning(const std::string& skillName, const Asset<Template>& lightning, std::uint8_t maxStrikes,
                         std::string& nextWeaponStrike);
    /// A change of the caster's weapons ends the cloud.
    void OnWeaponChanged();
    /// Whether the caster holds a wizard's weapon in each hand and no shield.
    bool DualWieldingMagic() const;

    static const std::vector<Ref<StormCloud>>& AllClouds() { return *m_AllClouds; }
    static std::uint8_t NumActiveClouds(const PlayerStatsEquips& player);

    Asset<Template> LightningBolt_template, AcidHit_template, WickedLightningBolt_template;
    Ref<StormFlamethrower> Flamethrower;
    /// Tinted for a poisonous rain.
    Ref<ParticleSystem> Rain;
    std::int32_t MovementCounter = 0;
    Ref<PlayerSpecialSkills> PSkills;
    float TimeOfLastPoison = 0, TimeOfLastHealing = 0;
    Ref<PlayerStatsEquips> Caster;
    std::string StandardNextWeaponStrike, WickedNextWeaponStrike;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnTriggerStay(const Contact& contact) override;

    void RainPoison(Object& other);
    void RainHealing(Object& other);

    bool m_Initialized = false;

    static inline RunLocal<std::vector<Ref<StormCloud>>> m_AllClouds;
};

}  // namespace vh
