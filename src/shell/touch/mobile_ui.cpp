/*
 * Keeps the touch buttons in line with the player's skills and weapon. A skill change only shows
 * or hides buttons; a weapon change does that too, then switches the attack stick and rearranges
 * the skill buttons. OnStart records the layout before the first RefreshWeapon, because later
 * moves are worked out from it. The panel is separate: ToggleAdditional has the wallet refreshed,
 * and ShowPurchases then reveals what is owned.
 */
#include "shell/touch/mobile_ui.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/on_screen_controls.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "player/skills/player_special_skills.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"

namespace vh {
namespace {

// Compared with a squared distance, so it stands for about 0.00001 units.
constexpr float SamePlace = 1e-10f;
constexpr std::uint8_t SkillSlots = 3;

Ref<UiRect> RectOf(const Ref<Button>& button) { return button->Require<UiRect>(); }

// The position is measured from the anchor, so both change together to move a button to the other
// side; its height stays.
void SetHorizontal(const Ref<Button>& button, Vec2 anchor, float x) {
    const Ref<UiRect> rect = RectOf(button);
    rect->SetAnchor(anchor);
    rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

}  // namespace

VH_DESCRIBE(MobileUI, Component, Skill1_btn, Skill2_btn, Skill3_btn, Run_btn, AttackJoystickRim, AdditionalContainer,
            EmojisContainer, DanceContainer, ToggleAdditional)

void MobileUI::OnStart() {
    OriginalSkillPadding = RectOf(Skill1_btn)->AnchoredPosition().x;
    Skill3ButtonOriginalPos = RectOf(Skill3_btn)->AnchoredPosition();
    if (const Ref<NetworkService> service = NetworkService::PrimaryService()) P1 = service->Get<PlayerStatsEquips>();
    if (P1) {
        if (const Ref<PlayerSpecialSkills> skills = P1->Get<PlayerSpecialSkills>()) {
            skills->ChangedEventDispatcher.Add(this, &MobileUI::RefreshSkills);
        }
        P1->WeaponChangedDispatcher.Add(this, &MobileUI::RefreshWeapon);
        // The dispatcher reports changes only, so the weapon already in hand is applied here.
        RefreshWeapon();
    }
    EmojisContainer->SetActive(false);
    DanceContainer->SetActive(false);
    *Present = true;
}

void MobileUI::OnDestroy() { *Present = false; }

void MobileUI::RefreshSkills() {
    const Ref<PlayerSpecialSkills> skills = P1 ? P1->Get<PlayerSpecialSkills>() : nullptr;
    const Ref<Button> buttons[SkillSlots] = {Skill1_btn, Skill2_btn, Skill3_btn};
    for (std::uint8_t slot = 1; slot <= SkillSlots; ++slot) {
        // The call needs somewhere to put the cost, which is not used here.
        std::uint32_t requiredMP = 0;
        buttons[slot - 1]->SetActive(skills && skills->CanUseWeaponClassSkill(slot, requiredMP, false));
    }
    Run_btn->SetActive(skills && skills->SkillLevel("running") != 0);
}

// Needs P1: it runs from OnStart once P1 is found, and afterwards from P1's own dispatcher.
void MobileUI::RefreshWeapon() {
    RefreshSkills();
    const WeaponStat::ClassType type = P1->PrimaryWeaponClassType();
    const bool aims = type != WeaponStat::ClassType::Warrior;
    AttackJoystickRim->SetEnabled(aims);
    for (const Ref<UiImage>& image : AttackJoystickRim->FindAllInChildren<UiImage>()) image->SetEnabled(aims);
    for (const Ref<OnScreenStick>& stick : AttackJoystickRim->FindAllInChildren<OnScreenStick>())
        stick->SetEnabled(aims);

    const Ref<UiRect> third = RectOf(Skill3_btn);
    if (type == WeaponStat::ClassType::Archer || type == WeaponStat::ClassType::Gunman) {
        const Vec2 offset = third->AnchoredPosition() - Skill3ButtonOriginalPos;
        // Must come before the first button moves, since its old place is copied. With Skill1 at x
        // -80, a bow puts Skill3 at -80 and Skill1 at 80 from the left. On a change from bow to
        // gun Skill3 is no longer at its original place and stays put; without the test it would
        // copy 80.
        if (glm::dot(offset, offset) < SamePlace) third->SetAnchoredPosition(RectOf(Skill1_btn)->AnchoredPosition());
        SetHorizontal(Skill1_btn, {0, 0}, -OriginalSkillPadding);
        SetHorizontal(Skill2_btn, {0, 0}, -OriginalSkillPadding);
    } else {
        third->SetAnchoredPosition(Skill3ButtonOriginalPos);
        SetHorizontal(Skill1_btn, {1, 0}, OriginalSkillPadding);
        SetHorizontal(Skill2_btn, {1, 0}, OriginalSkillPadding);
    }
}

void MobileUI::ToggleAdditional() {
    const bool show = !AdditionalContainer->IsActiveSelf();
    AdditionalContainer->SetActive(show);
    // With both containers already showing there is nothing left to reveal, so the wallet is not
    // asked.
    if (!show || (EmojisContainer->IsActiveSelf() && DanceContainer->IsActiveSelf())) return;
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    const Ref<Client> client = service ? service->TheClient() : nullptr;
    if (client) client->Wallet.Refresh({this, &MobileUI::ShowPurchases});
}

void MobileUI::ShowPurchases() {
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    // Looked up afresh, as the client may have gone while the wallet was refreshing.
    const Ref<Client> client = service ? service->TheClient() : nullptr;
    if (!client) return;
    EmojisContainer->SetActive(client->Wallet.Has("emoji pack"));
    DanceContainer->SetActive(client->Wallet.Has("dances"));
}

}  // namespace vh
