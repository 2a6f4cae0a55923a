#include <functional>
#include <unordered_map>

#include "backend/message.h"
#include "core/items/other_items.h"
#include "core/stats/all_stats.h"
#include "core/stats/other_stat_info.h"
#include "engine/physics/rigid_body.h"
#include "player/skills/player_special_skills.h"
#include "player/stats/player_stats_equips.h"

namespace vh {

namespace {

constexpr std::uint8_t ItemTypesPerPurchase = 7;
constexpr std::uint32_t PointsPerLevel = 4;
constexpr std::int32_t HealthPerPoint = 5, MPPerPoint = 5;

}  // namespace

bool PlayerStatsEquips::OnServerMessage(const Message& m) {
    using Handler = std::function<bool(PlayerStatsEquips&, const Message&)>;
    static const std::unordered_map<std::string_view, Handler> handlers{
        {"dmgP", &PlayerStatsEquips::OnDamageMessage},
        {"pPois", &PlayerStatsEquips::OnPoisonMessage},
        {"pFireElec", &PlayerStatsEquips::OnFireElectricMessage},
        {"heal", &PlayerStatsEquips::OnHealMessage},
        {"mp", &PlayerStatsEquips::OnMPMessage},
        {"xp", &PlayerStatsEquips::OnXPMessage},
        {"aCount", [](PlayerStatsEquips& p, const Message& m) { return p.OnAmmunitionCountMessage(m, "arrow"); }},
        {"bCount", [](PlayerStatsEquips& p, const Message& m) { return p.OnAmmunitionCountMessage(m, "bullet"); }},
        {"itemEquipped", &PlayerStatsEquips::OnItemEquippedMessage},
        {"itemGiven", &PlayerStatsEquips::OnItemGivenMessage},
        {"pointsReset", &PlayerStatsEquips::OnPointsResetMessage},
        {"abilityIncDecr", &PlayerStatsEquips::OnAbilityMessage},
        {"pvMoreItemsBuy", &PlayerStatsEquips::OnMoreItemsMessage},
        {"miss", [](PlayerStatsEquips& p, const Message& m) { return p.OnMissOrReflectMessage(m, false); }},
        {"reflect", [](PlayerStatsEquips& p, const Message& m) { return p.OnMissOrReflectMessage(m, true); }},
        {"cosmeticChange", &PlayerStatsEquips::OnCosmeticMessage},
        {"revived", &PlayerStatsEquips::OnRevivedMessage},
    };
    const auto handler = handlers.find(m.Type());
    return handler != handlers.end() && handler->second(*this, m);
}

}  // namespace vh

