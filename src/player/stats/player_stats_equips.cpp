/*
 * Adds health, MP, weapon classes and change events to PlayerCosmetics, and keeps the shared list
 * in which players are found by name. An equip setter notes the old value, lets the base class
 * apply the new one and hands both to EquipChanged, which raises events only if they differ. The
 * weapon queries read the item stats and, together with the learnt skills, decide the health cap
 * that SetHealth clamps to.
 */
#include "player/stats/player_stats_equips.h"

#include "core/stats/all_skills.h"
#include "core/stats/all_stats.h"
#include "engine/audio/sound.h"
#include "engine/base/error.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "player/input/input_presser.h"
#include "player/skills/player_special_skills.h"
#include "session/network_service.h"

namespace vh {

using ClassType = WeaponStat::ClassType;

VH_DESCRIBE(PlayerStatsEquips, PlayerCosmetics, FloatingText_template, XPText_template, LevelUp_effect, Hit_effect,
            Heal_effect, MagicHeal_effect, Poison_effect, Shock_effect, Reflect_effect, LevelUp_sound, PlayerHit_sound,
            QuickHeal_sound, Heal_sound, ItemObtained_sound)

Ref<PlayerStatsEquips> PlayerStatsEquips::Player1() { return m_AllPlayers->empty() ? nullptr : m_AllPlayers->front(); }

Ref<PlayerStatsEquips> PlayerStatsEquips::FindPlayer(std::string_view name) {
    for (const Ref<PlayerStatsEquips>& player : *m_AllPlayers) {
        if (player && player->Name() == name) return player;
    }
    return nullptr;
}

bool PlayerStatsEquips::IsLocal() const { return Has<NetworkService>(); }

void PlayerStatsEquips::OnCreate() {
    PlayerCosmetics::OnCreate();
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &PlayerStatsEquips::OnServerMessage);
    // Listed at creation, so FindPlayer can return a player whose OnStart has not run yet.
    m_AllPlayers->push_back(this);
    DamagedEventDispatcher.Add(this, &PlayerStatsEquips::OnDamaged);
}

void PlayerStatsEquips::OnStart() {
    // Redraws every slot through the setters above; nothing changes, so no event fires.
    PlayerCosmetics::OnStart();
    if (const Ref<PlayerSpecialSkills> skills = Skills()) {
        // Learnt skills feed the health total, so a skill change counts as a change of the sheet.
        skills->ChangedEventDispatcher.Add(this, [this] { ChangedEventDispatcher.Raise(); });
    }
    if (!IsLocal()) return;
    if (const Ref<InputPresser> presser = Get<InputPresser>()) {
        presser->HPItemShortcutDispatcher.Add(this, &PlayerStatsEquips::HPItemShortcutPressed);
        presser->MPItemShortcutDispatcher.Add(this, &PlayerStatsEquips::MPItemShortcutPressed);
    }
}

void PlayerStatsEquips::OnDestroy() { std::erase(*m_AllPlayers, Ref<PlayerStatsEquips>(this)); }

Ref<PlayerSpecialSkills> PlayerStatsEquips::Skills() const { return Get<PlayerSpecialSkills>(); }

float PlayerStatsEquips::SkillValue1(std::string_view skillName) const {
    const Ref<PlayerSpecialSkills> skills = Skills();
    // A player without the skills component gets the skill's value at level 0.
    return skills ? skills->GetSkillVal1Output(skillName) : AllSkills::GetSkill(skillName).Value1(0);
}

void PlayerStatsEquips::SetHealth(std::int32_t value) {
    // Compared in 64 bits because the value is signed and the cap is unsigned. With a cap of 120,
    // -5 becomes 0 and 130 becomes 120.
    m_Health = std::clamp<std::int64_t>(value, 0, FullTotalHealth());
}

void PlayerStatsEquips::SetMP(std::int32_t value) { m_MP = std::clamp<std::int64_t>(value, 0, TotalMP); }

// Both bonuses can apply at once, and each loses its fraction before it is added: a base of 100
// with 12.7 for fitness and 5.2 for the shield gives 117.
std::uint32_t PlayerStatsEquips::FullTotalHealth() const {
    std::int64_t total = BaseTotalHealth;
    if (PrimaryWeaponClassType() == ClassType::Warrior) total += Truncate<std::uint32_t>(SkillValue1("fitness"));
    if (IsUsingShield()) total += Truncate<std::uint32_t>(SkillValue1("hearty shield"));
    return Saturate<std::uint32_t>(total);
}

void PlayerStatsEquips::Revive() {
    SetHealth(Saturate<std::int32_t>(FullTotalHealth()));
    // SetHealth raises nothing itself, so the event is raised here, after the new value is in
    // place.
    ChangedEventDispatcher.Raise();
}

