#pragma once

#include <array>
#include <cstdint>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace vh {

class ForceField;
class Message;
class PlayerStatsEquips;
class Template;

/// The wizard's class skills on a player object, local or remote. The wizard's clips call its operations; the room
/// decides when a protection field starts and ends.
class WizardController final : public Component {
public:
    void Describe(Members& members) override;

    /// The directions of the charge portals, in degrees about the vertical, by the level of "crucial mp".
    static constexpr std::array<std::int16_t, 1> BASIC_ATTACK_STAGE0_ANGLES{90};
    static constexpr std::array<std::int16_t, 2> BASIC_ATTACK_STAGE1_ANGLES{45, 135};
    static constexpr std::array<std::int16_t, 3> BASIC_ATTACK_STAGE2_ANGLES{30, 90, 150};
    static constexpr std::array<std::int16_t, 4> BASIC_ATTACK_STAGE3_ANGLES{30, 70, 110, 150};

    /// An animation event of the basic attack: portals of each wizard's weapon held, flying while the cast is held.
    void CreateBasicAttackChargePortals();
    void CreateChargePortalsForSecondaryWeapon();
    /// An animation event: a storm cloud over the wizard, at most two at a time.
    void SummonStormCloud();
    /// An animation event of each round of breathing: a breath for each wand, when none burns yet.
    void CheckSummonMagicBreathe();
    /// An animation event: the local wizard asks the room for a protection field.
    void SummonForceField();

    /// "fField": the room lets a field start.
    bool OnMessage(const Message& message);

    Asset<Template> StormCloud_template, ForceField_template, OrbField_template, FireOrbField_template,
        ElectricField_template, MagicBreathe_template;
    /// Carries a `WizardAimingPortal`.
    Asset<Template> BasicAttackPortal;
    Ref<ForceField> ActiveForceField;
    float TimeUsingMagicBreathe = 0;
    Ref<PlayerStatsEquips> PStats;

private:
    void OnCreate() override;
    void OnStart() override;

    void CreatePortals(bool primary);
    void StartForceField();
    void AddAttackFields();
    Routine CountBreathingTime();

    bool m_BreathingRoutineRunning = false;
};

}  // namespace vh
