/*
 * Holds a player's skill levels and points and turns them into mana costs, walking speed and dual
 * wield animation speed. Levels arrive from the stored row, from server messages and from local
 * upgrades, which are sent and applied at once without waiting for an answer. Most changes then
 * raise ChangedEventDispatcher, whose handler OnChanged recomputes the speeds; a weapon change
 * does the same.
 */
#include "player/skills/player_special_skills.h"

#include <array>
#include <vector>

#include "backend/database/database_object.h"
#include "backend/message.h"
#include "combat/warrior/warrior_controller.h"
#include "core/stats/all_skills.h"
#include "core/stats/all_stats.h"
#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "player/movement/basic_walk_mover.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"

namespace vh {

namespace {

using ClassType = WeaponStat::ClassType;

constexpr std::uint32_t SkillPointsPerLevel = 2;

/// A class skill and the modifiers whose levels add to its cost.
struct SkillFamily {
    // These names are the keys of m_SkillLevels and of AllSkills, so they must match both exactly.
    const char* Main;
    std::vector<const char*> Modifiers;
};

/// By class, then by skill slot.
const std::array<std::array<SkillFamily, 3>, 5>& ClassSkills() {
    // The outer order must follow the values of ClassType, because the class of the primary weapon
    // is used directly as the index. The inner order is that of skill slots 1 to 3.
    static const std::array<std::array<SkillFamily, 3>, 5> families{{
        {{{"power smash", {"lava smash", "poison smash", "exploding smash"}},
          {"rage", {"pure rage", "cautious rage", "blind rage"}},
          {"ninja slash", {}}}},
        {{{"arrow hoard", {"raining hoard", "cupids hoard", "sharp hoard"}},
          {"arrow homing", {"mini homings"}},
          {"leaf guard", {"razor guard"}}}},
        {{{"storm cloud", {"wicked cloud", "poison cloud", "healing cloud"}},
          {"protection field", {"defensive field", "orb field", "fire field", "electric field"}},
          {"magic breathe", {}}}},
        {{{"grenade", {"multi grenade"}}, {"trap roll", {}}, {"drone", {}}}},
        {{{"whirl", {"fireball whirl", "dicing whirl"}}, {"tornado", {"air bursts", "evil nado"}}, {"snakes", {}}}},
    }};
    return families;
}

}  // namespace

void PlayerSpecialSkills::OnCreate() {
    PStats = Get<PlayerStatsEquips>();
    // The speed is saved before SetMaxMoveSpeed first changes it; every later factor is applied to
    // this base.
    if (const Ref<BasicWalkMover> mover = Get<BasicWalkMover>()) OriginalMaxMoveVel = mover->MaxMoveVel;
}

void PlayerSpecialSkills::OnStart() {
    // The primary service's messages, also for a skill set that starts before the local player does.
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &PlayerSpecialSkills::OnMessage);
    // Only the object that carries a network service asks for a stored row.
    if (const Ref<NetworkService> own = Get<NetworkService>())
        own->QueueOnRoomAction({this, &PlayerSpecialSkills::LoadStoredRow});
    ChangedEventDispatcher.Add(this, &PlayerSpecialSkills::OnChanged);
    if (PStats) PStats->WeaponChangedDispatcher.Add(this, &PlayerSpecialSkills::OnChanged);
    // Levels may already be in before the listeners are, so the speeds are brought up to date once
    // here.
    OnChanged();
}

std::uint32_t PlayerSpecialSkills::SkillLevel(std::string_view skillName) const {
    // A skill that was never learned counts as level 0.
    return m_SkillLevels.ValueOr(skillName, 0);
}

float PlayerSpecialSkills::GetSkillVal1Output(std::string_view skillName) const {
    return AllSkills::GetSkill(skillName).Value1(SkillLevel(skillName));
}

float PlayerSpecialSkills::GetSkillVal2Output(std::string_view skillName) const {
    return AllSkills::GetSkill(skillName).Value2(SkillLevel(skillName));
}