bool PlayerStatsEquips::IsUsingShield() const {
    if (m_Weapon == AllStats::NONE || !AllStats::AreAllStatsLoaded()) return false;
    const auto* weapon = AllStats::GetItemStats<WeaponStat>(WeaponRaw());
    // A shield is an item in the first weapon slot with a Defense other than 0. Until the stats
    // are loaded the answer is false.
    return weapon && weapon->Defense != 0;
}

bool PlayerStatsEquips::IsUsingTwoHander() const {
    if (m_Weapon == AllStats::NONE || !AllStats::AreAllStatsLoaded()) return false;
    const auto* weapon = AllStats::GetItemStats<WeaponStat>(WeaponRaw());
    return weapon && weapon->TwoHanded;
}

// With a shield in the first slot, the second holds the only weapon, so that pair does not count.
bool PlayerStatsEquips::IsDualWielding() const { return m_Weapon2 != AllStats::NONE && !IsUsingShield(); }

WeaponStat::ClassType PlayerStatsEquips::PrimaryWeaponClassType() const {
    if (m_Weapon == AllStats::NONE) return ClassType::Warrior;
    if (AllStats::AreAllStatsLoaded()) {
        // A shield leaves the class to the second slot, which gives Warrior when it is empty.
        if (IsUsingShield()) return SecondaryWeaponClassType();
        const auto* weapon = AllStats::GetItemStats<WeaponStat>(WeaponRaw());
        return weapon ? weapon->WeaponClass() : ClassType::Warrior;
    }
    // Before the stats are loaded only these five weapons have a class, and any other throws.
    // SetHealth and Revive reach this through FullTotalHealth, so the same limit holds for them.
    if (m_Weapon == "twig") return ClassType::Warrior;
    if (m_Weapon == "toy bow") return ClassType::Archer;
    if (m_Weapon == "toy wand") return ClassType::Wizard;
    if (m_Weapon == "toy gun") return ClassType::Gunman;
    if (m_Weapon == "vine whip") return ClassType::WhipMaster;
    throw GameError("Cannot get primary weapon class type if stats have not been loaded yet.");
}

WeaponStat::ClassType PlayerStatsEquips::SecondaryWeaponClassType() const {
    if (m_Weapon2 == AllStats::NONE) return ClassType::Warrior;
    const auto* weapon = AllStats::GetItemStats<WeaponStat>(Weapon2Raw());
    return weapon ? weapon->WeaponClass() : ClassType::Warrior;
}

void PlayerStatsEquips::EquipChanged(const std::string& previous, const std::string& value, bool isWeapon) {
    // Setting the same item again is silent, which lets OnStart redraw the slots without events.
    if (previous == value) return;
    ChangedEventDispatcher.Raise();
    if (isWeapon) WeaponChangedDispatcher.Raise();
    EquipChangedDispatcher.Raise();
}

void PlayerStatsEquips::SetHelmet(const std::string& value) {
    // A copy and not a reference, since the base setter is about to overwrite the member. The
    // other equip setters do the same.
    const std::string previous = m_Helmet;
    PlayerCosmetics::SetHelmet(value);
    EquipChanged(previous, value, false);
}

void PlayerStatsEquips::SetWeapon(const std::string& value) {
    const std::string previous = m_Weapon;
    PlayerCosmetics::SetWeapon(value);
    EquipChanged(previous, value, true);
}

void PlayerStatsEquips::SetWeapon2(const std::string& value) {
    const std::string previous = m_Weapon2;
    PlayerCosmetics::SetWeapon2(value);
    // The second slot counts as a weapon too, because it decides the class behind a shield and
    // whether the player is dual wielding.
    EquipChanged(previous, value, true);
}

void PlayerStatsEquips::SetShirt(const std::string& value) {
    const std::string previous = m_Shirt;
    PlayerCosmetics::SetShirt(value);
    EquipChanged(previous, value, false);
}

void PlayerStatsEquips::SetPants(const std::string& value) {
    const std::string previous = m_Pants;
    PlayerCosmetics::SetPants(value);
    EquipChanged(previous, value, false);
}

void PlayerStatsEquips::SetBoots(const std::string& value) {
    const std::string previous = m_Boots;
    PlayerCosmetics::SetBoots(value);
    EquipChanged(previous, value, false);
}

void PlayerStatsEquips::SetAccessory(const std::string& value) {
    // The accessory slot is kept in m_Misc.
    const std::string previous = m_Misc;
    PlayerCosmetics::SetAccessory(value);
    EquipChanged(previous, value, false);
}

}  // namespace vh
