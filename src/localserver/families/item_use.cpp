// Eating, buying from a shopkeeper and selling to one. The client has already changed its copy of the inventory by
// the same sums, so the stored one follows silently: telling it again would count everything twice.
#include "core/items/other_items.h"
#include "core/stats/all_skills.h"
#include "localserver/families/equipment.h"
#include "localserver/families/families.h"
#include "localserver/families/vitals.h"

namespace vh::server {
namespace {

/// The share of an item's worth that a shopkeeper pays; a gunman's "gun point" raises it.
float SellFactor(const Player& player) {
    if (Loadout(player.Sheet()).Class() == WeaponStat::ClassType::Gunman) return player.Skills().Value1("gun point");
    return AllSkills::GetSkill("gun point").BaseVal1;
}

void Consume(Player& player, const Message& message) {
    const std::string& type = message.GetString(0);
    const auto* food = StatsOf<HealingItemStat>(type);
    Require(food != nullptr, "that cannot be eaten");
    Require(player.Sheet().IsAlive(), "the dead cannot eat");
    player.Items().Take(type);
    Heal(player, food->HealthHeal);
    if (food->MPHeal > 0) ChangeMP(player, food->MPHeal, true);
}

/// [0] a base type, [1] how many. The materials of its recipe are used once, however many are bought.
void Buy(Player& player, const Message& message) {
    const std::string& type = message.GetString(0);
    const std::uint32_t quantity = message.GetUInt(1);
    const ItemStat* stats = StatsOf(type);
    Require(stats && stats->CanBuy && ItemStat::StripUpgradesFromType(type) == type, "that is not for sale");
    Require(quantity > 0, "nothing was bought");
    const std::uint64_t price = std::uint64_t{stats->Worth()} * quantity;
    Require(std::in_range<std::uint32_t>(price), "that is more than anyone can pay");
    const Inventory items = player.Items();
    items.Take(CoinType, static_cast<std::uint32_t>(price));
    for (const auto& [material, count] : stats->Crafting()) items.Take(material, count);
    items.Give(type, quantity);
}

/// [0] an item type string, [1] how many; upgrades raise the price.
void Sell(Player& player, const Message& message) {
    const std::string& type = message.GetString(0);
    const std::uint32_t amount = message.GetUInt(1);
    const ItemStat* stats = StatsOf(type);
    Require(stats && type != CoinType && amount > 0, "that cannot be sold");
    // The product wraps in 32 bits, as the client takes it.
    const std::uint32_t total = amount * stats->TotalWorth(type);
    const auto coins = Truncate<std::uint32_t>(SellFactor(player) * static_cast<float>(total));
    player.Items().Take(type, amount);
    player.Items().Give(CoinType, coins);
}

}  // namespace

void AddItemUse(World& world) {
    world.On("consumeI", Consume);
    world.On("buyItem", Buy);
    world.On("sellI", Sell);
}

}  // namespace vh::server
