#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace vh {

class Button;
class Label;
class PlayerSpecialSkills;
class UiImage;

/// One skill in a tree of the skills window: its name and a circle for each level it can reach, filled up to the level
/// learnt. Until its parent skill is learnt it shows as "?????" and cannot be chosen.
class SkillBox final : public Component {
public:
    /// As in the skill table, lower case; the text that the template gives the name label.
    const std::string& SkillName() const { return m_SkillName; }
    /// The parent skill in the tree; empty for a root.
    const std::string& RequiredSkill() const { return m_RequiredSkill; }
    void UpdateMe();

    Ref<Label> SkillName_txt;
    /// One for each level the skill can reach, once the box has started.
    std::vector<Ref<UiImage>> SkillCircles;
    Ref<PlayerSpecialSkills> PSkills;

    void Describe(Members& members) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Clicked();
    /// Keeps the circles of the levels that the skill has, centred, and drops the rest.
    void TrimCircles();

    std::string m_SkillName, m_RequiredSkill;
};

}  // namespace vh
