/*
 * Edits a set of looks, held as enumeration numbers, and previews each change on the local
 * player's doll. Init chooses between a new character and the paid mode and must run before
 * OnStart. Clicks and outside setters change m_Choices and end in UpdateMenu, which rewrites the
 * text, dresses the doll and shows the arrows that still lead somewhere. In the paid mode the
 * looks and helmet found at the start are kept, and OnDestroy gives them back unless EditCharacter
 * has marked the change as paid.
 */
#include "shell/character/character_creation_menu.h"

#include <algorithm>
#include <array>

#include "core/items/weapon_stat.h"
#include "core/stats/visual_only_stat.h"
#include "engine/base/enum_names.h"
#include "engine/base/text.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "player/looks/player_cosmetics.h"
#include "session/network_service.h"

namespace vh {
namespace {

using namespace VisualOnlyStat;

// Counts names up to the first empty one, so it relies on values that run from 0 without gaps:
// names at 0, 1, 2 and 4 would give 3. The array may be longer than the enumeration.
template <class Enum>
constexpr int EnumCount() {
    int count = 0;
    while (count < static_cast<int>(EnumNames<Enum>.size()) &&
           !EnumNames<Enum>[static_cast<std::size_t>(count)].empty()) {
        ++count;
    }
    return count;
}

// Out-of-range numbers are pulled to the nearest end, so -1 gives the first name. The enumeration
// needs at least one named value, or the clamp would have its bounds reversed.
template <class Enum>
std::string NameOf(int value) {
    return ToLower(EnumNames<Enum>[static_cast<std::size_t>(std::clamp(value, 0, EnumCount<Enum>() - 1))]);
}

template <class Enum, std::size_t Count>
bool IsPaidOnly(int value, const std::array<Enum, Count>& paidOnly) {
    return std::find(paidOnly.begin(), paidOnly.end(), static_cast<Enum>(value)) != paidOnly.end();
}

/// The highest value that a new character is offered.
template <class Enum, std::size_t Count>
int LastFreeValue(const std::array<Enum, Count>& paidOnly) {
    // Walks down from the top past the paid-only values. With ten values of which 5, 8 and 9 are
    // paid-only the result is 7; the 5 in the middle is left for StepRightPastPaidOnly. It stops
    // at 0 even if that is paid-only.
    int value = EnumCount<Enum>() - 1;
    while (value > 0 && IsPaidOnly(value, paidOnly)) --value;
    return value;
}

// Indexed by class number, as is ClassDescriptions below, so both must follow the order of
// WeaponStat::ClassType.
constexpr std::array<const char*, 5> StarterWeapons{"twig", "toy bow", "toy wand", "toy gun", "vine whip"};

constexpr std::array<const char*, 5> ClassDescriptions{
    "Warriors are strong, tank like players.  They are designed to take enemies out head on, leaving them susceptible "
    "to enemy attacks.",
    "Archers are meant to be very long range players.  They are best when they keep their distance from their enemies, "
    "slinging arrows and attacks from afar.",
    "Wizards have a mixture of close and mid range attacks.  They have a hoard of powerful skills and are also good at "
    "healing other players nearby, making them a great team asset.",
    "Gunman are long to mid range type players.  Similiar to archers, they are best when keeping their distance from "
    "enemies. Their attacks often deal less damage than archers, but they have a higher rate of attack.",
    "Whipmasters are close to mid range players, similar to warriors but best when they keep a slight bit of distance "
    "from their enemy.  Whipmaster's require precision in their attacks.  Striking with the tip of the whip is "
    "essential for dealing maximum damage.",
};

// Serves as the upper bound for indexing both five-entry tables, so a sixth class needs an entry
// in each of them first.
constexpr int ClassCount = EnumCount<WeaponStat::ClassType>();
constexpr std::uint8_t HelmetSlot = 1;

}  // namespace

VH_DESCRIBE(CharacterCreationMenu, Component, SelectedChoices_txt, ClassDescription_txt, ClassRight_btn, ClassLeft_btn,
            HairStyleRight_btn, HairStyleLeft_btn, BeardLeft_btn, BeardRight_btn, HairColorRight_btn, HairColorLeft_btn,
            EyesRight_btn, EyesLeft_btn, SkinRight_btn, SkinLeft_btn, HeadRight_btn, HeadLeft_btn, X_btn, Finished_btn,
            GoClassRight, GoClassLeft, GoHairRight, GoHairLeft, GoBeardRight, GoBeardLeft, GoHairColorRight,
            GoHairColorLeft, GoEyesRight, GoEyesLeft, GoSkinRight, GoSkinLeft, GoHeadRight, GoHeadLeft, EditCharacter,
            CloseMenu)

void CharacterCreationMenu::OnCreate() {
    // Without a primary service Doll stays null, and the previews are skipped while the menu
    // itself still works.
    if (const auto service = NetworkService::PrimaryService()) Doll = service->TheObject()->Get<PlayerCosmetics>();
}

void CharacterCreationMenu::Init(bool walletVersion) {
    InitDone.Set();
    m_WalletVersion = walletVersion;
    if (walletVersion) {
        // Must come before UpdateMenu, which dresses the doll in m_Choices and asks for the helmet
        // to be taken off. Read afterwards, the doll would show the menu's defaults instead of the
        // player's own looks.
        ReadPlayersLooks();
        // The paid mode cannot change the class, so its controls go. UpdateMenu and ShowArrows
        // allow for their absence.
        ClassRight_btn->DestroyObject();
        ClassLeft_btn->DestroyObject();
        ClassDescription_txt->DestroyObject();
        UpdateMenu();
    } else {
        // A new character has no earlier looks to return to, so this mode offers no close button.
        X_btn->DestroyObject();
    }
}

void CharacterCreationMenu::OnStart() {
    // Init decides which controls exist and where the choices start, so showing the menu without
    // it is an error.
    InitDone.Require(*this);
    Finished_btn->SetActive(NetworkService::IsPrimaryConnected());
    UpdateMenu();
}

void CharacterCreationMenu::ReadPlayersLooks() {
    if (!Doll) return;
    m_Choices.HairStyle = static_cast<int>(Doll->Hair());
    m_Choices.HairColor = static_cast<int>(Doll->HairColor());
    m_Choices.Eyes = static_cast<int>(Doll->Eyes());
    m_Choices.Skin = static_cast<int>(Doll->SkinColor());
    m_Choices.HeadType = static_cast<int>(Doll->HeadType());
    m_Choices.BeardStyle = static_cast<int>(Doll->Beard());
    // Copied once, before any click, and left alone afterwards, so it holds what the player wore
    // when the window opened.
    Original = m_Choices;
    OriginalHelmet = Doll->Helmet();
}

void CharacterCreationMenu::OnDestroy() {
    if (Finished_btn) Finished_btn->ClickedDispatcher.Clear();
    // Only an unpaid change in the paid mode has something to undo. A new character keeps its
    // preview, and paid looks are meant to stay.
    if (!m_WalletVersion || IsPaid || !Doll) return;
    // Uses the weapon the doll holds now, since only the looks are being undone.
    ShowPreview(Original, Doll->Weapon());
    // The window took the helmet off to show the hair; it goes back on.
    if (OriginalHelmet != "none" && NetworkService::IsPrimaryConnected()) {
        NetworkService::PrimaryService()->Send("equip", OriginalHelmet, int{HelmetSlot}, false);
    }
}

void CharacterCreationMenu::ShowPreview(const CharacterChoices& choices, const std::string& weapon) const {
    if (!Doll) return;
    Doll->NewCharCustomize(weapon, static_cast<HairType>(choices.HairStyle),
                           static_cast<HairColorName>(choices.HairColor), static_cast<Eyes>(choices.Eyes),
                           static_cast<SkinColor>(choices.Skin), static_cast<HeadType>(choices.HeadType),
                           static_cast<BeardType>(choices.BeardStyle));
}

// `choice` refers to a field of m_Choices, so an accepted value is stored directly. The arrow
// steps lean on the range check: going left from 0 passes -1, which is refused. The menu is
// refreshed even after a refusal.
void CharacterCreationMenu::Choose(int& choice, int value, int count) {
    // The shop may set any number; one beyond the looks that exist changes nothing.
    if (value >= 0 && value < count) choice = value;
    UpdateMenu();
}

void CharacterCreationMenu::SetSelectedHairStyle(int value) {
    Choose(m_Choices.HairStyle, value, EnumCount<HairType>());
}
void CharacterCreationMenu::SetSelectedHairColor(int value) {
    Choose(m_Choices.HairColor, value, EnumCount<HairColorName>());
}
void CharacterCreationMenu::SetSelectedEyes(int value) { Choose(m_Choices.Eyes, value, EnumCount<Eyes>()); }
void CharacterCreationMenu::SetSelectedSkin(int value) { Choose(m_Choices.Skin, value, EnumCount<SkinColor>()); }
void CharacterCreationMenu::SetSelectedHeadType(int value) { Choose(m_Choices.HeadType, value, EnumCount<HeadType>()); }
void CharacterCreationMenu::SetSelectedBeardStyle(int value) {
    Choose(m_Choices.BeardStyle, value, EnumCount<BeardType>());
}

// NameOf has already lowered the case, which the searches for "mustache" and "beard" depend on. A
// name like LONG_BEARD would become "long beard" and then "long " with its trailing space.
std::string CharacterCreationMenu::BeardText(int beard) {
    std::string text = ReplaceAll(NameOf<BeardType>(beard), "_", " ");
    text = ReplaceAll(text, "mustache", "");
    return ReplaceAll(text, "beard", "");
}

std::string CharacterCreationMenu::ShownWeapon() const {
    if (m_WalletVersion) return Doll ? Doll->Weapon() : "none";
    // SetSelectedClass stores its number unchecked, so it is clamped here before it indexes the
    // table.
    return StarterWeapons[static_cast<std::size_t>(std::clamp(m_Choices.Class, 0, ClassCount - 1))];
}

void CharacterCreationMenu::UpdateMenu() {
    const bool inGame = NetworkService::IsPrimaryConnected();
    // A connected player already has a class, so a dash line holds its place and the other lines
    // keep their positions.
    const std::string classLine = inGame ? "---" : NameOf<WeaponStat::ClassType>(m_Choices.Class);
    SelectedChoices_txt->SetText(
        Join({classLine, NameOf<HairType>(m_Choices.HairStyle), BeardText(m_Choices.BeardStyle),
              NameOf<HairColorName>(m_Choices.HairColor), NameOf<Eyes>(m_Choices.Eyes),
              NameOf<SkinColor>(m_Choices.Skin), NameOf<HeadType>(m_Choices.HeadType)},
             "\n"));
    // Repeated at every refresh in the paid mode, so the hair stays visible while styles are
    // tried. OriginalHelmet remembers what to put back.
    if (m_WalletVersion && inGame)
        NetworkService::PrimaryService()->Send("equip", std::string("none"), int{HelmetSlot}, false);
    ShowPreview(m_Choices, ShownWeapon());
    ShowArrows();
    // The label is gone in the paid mode.
    if (ClassDescription_txt) {
        ClassDescription_txt->SetText(
            ClassDescriptions[static_cast<std::size_t>(std::clamp(m_Choices.Class, 0, ClassCount - 1))]);
    }
}

// Hides each arrow whose next step would change nothing. Both ends are worked out from the current
// choices, so this must run after they change.
void CharacterCreationMenu::ShowArrows() {
    if (!m_WalletVersion) {
        if (ClassLeft_btn) ClassLeft_btn->SetActive(m_Choices.Class > 0);
        if (ClassRight_btn) ClassRight_btn->SetActive(m_Choices.Class < ClassCount - 1);
    }
    HairStyleLeft_btn->SetActive(m_Choices.HairStyle > 0);
    HairColorLeft_btn->SetActive(m_Choices.HairColor > 0);
    EyesLeft_btn->SetActive(m_Choices.Eyes > 0);
    SkinLeft_btn->SetActive(m_Choices.Skin > 0);
    HeadLeft_btn->SetActive(m_Choices.HeadType > 0);
    BeardLeft_btn->SetActive(m_Choices.BeardStyle > 0);
    // For a new character the right arrow ends at the last free value, even though higher
    // paid-only ones exist. In the example of ten styles with 8 and 9 paid-only, it disappears at
    // 7.
    const int lastHairStyle = m_WalletVersion ? EnumCount<HairType>() - 1 : LastFreeValue(WalletOnlyHairStyles);
    const int lastHairColor = m_WalletVersion ? EnumCount<HairColorName>() - 1 : LastFreeValue(WalletOnlyHairColors);
    HairStyleRight_btn->SetActive(m_Choices.HairStyle < lastHairStyle);
    HairColorRight_btn->SetActive(m_Choices.HairColor < lastHairColor);
    EyesRight_btn->SetActive(m_Choices.Eyes < EnumCount<Eyes>() - 1);
    SkinRight_btn->SetActive(m_Choices.Skin < EnumCount<SkinColor>() - 1);
    HeadRight_btn->SetActive(m_Choices.HeadType < EnumCount<HeadType>() - 1);
    BeardRight_btn->SetActive(m_Choices.BeardStyle < EnumCount<BeardType>() - 1);
}

int CharacterCreationMenu::LastOffered(bool isHairStyle) const {
    if (isHairStyle) return m_WalletVersion ? EnumCount<HairType>() - 1 : LastFreeValue(WalletOnlyHairStyles);
    return m_WalletVersion ? EnumCount<HairColorName>() - 1 : LastFreeValue(WalletOnlyHairColors);
}

// Called right after a step to the right in hair style or colour. If that step landed on a
// paid-only value, it moves one further: with 4 paid-only, a click at 3 goes to 4 and then on to
// 5. The paid mode offers every value, so nothing is skipped there.
void CharacterCreationMenu::StepRightPastPaidOnly(bool isHairStyle) {
    const int choice = isHairStyle ? m_Choices.HairStyle : m_Choices.HairColor;
    if (m_WalletVersion) return;
    const bool paidOnly =
        isHairStyle ? IsPaidOnly(choice, WalletOnlyHairStyles) : IsPaidOnly(choice, WalletOnlyHairColors);
    const int last = isHairStyle ? EnumCount<HairType>() - 1 : EnumCount<HairColorName>() - 1;
    if (paidOnly && choice < last) {
        isHairStyle ? SetSelectedHairStyle(std::min(choice + 1, LastOffered(true)))
                    : SetSelectedHairColor(std::min(choice + 1, LastOffered(false)));
    }
}

void CharacterCreationMenu::GoClassRight() {
    // The class does not pass through Choose, so the bounds are kept here and in GoClassLeft.
    m_Choices.Class = std::min(m_Choices.Class + 1, ClassCount - 1);
    UpdateMenu();
}
void CharacterCreationMenu::GoClassLeft() {
    m_Choices.Class = std::max(m_Choices.Class - 1, 0);
    UpdateMenu();
}
void CharacterCreationMenu::GoHairRight() {
    // Choose only checks that a style exists, so without this limit a new character could step
    // onto the paid-only styles at the top. At the last offered value the minimum keeps the choice
    // where it is.
    SetSelectedHairStyle(std::min(m_Choices.HairStyle + 1, LastOffered(true)));
    StepRightPastPaidOnly(true);
}
void CharacterCreationMenu::GoHairLeft() { SetSelectedHairStyle(m_Choices.HairStyle - 1); }
void CharacterCreationMenu::GoBeardRight() { SetSelectedBeardStyle(m_Choices.BeardStyle + 1); }
void CharacterCreationMenu::GoBeardLeft() { SetSelectedBeardStyle(m_Choices.BeardStyle - 1); }
void CharacterCreationMenu::GoHairColorRight() {
    SetSelectedHairColor(std::min(m_Choices.HairColor + 1, LastOffered(false)));
    StepRightPastPaidOnly(false);
}
void CharacterCreationMenu::GoHairColorLeft() { SetSelectedHairColor(m_Choices.HairColor - 1); }
// Needs no limit of its own: one past the last value is refused by Choose. The same holds for
// skin, head and beard.
void CharacterCreationMenu::GoEyesRight() { SetSelectedEyes(m_Choices.Eyes + 1); }
void CharacterCreationMenu::GoEyesLeft() { SetSelectedEyes(m_Choices.Eyes - 1); }
void CharacterCreationMenu::GoSkinRight() { SetSelectedSkin(m_Choices.Skin + 1); }
void CharacterCreationMenu::GoSkinLeft() { SetSelectedSkin(m_Choices.Skin - 1); }
void CharacterCreationMenu::GoHeadRight() { SetSelectedHeadType(m_Choices.HeadType + 1); }
void CharacterCreationMenu::GoHeadLeft() { SetSelectedHeadType(m_Choices.HeadType - 1); }

void CharacterCreationMenu::EditCharacter() {
    if (NetworkService::IsPrimaryConnected()) {
        // The bytes carry no labels, so their order is part of the message: hair style, hair
        // colour, eyes, skin, head, beard. The class is not sent.
        const Bytes looks{Wrap<std::uint8_t>(m_Choices.HairStyle), Wrap<std::uint8_t>(m_Choices.HairColor),
                          Wrap<std::uint8_t>(m_Choices.Eyes),      Wrap<std::uint8_t>(m_Choices.Skin),
                          Wrap<std::uint8_t>(m_Choices.HeadType),  Wrap<std::uint8_t>(m_Choices.BeardStyle)};
        NetworkService::PrimaryService()->Send("cosmeticChange", looks);
    }
    // Set before the object goes, because OnDestroy reads it to decide whether the old looks
    // return. This happens without a connection too, when nothing is sent.
    IsPaid = true;
    DestroyObject();
}

// Leaves IsPaid false, so in the paid mode OnDestroy puts the original looks and helmet back.
void CharacterCreationMenu::CloseMenu() { DestroyObject(); }

}  // namespace vh
