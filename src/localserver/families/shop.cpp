// The smiths: upgrading an item by a stage and giving it a colour. The client has already made the same change to its
// copy of the inventory, so the stored one follows silently; one that cannot be paid for changes nothing.
#include "core/items/defensive_stat.h"
#include "core/items/weapon_stat.h"
#include "engine/base/enum_names.h"
#include "localserver/families/families.h"
#include "localserver/world/content.h"
#include "localserver/world/player.h"

namespace vh::server {
namespace {

using Kind = ItemStat::UpgradeType;

constexpr std::string_view Colorizer = "colorizer";
/// A hue is written with two digits.
constexpr std::uint8_t MaxHue = 99;

/// Whether the kind applies to the item, as the smith's window lists them.
bool CanUpgrade(const ItemStat& stats, Kind kind) {
    const auto* weapon = dynamic_cast<const WeaponStat*>(&stats);
    const auto* armor = dynamic_cast<const DefensiveStat*>(&stats);
    switch (kind) {
        case Kind::SHARPEN: return weapon && weapon->Defense == 0;
        case Kind::HARDEN: {
            const auto* defensive = dynamic_cast<const IDefensiveStat*>(&stats);
            return defensive && defensive->TotalDefense(0) > 0;
        }
        case Kind::POISON:
        case Kind::FIRE:
        case Kind::ELECTRIC:
        case Kind::ICE: return weapon || armor;
        case Kind::COLORIZE: return false;
    }
    return false;
}

/// Swaps one held `type` for `made`. The smiths' windows list worn items too; when no spare one is held, the slot
/// that wears it takes the new type, and the room is told as when it is put on, so that the player's own client
/// wears it too.
void Rework(const Player& player, const std::string& type, const std::string& made) {
    const Inventory items = player.Items();
    if (items.Spare(type) > 0) {
        items.Take(type);
        return items.Give(made);
    }
    Require(items.Count(type) > 0, "that item is not held");
    const Character sheet = player.Sheet();
    const struct {
        const Character::Slot& Slot;
        std::int32_t Kind;
        bool SecondHand;
    } slots[] = {{sheet.Weapon, 0, false},   {sheet.Weapon2, 0, true}, {sheet.Helmet, 1, false},
                 {sheet.Shirt, 2, false},    {sheet.Pants, 3, false},  {sheet.Boots, 4, false},
                 {sheet.Accessory, 5, false}};
    sheet.Items.Add(type, -1);
    items.Give(made);
    for (const auto& slot : slots) {
        if (slot.Slot() != type) continue;
        slot.Slot.Set(made);
        player.ToAll("itemEquipped", player.Name, made, slot.Kind, slot.SecondHand);
        return;
    }
}

/// [0] the held item type string, [1] the kind as a byte. Costs the next stage's price and its stone or rune.
void Upgrade(Player& player, const Message& message) {
    const std::string& type = message.GetString(0);
    const std::optional<Kind> kind = ToEnum<Kind>(message.GetByte(1));
    const ItemStat* stats = StatsOf(type);
    Require(kind && stats && CanUpgrade(*stats, *kind), "that cannot be upgraded so");
    const std::uint8_t stage = ItemStat::GetUpgradedStage(type, *kind);
    Require(stage < ItemStat::MaxStage, "that is upgraded as far as it goes");
    const auto next = static_cast<std::uint8_t>(stage + 1);
    const Inventory items = player.Items();
    items.Take(CoinType, stats->IncreaseCost(*kind, next));
    items.Take(ItemStat::UpgradeMaterial(*kind, next));
    Rework(player, type, ItemStat::GetUpgradedTypeString(type, *kind));
}

/// [0] the held item type string, [1] the hue, 0 to 99. Costs coins and one colorizer.
void Colorize(Player& player, const Message& message) {
    const std::string& type = message.GetString(0);
    const std::uint8_t hue = message.GetByte(1);
    const ItemStat* stats = StatsOf(type);
    const bool wearable = dynamic_cast<const WeaponStat*>(stats) || dynamic_cast<const DefensiveStat*>(stats);
    Require(wearable && hue <= MaxHue, "that cannot be coloured so");
    const Inventory items = player.Items();
    items.Take(CoinType, stats->ColorizeCost());
    items.Take(Colorizer);
    Rework(player, type, ItemStat::GetColorizedTypeString(type, hue));
}

}  // namespace

void AddShop(World& world) {
    world.On("upgradeItem", Upgrade);
    world.On("colorizeItem", Colorize);
}

}  // namespace vh::server
