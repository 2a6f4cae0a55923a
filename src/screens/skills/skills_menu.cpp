/*
 * Shows one tree of skills at a time and lets the player spend points on the chosen skill. The
 * name label holds the choice: SkillBoxClicked writes the name there, and UpdateMenu,
 * SelectedSkill and the two buttons read it back through ChosenName. The buttons only ask the
 * player's skills for a change; the redraw follows when those report it and OnSkillsChanged calls
 * UpdateMenu. Init has to come first, since the skill boxes fetch the player's skills from here
 * when they start.
 */
#include "screens/skills/skills_menu.h"

#include <array>
#include <cctype>

#include "core/stats/all_skills.h"
#include "engine/audio/audio_source.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "player/skills/player_special_skills.h"
#include "screens/skills/skill_box.h"
#include "shell/hud/main_ui.h"

namespace vh {
namespace {

constexpr Color UpgradeFlash{1, 1, 1, 1}, DowngradeFlash{0.5f, 0.5f, 0.5f, 1};
constexpr float FlashSeconds = 1;

// Ties a family's name to its tree and its tint. Container is a pointer to member, so the one
// constant table serves whichever menu applies it with this->*.
struct Family {
    std::string_view Name;
    Ref<Object> SkillsMenu::*Container;
    Color Tint;
};

constexpr std::array<Family, 6> Families{{
    {"general", &SkillsMenu::GeneralContainer, {1, 1, 1, 0.7f}},
    {"warrior", &SkillsMenu::WarriorContainer, {1, 0, 0, 0.7f}},
    {"archer", &SkillsMenu::ArcherContainer, {0, 1, 0, 0.7f}},
    {"gunman", &SkillsMenu::GunmanContainer, {1, 150.0f / 255.0f, 0, 0.7f}},
    {"wizard", &SkillsMenu::WizardContainer, {0, 0, 1, 0.7f}},
    {"whipmaster", &SkillsMenu::WhipmasterContainer, {0, 0, 0, 0.7f}},
}};

// The cast is needed because the character functions are undefined for negative values, which a
// plain char can hold for bytes outside ASCII.
bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

VH_DESCRIBE(SkillsMenu, Component, UpgradeJingleSound, SkillName_txt, SkillDesc_txt, SkillNumbers_txt, MPUsage_txt,
            YourPoints_txt, Upgrade_btn, Downgrade_btn, Gradient_image, GeneralContainer, WarriorContainer,
            ArcherContainer, GunmanContainer, WizardContainer, WhipmasterContainer, DisplaySkillType, SkillBoxClicked,
            UpgradeButtonClicked, DowngradeButtonClicked)

void SkillsMenu::OnCreate() {
    for (const Ref<Label>& text : {SkillName_txt, SkillDesc_txt, SkillNumbers_txt, MPUsage_txt}) {
        if (text) text->SetText("");
    }
    for (const Ref<Button>& button : {Upgrade_btn, Downgrade_btn}) {
        if (button) button->SetActive(false);
    }
}

void SkillsMenu::Init(Ref<PlayerSpecialSkills> playerSkills) {
    // A second call would leave the menu subscribed to the first player's skills as well, and
    // OnDestroy removes only the current one.
    if (m_PSkills) throw GameError("Init() has already been called on this SkillsMenu.");
    m_PSkills = playerSkills;
    if (m_PSkills) m_PSkills->ChangedEventDispatcher.Add(this, &SkillsMenu::OnSkillsChanged);
    DisplaySkillType("general");
    UpdateMenu(nullptr);
}

void SkillsMenu::OnDestroy() {
    if (m_PSkills) m_PSkills->ChangedEventDispatcher.Remove(this);
}

void SkillsMenu::DisplaySkillType(const std::string& skillType) {
    // Hides all six first, so that one tree at most is shown. An unknown name therefore throws
    // with every tree already hidden.
    for (const Family& family : Families) {
        if (const Ref<Object>& tree = this->*family.Container) tree->SetActive(false);
    }
    for (const Family& family : Families) {
        if (family.Name != skillType) continue;
        if (const Ref<Object>& tree = this->*family.Container) tree->SetActive(true);
        if (Gradient_image) Gradient_image->Tint = family.Tint;
        return;
    }
    throw GameError("Invalid skill type provided.");
}

std::string SkillsMenu::TitleCase(std::string_view name) {
    std::string title(name);
    for (std::size_t i = 0; i < title.size(); ++i) {
        // Only a blank starts a new word, so "x-ray" becomes "X-ray".
        const bool first = i == 0 || IsBlank(title[i - 1]);
        if (first && IsWordCharacter(title[i]))
            title[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(title[i])));
    }
    return title;
}

void SkillsMenu::SkillBoxClicked(Ref<SkillBox> skillBox) {
    if (!skillBox) return;
    // The label has to be set before UpdateMenu, which takes the skill from it and not from the
    // box.
    if (SkillName_txt) SkillName_txt->SetText(TitleCase(skillBox->SkillName()));
    UpdateMenu(skillBox);
}

// Undoes TitleCase, as the skill table is keyed in lower case: "Stone Man" gives "stone man".
// Empty means that nothing is chosen.
std::string SkillsMenu::ChosenName() const { return SkillName_txt ? ToLower(SkillName_txt->Text()) : std::string(); }

const SpecialSkill& SkillsMenu::SelectedSkill() const {
    const std::string name = ChosenName();
    if (name.empty()) throw GameError("Called when no skill was selected.");
    return AllSkills::GetSkill(name);
}

void SkillsMenu::UpdateMenu(Ref<SkillBox> selectedBox) {
    SelectedSkillBox = selectedBox;
    const std::uint32_t points = m_PSkills ? m_PSkills->SkillPoints : 0;
    if (YourPoints_txt) YourPoints_txt->SetText("your skill points: " + std::to_string(points));
    // Before the first choice only the points are shown; SelectedSkill would throw here.
    if (ChosenName().empty()) return;

    const std::uint32_t level = m_PSkills ? m_PSkills->SkillLevel(ChosenName()) : 0;
    const SpecialSkill& skill = SelectedSkill();
    if (SkillDesc_txt) SkillDesc_txt->SetText(skill.Description(level));
    if (SkillNumbers_txt) SkillNumbers_txt->SetText(skill.UpdateDesc(level));
    if (MPUsage_txt) {
        // The cost grows with the level: 4 MP at level 3 shows "12 MP". The product is taken in 64
        // bits.
        const std::int64_t mana = std::int64_t{level} * skill.MP;
        MPUsage_txt->SetText(skill.MP != 0 ? std::to_string(mana) + " MP" : std::string());
    }
    if (Upgrade_btn) Upgrade_btn->SetActive(points > 0 && level != skill.MaxUpgrade);
    if (Downgrade_btn) {
        // The last level of a skill stays while anything below it in the tree is learnt.
        const bool holdsChildren = level <= 1 && selectedBox && ChildSkillTotalLevels(*selectedBox) != 0;
        Downgrade_btn->SetActive(level != 0 && m_PSkills && m_PSkills->CanDowngrade && !holdsChildren);
    }
}

std::uint8_t SkillsMenu::ChildSkillTotalLevels(const SkillBox& skillBox) const { return ChildLevels(skillBox, 0); }

// Adds up the levels of the boxes that name this one as required, and of those below them. With B
// at level 2 under A, and C at level 1 under B, the total for A is 3.
std::uint8_t SkillsMenu::ChildLevels(const SkillBox& skillBox, int depth) const {
    const std::vector<Ref<SkillBox>> boxes = FindAllInChildren<SkillBox>();
    // A tree that loops back on itself is counted no deeper than it has boxes.
    if (depth > static_cast<int>(boxes.size())) return 0;
    std::uint8_t total = 0;
    for (const Ref<SkillBox>& box : boxes) {
        if (!box->IsActive() || box->RequiredSkill() != skillBox.SkillName()) continue;
        const std::uint32_t level = m_PSkills ? m_PSkills->SkillLevel(box->SkillName()) : 0;
        total = Wrap<std::uint8_t>(std::uint32_t{total} + level + ChildLevels(*box, depth + 1));
    }
    return total;
}

void SkillsMenu::UpgradeButtonClicked() {
    if (!m_PSkills || ChosenName().empty()) return;
    m_PSkills->UpgradeSkill(ChosenName());
    if (const Ref<MainUI> root = MainUI::TheMainUI()) {
        if (const Ref<AudioSource> speaker = root->Speaker()) speaker->PlayOnce(UpgradeJingleSound);
        root->FlashScreenColor(UpgradeFlash, FlashSeconds);
    }
}

void SkillsMenu::DowngradeButtonClicked() {
    if (!m_PSkills || ChosenName().empty()) return;
    m_PSkills->DowngradeSkill(ChosenName());
    if (const Ref<MainUI> root = MainUI::TheMainUI()) root->FlashScreenColor(DowngradeFlash, FlashSeconds);
}

// Passes the same box again, so the selection outlives a change.
void SkillsMenu::OnSkillsChanged() { UpdateMenu(SelectedSkillBox); }

}  // namespace vh
