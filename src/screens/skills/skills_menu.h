#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace vh {

class Button;
class Label;
class PlayerSpecialSkills;
class SkillBox;
class UiImage;
struct SpecialSkill;

/// The window in which a player spends skill points: six trees of skills, one shown at a time, and the chosen skill's
/// description, cost and the buttons that learn a level or take one back.
class SkillsMenu final : public Component {
public:
    static constexpr std::string_view WindowName = "SkillsMenu";

    /// Once, right after creation: the skills to show, starting with the tree of skills that every class may learn.
    void Init(Ref<PlayerSpecialSkills> playerSkills);

    /// "general", "warrior", "archer", "gunman", "wizard" or "whipmaster".
    void DisplaySkillType(const std::string& skillType);
    void SkillBoxClicked(Ref<SkillBox> skillBox);
    void UpgradeButtonClicked();
    void DowngradeButtonClicked();

    void UpdateMenu(Ref<SkillBox> selectedBox);
    /// The chosen skill's record; throws while none is chosen.
    const SpecialSkill& SelectedSkill() const;
    /// The levels learnt below the box in the shown tree.
    std::uint8_t ChildSkillTotalLevels(const SkillBox& skillBox) const;
    void OnSkillsChanged();
    Ref<PlayerSpecialSkills> PSkills() const { return m_PSkills; }

    /// Each word with its first letter raised: "stone man" becomes "Stone Man".
    static std::string TitleCase(std::string_view name);

    Asset<Sound> UpgradeJingleSound;
    Ref<Label> SkillName_txt, SkillDesc_txt, SkillNumbers_txt, MPUsage_txt, YourPoints_txt;
    Ref<Button> Upgrade_btn, Downgrade_btn;
    Ref<UiImage> Gradient_image;
    Ref<Object> GeneralContainer, WarriorContainer, ArcherContainer, GunmanContainer, WizardContainer,
        WhipmasterContainer;
    Ref<SkillBox> SelectedSkillBox;

    void Describe(Members& members) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    std::string ChosenName() const;
    std::uint8_t ChildLevels(const SkillBox& skillBox, int depth) const;

    Ref<PlayerSpecialSkills> m_PSkills;
};

}  // namespace vh
