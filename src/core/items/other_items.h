/*
 * Defines the items whose worth does not depend on upgrades: one kind derives it from the points
 * it restores, the other stores it. Neither overrides the worth by stages, so an upgrade adds
 * nothing to their price.
 */
#pragma once

#include "core/items/item_stat.h"
#include "engine/base/numbers.h"

namespace vh {

/// Food and drink.
class HealingItemStat final : public ItemStat {
public:
    // The empty recipe and the base class defaults make it uncraftable, buyable and tradeable.
    HealingItemStat(std::string type, std::uint32_t healthHeal, std::uint32_t mpHeal)
        : ItemStat(std::move(type), {}), HealthHeal(healthHeal), MPHeal(mpHeal) {}

    std::uint32_t Worth() const override {
        // The fraction is dropped: 10 health and 5 MP give 67.5, so 67.
        return Truncate<std::uint32_t>(static_cast<float>(HealthHeal + MPHeal) * WorthPerPoint);
    }

    std::uint32_t HealthHeal;
    std::uint32_t MPHeal;

private:
    static constexpr float WorthPerPoint = 4.5f;
};

/// An item with a fixed worth: ammunition, materials, keys.
class SetCostItem final : public ItemStat {
public:
    SetCostItem(std::string type, std::uint32_t cost, bool canPickup, Recipe crafting, bool canBuy, bool tradeable)
        : ItemStat(std::move(type), std::move(crafting), canBuy, tradeable), CanPickup(canPickup), m_Worth(cost) {}

    std::uint32_t Worth() const override { return m_Worth; }

    bool CanPickup;

private:
    std::uint32_t m_Worth;
};

}  // namespace vh
