/*
 * Draws one skill of the skills window and keeps it in step with the player's skills. On creation
 * it takes the skill's name from its label, and on start it trims its row of circles and
 * subscribes to changes, after which UpdateMe redraws it on each change. A click is only passed up
 * to the enclosing SkillsMenu, which keeps the selection.
 */
#include "screens/skills/skill_box.h"

#include <algorithm>

#include "core/stats/all_skills.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "player/skills/player_special_skills.h"
#include "screens/skills/skills_menu.h"

namespace vh {
namespace {

constexpr std::uint32_t MostCircles = 5;
/// Half the distance between two circles: what a missing circle moves the others by.
constexpr float CentringStep = 11;
constexpr Color Learnt{0, 1, 0, 1}, NotLearnt{1, 1, 1, 0.5f};
constexpr std::string_view Hidden = "?????";

}  // namespace

VH_DESCRIBE(SkillBox, Component, SkillName_txt, m_RequiredSkill, UpdateMe)

void SkillBox::OnCreate() {
    // Read now, because UpdateMe may replace the label's text with the hidden one, and the name
    // could not be got back from it.
    if (SkillName_txt) m_SkillName = SkillName_txt->Text();
}

void SkillBox::OnStart() {
    TrimCircles();
    const Ref<SkillsMenu> menu = FindInParents<SkillsMenu>();
    if (!menu) throw GameError("The SkillBox should only be used as a child inside the SkillsMenu.");
    PSkills = menu->PSkills();
    if (PSkills) PSkills->ChangedEventDispatcher.Add(this, &SkillBox::UpdateMe);
    if (const Ref<Button> button = Get<Button>()) button->ClickedDispatcher.Add(this, &SkillBox::Clicked);
    UpdateMe();
}

void SkillBox::OnDestroy() {
    if (PSkills) PSkills->ChangedEventDispatcher.Remove(this);
}

void SkillBox::TrimCircles() {
    const std::uint32_t levels = std::min(AllSkills::GetSkill(m_SkillName).MaxUpgrade, MostCircles);
    // A skill with 3 levels lacks 2 circles, so each kept one moves right by 11 * 2 = 22 and the
    // row stays centred.
    const float shift = CentringStep * static_cast<float>(MostCircles - levels);
    SkillCircles.clear();
    for (std::uint32_t number = 1; number <= MostCircles; ++number) {
        const Ref<Object> circle = TheObject()->FindDeepChild("circle " + std::to_string(number));
        if (!circle) continue;
        if (number > levels) {
            circle->DestroyObject();
            continue;
        }
        if (const Ref<UiRect> rect = circle->Get<UiRect>()) {
            rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2(shift, 0));
        }
        if (const Ref<UiImage> image = circle->Get<UiImage>()) SkillCircles.push_back(image);
    }
}

void SkillBox::UpdateMe() {
    // Level 0 means that the parent is not learnt. Without PSkills only a root is open.
    const bool open = m_RequiredSkill.empty() || (PSkills && PSkills->SkillLevel(m_RequiredSkill) != 0);
    if (const Ref<Button> button = Get<Button>()) button->SetInteractable(open);
    if (SkillName_txt) SkillName_txt->SetText(open ? m_SkillName : std::string(Hidden));
    const std::uint32_t level = PSkills ? PSkills->SkillLevel(m_SkillName) : 0;
    for (std::size_t i = 0; i < SkillCircles.size(); ++i) {
        if (!SkillCircles[i]) continue;
        SkillCircles[i]->SetActive(open);
        // Indexes start at 0, so level 2 fills circles 0 and 1.
        SkillCircles[i]->Tint = i < level ? Learnt : NotLearnt;
    }
}

void SkillBox::Clicked() {
    if (const Ref<SkillsMenu> menu = FindInParents<SkillsMenu>()) menu->SkillBoxClicked(this);
}

}  // namespace vh