namespace vh {

namespace {

/// Whether a message names this player in its first value.
bool Names(const Message& m, const PlayerStatsEquips& player) {
    return m.Count() > 0 && m.GetString(0) == player.Name();
}

}  // namespace

bool PlayerStatsEquips::OnDamageMessage(const Message& m) {
    if (!Names(m, *this)) return false;
    const std::int32_t damage = m.GetInt(1);
    const auto healthBefore = static_cast<std::uint32_t>(m_Health);
    SetHealth(m.GetInt(2));
    // A short knock-back part is skipped, and what follows still happens.
    if (m.Count() > 5) {
        if (const Ref<RigidBody> body = Get<RigidBody>()) body->SetVelocity(m.GetVec3(3));
    }
    DamagedEventDispatcher.Raise(damage, healthBefore);
    ChangedEventDispatcher.Raise();
    return true;
}

bool PlayerStatsEquips::OnPoisonMessage(const Message& m) {
    if (!Names(m, *this)) return false;
    const auto healthBefore = static_cast<std::uint32_t>(m_Health);
    SetHealth(m.GetInt(2));
    DamagedEventDispatcher.Raise(static_cast<std::int32_t>(m.GetUShort(1)), healthBefore);
    ChangedEventDispatcher.Raise();
    return true;
}

bool PlayerStatsEquips::OnFireElectricMessage(const Message& m) {
    if (!Names(m, *this)) return false;
    const auto healthBefore = static_cast<std::uint32_t>(m_Health);
    SetHealth(m.GetInt(2));
    DamagedEventDispatcher.Raise(Saturate<std::int32_t>(m.GetUInt(1)), healthBefore);
    ChangedEventDispatcher.Raise();
    return true;
}

bool PlayerStatsEquips::OnHealMessage(const Message& m) {
    if (Names(m, *this) && m_Health > 0) {
        SetHealth(m.GetInt(2));
        ChangedEventDispatcher.Raise();
    }
    return true;
}

bool PlayerStatsEquips::OnMPMessage(const Message& m) {
    if (!Names(m, *this)) return false;
    SetMP(m.GetInt(1));
    ChangedEventDispatcher.Raise();
    return true;
}

bool PlayerStatsEquips::OnXPMessage(const Message& m) {
    if (Player1() != Ref<PlayerStatsEquips>(this)) return false;
    XP = Saturate<std::uint32_t>(std::int64_t{XP} + m.GetUInt(0));
    while (XP >= OtherStatInfo::NextXP(Level + 1)) {
        XP -= OtherStatInfo::NextXP(Level + 1);
        Points = Saturate<std::int32_t>(std::int64_t{Points} + PointsPerLevel);
        LevelUp();
    }
    ChangedEventDispatcher.Raise();
    return true;
}

void PlayerStatsEquips::LevelUp() {
    Level = Saturate<std::uint32_t>(std::int64_t{Level} + 1);
    if (const Ref<PlayerSpecialSkills> skills = Skills()) skills->LevelUp();
    CanDowngrade = true;
    ChangedEventDispatcher.Raise();
}

bool PlayerStatsEquips::OnAmmunitionCountMessage(const Message& m, const char* itemType) {
    if (!Names(m, *this)) return false;
    if (const std::uint32_t count = m.GetUInt(1)) {
        m_Items.Set(itemType, count);
    } else if (const std::uint32_t held = NumItems(itemType)) {
        RemoveItem(itemType, held);
    }
    ChangedEventDispatcher.Raise();
    return true;
}

bool PlayerStatsEquips::OnItemEquippedMessage(const Message& m) {
    if (!Names(m, *this)) return false;
    const std::string& item = m.GetString(1);
    if (item != AllStats::NONE) {
        // An item the tables do not know cannot be worn.
        const ItemStat* stat = AllStats::GetItemStats(ItemStat::StripUpgradesFromType(item));
        if (!stat || Level < stat->RequiredLevel()) return true;
    }
    switch (m.GetInt(2)) {
        case 0: m.GetBoolean(3, false) ? SetWeapon2(item) : SetWeapon(item); break;
        case 1: SetHelmet(item); break;
        case 2: SetShirt(item); break;
        case 3: SetPants(item); break;
        case 4: SetBoots(item); break;
        case 5: SetAccessory(item); break;
        default: break;
    }
    return true;
}

bool PlayerStatsEquips::OnItemGivenMessage(const Message& m) {
    if (Player1() != Ref<PlayerStatsEquips>(this)) return false;
    const std::string& item = m.GetString(0);
    if (CanHoldItems({item})) GiveItem(item, 1);
    ChangedEventDispatcher.Raise();
    return true;
}

bool PlayerStatsEquips::OnPointsResetMessage(const Message& m) {
    if (!Names(m, *this)) return false;
    Expertise = 1;
    Defense = Strength = Archery = Artillery = Magic = Finesse = 1;
    BaseTotalHealth = START_HP;
    SetHealth(static_cast<std::int32_t>(std::min(FullTotalHealth(), START_HP)));
    TotalMP = 0;
    SetMP(0);
    Points = Saturate<std::int32_t>(std::int64_t{Level} * PointsPerLevel);
    return true;
}

bool PlayerStatsEquips::OnAbilityMessage(const Message& m) {
    if (!Names(m, *this)) return false;
    const std::int32_t change = m.GetBoolean(2) ? 1 : -1;
    const auto add = [change](std::uint32_t& field, std::int32_t step) {
        field = Saturate<std::uint32_t>(std::int64_t{field} + std::int64_t{change} * step);
    };
    switch (static_cast<SkillType>(m.GetByte(1))) {
        case SkillType::Health:
            if (m_Health > 0) SetHealth(Saturate<std::int32_t>(std::int64_t{m_Health} + change * HealthPerPoint));
            add(BaseTotalHealth, HealthPerPoint);
            break;
        case SkillType::MagicPoints:
            SetMP(Saturate<std::int32_t>(std::int64_t{m_MP} + change * MPPerPoint));
            add(TotalMP, MPPerPoint);
            break;
        case SkillType::Expertise: add(Expertise, 1); break;
        case SkillType::Defense: add(Defense, 1); break;
        case SkillType::Strength: add(Strength, 1); break;
        case SkillType::Archery: add(Archery, 1); break;
        case SkillType::Artillery: add(Artillery, 1); break;
        case SkillType::Magic: add(Magic, 1); break;
        case SkillType::Finesse: add(Finesse, 1); break;
        default: break;
    }
    Points = Saturate<std::int32_t>(std::int64_t{Points} - change);
    if (change < 0) CanDowngrade = false;
    ChangedEventDispatcher.Raise();
    return true;
}

bool PlayerStatsEquips::OnMoreItemsMessage(const Message&) {
    if (Player1() != Ref<PlayerStatsEquips>(this)) return false;
    MaxItemTypes = Wrap<std::uint8_t>(MaxItemTypes + ItemTypesPerPurchase);
    return true;
}

bool PlayerStatsEquips::OnMissOrReflectMessage(const Message&, bool) { return false; }

bool PlayerStatsEquips::OnCosmeticMessage(const Message& m) {
    if (!Names(m, *this)) return false;
    const Bytes& looks = m.GetByteArray(1);
    if (looks.size() >= 6) SetLooks(looks);
    return true;
}

bool PlayerStatsEquips::OnRevivedMessage(const Message& m) {
    if (!Names(m, *this)) return false;
    SetHealth(Saturate<std::int32_t>(FullTotalHealth()));
    SetMP(Saturate<std::int32_t>(TotalMP));
    ChangedEventDispatcher.Raise();
    return true;
}

}  // namespace vh
