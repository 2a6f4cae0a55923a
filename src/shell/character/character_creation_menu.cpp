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
#include "session/network_service.h"

namespace vh {
namespace {

using namespace VisualOnlyStat;

template <class Enum>
constexpr int EnumCount() {
    int count = 0;
    while (count < static_cast<int>(EnumNames<Enum>.size()) &&
           !EnumNames<Enum>[static_cast<std::size_t>(count)].empty()) {
        ++count;
    }
    return count;
}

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
    int value = EnumCount<Enum>() - 1;
    while (value > 0 && IsPaidOnly(value, paidOnly)) --value;
    return value;
}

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

constexpr int ClassCount = EnumCount<WeaponStat::ClassType>();
constexpr std::uint8_t HelmetSlot = 1;

}  // namespace

VH_DESCRIBE(CharacterCreationMenu, Component, SelectedChoices_txt, ClassDescription_txt, ClassRight_btn, ClassLeft_btn,
            HairStyleRight_btn, HairStyleLeft_btn, BeardLeft_btn, BeardRight_btn, HairColorRight_btn, HairColorLeft_btn,
            EyesRight_btn, EyesLeft_btn, SkinRight_btn, SkinLeft_btn, HeadRight_btn, HeadLeft_btn, X_btn, Finished_btn,
            GoClassRight, GoClassLeft, GoHairRight, GoHairLeft, GoBeardRight, GoBeardLeft, GoHairColorRight,
            GoHairColorLeft, GoEyesRight, GoEyesLeft, GoSkinRight, GoSkinLeft, GoHeadRight, GoHeadLeft, EditCharacter,
            CloseMenu)

void CharacterCreationMenu::Init(bool walletVersion) {
    InitDone.Set();
    m_WalletVersion = walletVersion;
    if (walletVersion) {
        ClassRight_btn->DestroyObject();
        ClassLeft_btn->DestroyObject();
        ClassDescription_txt->DestroyObject();
        UpdateMenu();
    } else {
        X_btn->DestroyObject();
    }
}

void CharacterCreationMenu::OnStart() {
    InitDone.Require(*this);
    Finished_btn->SetActive(NetworkService::IsPrimaryConnected());
    UpdateMenu();
}

void CharacterCreationMenu::OnDestroy() {
    if (Finished_btn) Finished_btn->ClickedDispatcher.Clear();
}

void CharacterCreationMenu::Choose(int& choice, int value) {
    choice = value;
    UpdateMenu();
}

std::string CharacterCreationMenu::BeardText(int beard) {
    std::string text = ReplaceAll(NameOf<BeardType>(beard), "_", " ");
    text = ReplaceAll(text, "mustache", "");
    return ReplaceAll(text, "beard", "");
}

std::string CharacterCreationMenu::ShownWeapon() const {
    return StarterWeapons[static_cast<std::size_t>(std::clamp(m_Choices.Class, 0, ClassCount - 1))];
}

void CharacterCreationMenu::UpdateMenu() {
    const bool inGame = NetworkService::IsPrimaryConnected();
    const std::string classLine = inGame ? "---" : NameOf<WeaponStat::ClassType>(m_Choices.Class);
    SelectedChoices_txt->SetText(
        Join({classLine, NameOf<HairType>(m_Choices.HairStyle), BeardText(m_Choices.BeardStyle),
              NameOf<HairColorName>(m_Choices.HairColor), NameOf<Eyes>(m_Choices.Eyes),
              NameOf<SkinColor>(m_Choices.Skin), NameOf<HeadType>(m_Choices.HeadType)},
             "\n"));
    if (m_WalletVersion && inGame)
        NetworkService::PrimaryService()->Send("equip", std::string("none"), int{HelmetSlot}, false);
    ShowArrows();
    if (ClassDescription_txt) {
        ClassDescription_txt->SetText(
            ClassDescriptions[static_cast<std::size_t>(std::clamp(m_Choices.Class, 0, ClassCount - 1))]);
    }
}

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