void PlayerSpecialSkills::UpgradeSkill(const std::string& skillName) {
    // A set without a network service on its object changes locally and sends nothing.
    if (const Ref<NetworkService> service = Get<NetworkService>()) service->Send("upSkill", skillName);
    ApplySkillChange(skillName, true);
}

void PlayerSpecialSkills::DowngradeSkill(const std::string& skillName) {
    if (const Ref<NetworkService> service = Get<NetworkService>()) service->Send("downSkill", skillName);
    ApplySkillChange(skillName, false);
}

void PlayerSpecialSkills::ApplySkillChange(const std::string& skillName, bool upgrade) {
    if (upgrade) {
        // Points stop at zero instead of wrapping round. The level rises even then, so a caller
        // that wants points to be paid must check SkillPoints first.
        SkillPoints = SkillPoints > 0 ? SkillPoints - 1 : 0;
        // A skill seen for the first time gets its entry here.
        std::uint32_t& level = m_SkillLevels[skillName];
        level = Saturate<std::uint32_t>(std::int64_t{level} + 1);
    } else {
        // A downgrade uses up the permission, which LevelUp grants again.
        CanDowngrade = false;
        if (std::uint32_t* level = m_SkillLevels.Find(skillName); level && *level > 0) --*level;
        SkillPoints = Saturate<std::uint32_t>(std::int64_t{SkillPoints} + 1);
    }
    ChangedEventDispatcher.Raise();
}

void PlayerSpecialSkills::LevelUp() {
    // The sum is made in 64 bits and then clamped, so points near the maximum cannot wrap.
    SkillPoints = Saturate<std::uint32_t>(std::int64_t{SkillPoints} + SkillPointsPerLevel);
    CanDowngrade = true;
}

// Reports whether the skill in slot 1 to 3 of the held weapon's class can be used. The cost in
// requiredMP is also filled in when the answer is no for lack of level or mana, but stays 0
// without a weapon or for a slot out of range.
bool PlayerSpecialSkills::CanUseWeaponClassSkill(std::uint8_t skillNum, std::uint32_t& requiredMP, bool checkMP) const {
    requiredMP = 0;
    if (!PStats || PStats->Weapon() == AllStats::NONE) return false;
    if (skillNum < 1 || skillNum > 3) return false;
    const auto classIndex = static_cast<std::size_t>(PStats->PrimaryWeaponClassType());
    const SkillFamily& family = ClassSkills().at(classIndex)[skillNum - 1u];
    // Each skill costs its MP times its level: a main skill of 5 MP at level 2 with a modifier of
    // 3 MP at level 1 makes 13. Modifiers at level 0 add nothing.
    std::int64_t cost = std::int64_t{AllSkills::GetSkill(family.Main).MP} * SkillLevel(family.Main);
    for (const char* modifier : family.Modifiers)
        cost += std::int64_t{AllSkills::GetSkill(modifier).MP} * SkillLevel(modifier);
    requiredMP = Saturate<std::uint32_t>(cost);
    // Modifiers alone do not unlock a skill; its main skill needs at least one level.
    if (SkillLevel(family.Main) == 0) return false;
    return !checkMP || PStats->MP() >= std::int64_t{requiredMP};
}

void PlayerSpecialSkills::CheckForDualWieldPro() {
    const Ref<Animator> animator = FindInChildren<Animator>();
    if (!animator || !PStats) return;
    const bool applies = PStats->IsDualWielding() && SkillLevel("dual wield pro") > 0;
    // The skill value is a bonus on top of normal speed, so 0.2 plays at 1.2. Writing 1 otherwise
    // removes the bonus when a weapon is put away.
    animator->SetFloat("dualWieldSpeedMult", applies ? GetSkillVal1Output("dual wield pro") + 1 : 1);
}

