/*
 * Makes a player pay for dying with coins, equipment and experience. OnDamaged notices the death,
 * DoDeathStuff works out the price, and LoseEquipped takes a worn item off before dropping it from
 * the inventory. Three sacrifice skills set the shares, except in one area where coins and
 * everything carried are lost. The level itself stays as it is.
 */
#include "core/helpers/utils.h"
#include "core/stats/all_stats.h"
#include "core/stats/other_stat_info.h"
#include "player/skills/player_special_skills.h"
#include "player/stats/player_stats_equips.h"

namespace vh {

namespace {

/// Where dying costs everything a player carries.
constexpr std::uint32_t AreaOfTotalLoss = 67;

}  // namespace

// Only the step from above 0 down to 0 counts as a death, so hits on a player already at 0 cost
// nothing more.
void PlayerStatsEquips::OnDamaged(std::int32_t, std::uint32_t healthBefore) {
    if (healthBefore != 0 && m_Health <= 0) DoDeathStuff();
}

void PlayerStatsEquips::LoseEquipped(const std::string& item, void (PlayerStatsEquips::*setter)(const std::string&)) {
    if (item == AllStats::NONE) return;
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): `item` may be the field that the setter clears
    const std::string lost = item;
    (this->*setter)(AllStats::NONE);
    RemoveItem(lost, 1);
}

void PlayerStatsEquips::DoDeathStuff() {
    const bool losesAll = Utils::FindArea() == AreaOfTotalLoss;
    const Ref<PlayerSpecialSkills> skills = Skills();
    const auto value1 = [&](std::string_view skill) { return SkillValue1(skill); };

    // A share of 0.25 with 200 coins costs 50 and leaves 150.
    const std::int32_t coinsLost = losesAll ? Coins : Truncate<std::int32_t>(double{value1("coin sacrifice")} * Coins);
    Coins = Saturate<std::int32_t>(std::int64_t{Coins} - coinsLost);

    using Slot = void (PlayerStatsEquips::*)(const std::string&);
    const auto lose = [&](const std::string& item, Slot setter) { LoseEquipped(item, setter); };
    if (losesAll) {
        lose(m_Misc, &PlayerStatsEquips::SetAccessory);
        lose(m_Weapon2, &PlayerStatsEquips::SetWeapon2);
        lose(m_Weapon, &PlayerStatsEquips::SetWeapon);
        lose(m_Pants, &PlayerStatsEquips::SetPants);
        lose(m_Shirt, &PlayerStatsEquips::SetShirt);
        lose(m_Helmet, &PlayerStatsEquips::SetHelmet);
        lose(m_Boots, &PlayerStatsEquips::SetBoots);
        m_Items.Clear();
        ChangedEventDispatcher.Raise();
    } else {
        const std::uint32_t sacrifice = skills ? skills->SkillLevel("item sacrifice") : 0;
        // Each level adds one slot to those of the level below: level 3 costs pants, shirt and
        // helmet. Both weapons are kept.
        if (sacrifice >= 1 && sacrifice <= 5) {
            if (sacrifice >= 5) lose(m_Misc, &PlayerStatsEquips::SetAccessory);
            if (sacrifice >= 4) lose(m_Boots, &PlayerStatsEquips::SetBoots);
            if (sacrifice >= 3) lose(m_Pants, &PlayerStatsEquips::SetPants);
            if (sacrifice >= 2) lose(m_Shirt, &PlayerStatsEquips::SetShirt);
            lose(m_Helmet, &PlayerStatsEquips::SetHelmet);
        }
    }

    const std::uint32_t xpLost =
        Truncate<std::uint32_t>(double{value1("xp sacrifice")} * OtherStatInfo::NextXP(Level + 1));
    // Losing 150 with 100 gathered gives 0, because the unsigned difference would otherwise wrap
    // to a huge value.
    XP = XP > xpLost ? XP - xpLost : 0;
}

}  // namespace vh
