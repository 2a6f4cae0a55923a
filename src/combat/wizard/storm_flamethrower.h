#pragma once

#include "core/init_convention.h"
#include "engine/scene/component.h"

namespace vh {

class ParticleSystem;
class PlayerOtherData;
class PlayerSpecialSkills;

/// The magic fire that a storm cloud breathes, with "storm breathe", at the nearest foe while its caster holds the
/// third skill's button.
class StormFlamethrower final : public Component {
public:
    void Describe(Members& members) override;

    /// Seconds of burning between reports.
    static constexpr float DAMAGE_INTERVALS = 0.2f;

    void Init(const Ref<PlayerSpecialSkills>& caster);
    void OnSpecial3Changed(bool pressed);
    bool IsActive() const { return m_Active; }

    Ref<PlayerSpecialSkills> Caster;
    Ref<PlayerOtherData> CasterOtherData;
    Ref<ParticleSystem> Particles;
    Ref<Object> Target;
    float TimeInFlameSinceDmg = 0;

private:
    void OnFrame() override;
    void OnTriggerStay(const Contact& contact) override;

    InitFlag Initialized;
    bool m_Active = false;
};

}  // namespace vh