void PlayerSpecialSkills::SetMaxMoveSpeed() {
    const Ref<BasicWalkMover> mover = Get<BasicWalkMover>();
    if (!mover || !PStats) return;
    float factor = 1;
    if (PStats->PrimaryWeaponClassType() == ClassType::Warrior) {
        // The bonuses add up before they multiply: 0.1 and 0.05 on a base speed of 3 give 3 * 1.15
        // = 3.45.
        factor += GetSkillVal2Output("stone man") + GetSkillVal2Output("brick man") + GetSkillVal2Output("fitness");
        const Ref<WarriorController> warrior = Get<WarriorController>();
        // Rage is looked up at the time of the call, so its start or end changes the speed only
        // when this runs again.
        if (warrior && warrior->InRage()) factor += GetSkillVal2Output("pure rage");
    }
    // Starting from the saved base keeps repeated calls from compounding the bonus.
    mover->MaxMoveVel = OriginalMaxMoveVel * factor;
}

void PlayerSpecialSkills::OnChanged() {
    SetMaxMoveSpeed();
    CheckForDualWieldPro();
}

void PlayerSpecialSkills::LoadStoredRow() {
    const Ref<NetworkService> service = Get<NetworkService>();
    if (!service || !service->TheClient()) return;
    // A failure leaves the skills empty and is not reported.
    service->TheClient()->Database.Load("Skills", Name(), {this, &PlayerSpecialSkills::StoredRowArrived},
                                        {this, [] {}});
}

void PlayerSpecialSkills::StoredRowArrived(const std::optional<DatabaseObject>& row) {
    const std::uint32_t defaultPoints = Saturate<std::uint32_t>(std::int64_t{PStats ? PStats->Level : 1} * 2);
    // A missing or empty row also counts as loaded; the player then gets two points per level.
    m_StoredRowLoaded = true;
    if (!row || row->Properties().empty()) {
        SkillPoints = defaultPoints;
    } else {
        SkillPoints = row->GetInteger<std::uint32_t>("p", defaultPoints);
        CanDowngrade = row->GetBool("d", true);
        for (const std::string& property : row->Properties()) {
            // "p" and "d" hold the points and the downgrade permission; the other numeric
            // properties are skill levels.
            if (property == "p" || property == "d") continue;
            if (!std::holds_alternative<double>(row->GetValue(property))) continue;
            // Property names carry underscores for spaces, so "power_smash" sets "power smash".
            // Skills that the row does not name keep the level they have.
            m_SkillLevels.Set(ReplaceAll(property, "_", " "), row->GetInteger<std::uint32_t>(property));
        }
    }
    ChangedEventDispatcher.Raise();
}

PlayerSpecialSkills* PlayerSpecialSkills::SkillsOf(std::string_view playerName) const {
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::FindPlayer(playerName);
    return player ? player->Get<PlayerSpecialSkills>().Pointer() : nullptr;
}

bool PlayerSpecialSkills::OnMessage(const Message& m) {
    const std::string& type = m.Type();
    if (type == "pJoinSkills") {
        // The newcomer's own set may not listen yet, so the local player's serves it, once for all.
        if (!Has<NetworkService>()) return false;
        PlayerSpecialSkills* skills = SkillsOf(m.GetString(0));
        if (!skills) return false;
        // After the player's name come pairs of skill and level. With a count of 5 the pairs start
        // at 1 and 3; a last name without a level is skipped.
        for (std::uint32_t i = 1; i + 1 < m.Count(); i += 2)
            skills->m_SkillLevels.Set(m.GetString(i), m.GetUInt(i + 1));
        skills->ChangedEventDispatcher.Raise();
        return true;
    }
    if (type != "skillUp" && type != "skillDown" && type != "skillReset") return false;
    // Every set hears these messages, and only the one whose object bears the name acts on them.
    if (m.GetString(0) != Name()) return false;
    if (type == "skillReset") {
        m_SkillLevels.Clear();
        // All points come back at once: a level 10 player has 20 to spend again.
        SkillPoints = Saturate<std::uint32_t>(std::int64_t{PStats ? PStats->Level : 1} * SkillPointsPerLevel);
        return true;
    }
    // The server's word is applied here only; the request went when this player's own client made it.
    ApplySkillChange(m.GetString(1), type == "skillUp");
    return true;
}

}  // namespace vh
