/*
 * Keeps the counts of carried items within a limit on how many different types fit. Coins take no
 * slot and live in their own field, so giving and removing handle them first. Changes raise their
 * events once the new counts are in place, and a refused change raises none.
 */
#include "core/stats/all_stats.h"
#include "engine/base/numbers.h"
#include "player/stats/player_stats_equips.h"

namespace vh {

std::uint32_t PlayerStatsEquips::NumItems(std::string_view itemType) const { return m_Items.ValueOr(itemType, 0); }

bool PlayerStatsEquips::HasItems(const OrderedMap<std::string, std::uint8_t>& items) const {
    for (const auto& [type, count] : items) {
        if (NumItems(type) < count) return false;
    }
    return true;
}

bool PlayerStatsEquips::HasItemEquipped(std::string_view itemType) const {
    for (const std::string* slot : {&m_Helmet, &m_Weapon, &m_Weapon2, &m_Shirt, &m_Pants, &m_Boots, &m_Misc}) {
        if (*slot == itemType) return true;
    }
    return false;
}

std::uint32_t PlayerStatsEquips::NumberOfItemEquipped(std::string_view itemType) {
    const Ref<PlayerStatsEquips> player = Player1();
    if (!player) return 0;
    for (const std::string* slot :
         {&player->m_Helmet, &player->m_Shirt, &player->m_Pants, &player->m_Boots, &player->m_Misc}) {
        // One match settles it for these slots, while the same weapon in both hands counts as 2
        // below.
        if (*slot == itemType) return 1;
    }
    return (player->m_Weapon == itemType ? 1u : 0u) + (player->m_Weapon2 == itemType ? 1u : 0u);
}

// Tries the exchange on a copy. With 21 of 21 types held, giving up the last of one type makes
// room for one new type. Name each new type once, since every mention of it takes a slot.
bool PlayerStatsEquips::CanHoldItems(const std::vector<std::string>& itemTypes,
                                     const std::vector<std::pair<std::string, std::uint32_t>>& removedItems) const {
    Inventory remaining = m_Items;
    for (const auto& [type, count] : removedItems) {
        if (std::uint32_t* held = remaining.Find(type)) {
            if (count < *held) {
                *held -= count;
            } else {
                remaining.Remove(type);
            }
        }
    }
    std::size_t types = remaining.size();
    for (const std::string& type : itemTypes) {
        if (type != AllStats::COIN && !remaining.Contains(type)) ++types;
    }
    return MaxItemTypes >= types;
}

bool PlayerStatsEquips::GiveItem(const std::string& itemType, std::uint32_t amount) {
    if (itemType == AllStats::COIN) {
        Coins = Saturate<std::int32_t>(std::int64_t{Coins} + amount);
    } else if (std::uint32_t* held = m_Items.Find(itemType)) {
        *held = Saturate<std::uint32_t>(std::int64_t{*held} + amount);
    } else {
        // The limit is on types, not amounts, so a type already held can still grow when the
        // inventory is full.
        if (m_Items.size() >= MaxItemTypes) return false;
        m_Items.Add(itemType, amount);
    }
    ChangedEventDispatcher.Raise();
    return true;
}

bool PlayerStatsEquips::RemoveItem(const std::string& itemType, std::uint32_t amount) {
    if (itemType == AllStats::COIN) {
        // Passing this test also means that the amount fits the signed cast below.
        if (Coins < std::int64_t{amount}) return false;
        Coins -= static_cast<std::int32_t>(amount);
        ChangedEventDispatcher.Raise();
        return true;
    }
    std::uint32_t* held = m_Items.Find(itemType);
    if (!held) return false;
    // Signed and wide so that it can go below zero: 3 held less 5 is -2, which drops the entry and
    // frees its slot.
    const std::int64_t left = std::int64_t{*held} - amount;
    if (left <= 0) {
        m_Items.Remove(itemType);
    } else {
        *held = static_cast<std::uint32_t>(left);
    }
    ChangedEventDispatcher.Raise();
    InventoryChangedDispatcher.Raise();
    return true;
}

void PlayerStatsEquips::RemoveItem(const OrderedMap<std::string, std::uint8_t>& items) {
    // Types that are not held are passed over silently; HasItems can tell beforehand whether
    // everything is there.
    for (const auto& [type, count] : items) RemoveItem(type, count);
}

}  // namespace vh