void CharacterCreationMenu::StepRightPastPaidOnly(int& choice, bool isHairStyle) {
    if (m_WalletVersion) return;
    const bool paidOnly =
        isHairStyle ? IsPaidOnly(choice, WalletOnlyHairStyles) : IsPaidOnly(choice, WalletOnlyHairColors);
    const int last = isHairStyle ? EnumCount<HairType>() - 1 : EnumCount<HairColorName>() - 1;
    if (paidOnly && choice < last) Choose(choice, std::min(choice + 1, LastOffered(isHairStyle)));
}

void CharacterCreationMenu::GoClassRight() {
    m_Choices.Class = std::min(m_Choices.Class + 1, ClassCount - 1);
    UpdateMenu();
}
void CharacterCreationMenu::GoClassLeft() {
    m_Choices.Class = std::max(m_Choices.Class - 1, 0);
    UpdateMenu();
}
void CharacterCreationMenu::GoHairRight() {
    Choose(m_Choices.HairStyle, std::min(m_Choices.HairStyle + 1, LastOffered(true)));
    StepRightPastPaidOnly(m_Choices.HairStyle, true);
}
void CharacterCreationMenu::GoHairLeft() { Choose(m_Choices.HairStyle, std::max(m_Choices.HairStyle - 1, 0)); }
void CharacterCreationMenu::GoBeardRight() {
    Choose(m_Choices.BeardStyle, std::min(m_Choices.BeardStyle + 1, EnumCount<BeardType>() - 1));
}
void CharacterCreationMenu::GoBeardLeft() { Choose(m_Choices.BeardStyle, std::max(m_Choices.BeardStyle - 1, 0)); }
void CharacterCreationMenu::GoHairColorRight() {
    Choose(m_Choices.HairColor, std::min(m_Choices.HairColor + 1, LastOffered(false)));
    StepRightPastPaidOnly(m_Choices.HairColor, false);
}
void CharacterCreationMenu::GoHairColorLeft() { Choose(m_Choices.HairColor, std::max(m_Choices.HairColor - 1, 0)); }
void CharacterCreationMenu::GoEyesRight() {
    Choose(m_Choices.Eyes, std::min(m_Choices.Eyes + 1, EnumCount<Eyes>() - 1));
}
void CharacterCreationMenu::GoEyesLeft() { Choose(m_Choices.Eyes, std::max(m_Choices.Eyes - 1, 0)); }
void CharacterCreationMenu::GoSkinRight() {
    Choose(m_Choices.Skin, std::min(m_Choices.Skin + 1, EnumCount<SkinColor>() - 1));
}
void CharacterCreationMenu::GoSkinLeft() { Choose(m_Choices.Skin, std::max(m_Choices.Skin - 1, 0)); }
void CharacterCreationMenu::GoHeadRight() {
    Choose(m_Choices.HeadType, std::min(m_Choices.HeadType + 1, EnumCount<HeadType>() - 1));
}
void CharacterCreationMenu::GoHeadLeft() { Choose(m_Choices.HeadType, std::max(m_Choices.HeadType - 1, 0)); }

void CharacterCreationMenu::EditCharacter() {
    if (NetworkService::IsPrimaryConnected()) {
        const Bytes looks{Wrap<std::uint8_t>(m_Choices.HairStyle), Wrap<std::uint8_t>(m_Choices.HairColor),
                          Wrap<std::uint8_t>(m_Choices.Eyes),      Wrap<std::uint8_t>(m_Choices.Skin),
                          Wrap<std::uint8_t>(m_Choices.HeadType),  Wrap<std::uint8_t>(m_Choices.BeardStyle)};
        NetworkService::PrimaryService()->Send("cosmeticChange", looks);
    }
    IsPaid = true;
    DestroyObject();
}

void CharacterCreationMenu::CloseMenu() { DestroyObject(); }

}  // namespace vh
