/*
 * Reads the input as an item type and checks that taking off its color and upgrades loses no text,
 * and that adding an upgrade raises its stage by exactly one.
 */
#include "core/items/weapon_stat.h"
#include "fuzz/fuzzing.h"

using namespace vh;

void Fuzz(ByteSpan input) {
    const std::string_view type = AsText(input);
    std::string color, upgrades;
    const std::string uncolored = ItemStat::StripColorizedFromType(type, color);
    Require(uncolored + color == type);
    const std::string base = ItemStat::StripUpgradesFromType(type, upgrades);
    Require(type.starts_with(base));
    Require(ItemStat::GetColorizedHue(type) <= 99);

    // The worth goes unused: computing it must merely not fail, whatever the type says.
    WeaponStat(base, {.Power = 20, .ShootRate = 7}).TotalWorth(type);
    ShirtStat(base, {.Defense = 30}).TotalWorth(type);

    constexpr auto Kind = ItemStat::UpgradeType::FIRE;
    const std::string upgraded = ItemStat::GetUpgradedTypeString(type, Kind);
    Require(ItemStat::StripUpgradesFromType(upgraded) == base);
    Require(ItemStat::GetUpgradedStage(upgraded, Kind) == ItemStat::GetUpgradedStage(type, Kind) + 1);
}
