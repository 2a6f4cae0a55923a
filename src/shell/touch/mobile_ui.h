#pragma once

#include "engine/scene/component.h"

namespace vh {

class Button;
class PlayerStatsEquips;
class UiImage;

/// The touch overlay of phones: skill and run buttons, the attack stick, and a panel of the emotes and dances that the
/// player has bought. Bows and guns move the skill buttons to the left, so that the right thumb can aim.
class MobileUI final : public Component {
public:
    /// Whether an overlay exists.
    static bool IsPresent() { return *Present; }

    /// Shows or hides the panel of emotes and dances.
    void ToggleAdditional();

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void RefreshSkills();
    void RefreshWeapon();
    void ShowPurchases();

    static inline RunLocal<bool> Present;

    Ref<Button> Skill1_btn, Skill2_btn, Skill3_btn, Run_btn;
    Ref<UiImage> AttackJoystickRim;
    Ref<Object> AdditionalContainer, EmojisContainer, DanceContainer;

    Ref<PlayerStatsEquips> P1;
    float OriginalSkillPadding = 0;
    Vec2 Skill3ButtonOriginalPos{0};
};

}  // namespace vh
