/*
 * Reads and writes the type strings that name upgraded items, and prices upgrades through the
 * worth formulas of the derived classes. One table ties an upgrade kind to its suffix, material
 * and stage field; its order is the order in which stages are written. TotalWorth parses a string
 * into UpgradeStages and hands them to the virtual overload, which IncreaseCost calls twice to get
 * a difference. The parsing relies on base types without an underscore and on a colour part at the
 * very end.
 */
#include "core/items/item_stat.h"

#include <algorithm>
#include <array>

#include "engine/base/enum_names.h"
#include "engine/base/error.h"
#include "engine/base/lists.h"
#include "engine/base/numbers.h"

namespace vh {
namespace {

using Kind = ItemStat::UpgradeType;

constexpr float ColorizeShareOfWorth = 0.04f;
constexpr std::string_view ColorMark = "_c";
constexpr std::size_t HueDigits = 2;
constexpr int MaxHue = 99;

// `Stage` points to a member of UpgradeStages, so one loop can fill the field of each kind in
// turn.
struct Upgrade {
    Kind Type;
    std::string_view Suffix, Material;
    std::uint8_t UpgradeStages::*Stage;
};

/// In the order in which a type string lists them.
constexpr std::array<Upgrade, 6> Upgrades{{
    {Kind::SHARPEN, "_s", "sharpening stone", &UpgradeStages::Sharp},
    {Kind::POISON, "_p", "poison rune", &UpgradeStages::Poison},
    {Kind::FIRE, "_f", "fire rune", &UpgradeStages::Fire},
    {Kind::HARDEN, "_h", "hardening stone", &UpgradeStages::Harden},
    {Kind::ELECTRIC, "_e", "electric rune", &UpgradeStages::Electric},
    {Kind::ICE, "_i", "ice rune", &UpgradeStages::Ice},
}};

// Null for COLORIZE, which has no row in the table.
const Upgrade* FindUpgrade(Kind kind) {
    return FindIf(Upgrades, [&](const Upgrade& upgrade) { return upgrade.Type == kind; });
}

std::string NameOf(Kind kind) {
    return EnumName(kind).empty() ? std::to_string(static_cast<int>(kind)) : std::string(EnumName(kind));
}

const Upgrade& RequireUpgrade(Kind kind) {
    if (const Upgrade* upgrade = FindUpgrade(kind)) return *upgrade;
    throw GameError("UpgradeType {} has not yet been implemented.", NameOf(kind));
}

// The bounds test comes first, so a string that ends right after its suffix throws instead of
// being read past its end.
std::uint8_t DigitAt(std::string_view type, std::size_t position) {
    if (position >= type.size() || type[position] < '0' || type[position] > '9') {
        throw GameError("The item type \"{}\" lacks a digit at position {}.", type, position);
    }
    return static_cast<std::uint8_t>(type[position] - '0');
}

}  // namespace

Recipe MakeRecipe(const std::vector<std::string>& craftItems, const std::vector<int>& craftCosts) {
    if (craftItems.size() < craftCosts.size()) throw GameError("A recipe has more amounts than ingredients.");
    Recipe recipe;
    // The amounts drive the loop, so ingredient names beyond the last amount are ignored.
    for (std::size_t i = 0; i < craftCosts.size(); ++i) {
        if (!recipe.Add(craftItems[i], Wrap<std::uint8_t>(craftCosts[i]))) {
            throw GameError("A recipe names \"{}\" twice.", craftItems[i]);
        }
    }
    return recipe;
}

std::uint32_t ItemStat::TotalWorth(std::string_view fullTypeWithUpgrades) const {
    return TotalWorth(GetUpgradedStages(fullTypeWithUpgrades));
}

// Prices the step on an item with no other upgrades, and the worth common to both sides cancels
// out: poison stage 3 on armour costs 12000 - 8000 = 4000. The stage must be at least 1, because 0
// would wrap the lower one to 255.
std::uint32_t ItemStat::IncreaseCost(UpgradeType kind, std::uint8_t stage) const {
    const Upgrade& upgrade = RequireUpgrade(kind);
    UpgradeStages after, before;
    after.*upgrade.Stage = stage;
    before.*upgrade.Stage = Wrap<std::uint8_t>(stage - 1);
    return TotalWorth(after) - TotalWorth(before);
}

std::uint32_t ItemStat::ColorizeCost() const {
    // Rounds up, so a worth of 30 gives 1.2 and costs 2, and only a worth of 0 is free.
    return Ceil<std::uint32_t>(static_cast<float>(Worth()) * ColorizeShareOfWorth);
}

std::string ItemStat::StripUpgradesFromType(std::string_view itemAndUpgrades) {
    return std::string(itemAndUpgrades.substr(0, itemAndUpgrades.find('_')));
}

std::string ItemStat::StripUpgradesFromType(std::string_view itemAndUpgrades, std::string& removedUpgradeSuffix) {
    std::string base = StripUpgradesFromType(itemAndUpgrades);
    const bool plain = base.size() == itemAndUpgrades.size();
    removedUpgradeSuffix = plain ? "" : ReplaceAll(ReplaceAll(itemAndUpgrades, base + '_', ""), ColorMark, "");
    return base;
}

std::string ItemStat::StripColorizedFromType(std::string_view itemAndUpgrades) {
    if (!Contains(itemAndUpgrades, ColorMark)) return std::string(itemAndUpgrades);
    // Cuts a fixed four characters off the end, "sword_c45" to "sword". The minimum keeps the
    // length below from wrapping when the string is shorter than that.
    const std::size_t colorLength = std::min(ColorMark.size() + HueDigits, itemAndUpgrades.size());
    return std::string(itemAndUpgrades.substr(0, itemAndUpgrades.size() - colorLength));
}

std::string ItemStat::StripColorizedFromType(std::string_view itemAndUpgrades, std::string& removedSuffix) {
    std::string plain = StripColorizedFromType(itemAndUpgrades);
    // The plain type is a prefix of the input, so its length marks where the colour starts; an
    // uncoloured item gives an empty suffix.
    removedSuffix = std::string(itemAndUpgrades.substr(plain.size()));
    return plain;
}

std::uint8_t ItemStat::GetColorizedHue(std::string_view itemAndUpgrades) {
    if (!Contains(itemAndUpgrades, ColorMark)) return 0;
    // Finding the mark proves that there are at least two characters, so this cannot wrap.
    const std::size_t tens = itemAndUpgrades.size() - HueDigits;
    return static_cast<std::uint8_t>(DigitAt(itemAndUpgrades, tens) * 10 + DigitAt(itemAndUpgrades, tens + 1));
}

std::string ItemStat::GetColorizedTypeString(std::string_view itemAndUpgrades, int hue) {
    // The hue is padded to two digits, 7 becoming "_c07", because the readers count a fixed width
    // back from the end.
    return fmt::format("{}{}{:02}", StripColorizedFromType(itemAndUpgrades), ColorMark, std::clamp(hue, 0, MaxHue));
}

std::uint8_t ItemStat::GetUpgradedStage(std::string_view itemAndUpgrades, UpgradeType kind) {
    const std::string_view suffix = RequireUpgrade(kind).Suffix;
    const std::size_t found = itemAndUpgrades.find(suffix);
    // A kind that is not written is at stage 0. In "sword_s3" the suffix is found at 5, so the
    // digit is read at 7.
    return found == std::string_view::npos ? 0 : DigitAt(itemAndUpgrades, found + suffix.size());
}

UpgradeStages ItemStat::GetUpgradedStages(std::string_view itemAndUpgrades) {
    UpgradeStages stages;
    for (const Upgrade& upgrade : Upgrades) stages.*upgrade.Stage = GetUpgradedStage(itemAndUpgrades, upgrade.Type);
    return stages;
}

// Rebuilds the whole string rather than editing it, so a new part lands in its place: sharpening
// "sword_p2_c45" gives "sword_s1_p2_c45". Stages of 0 are left out.
std::string ItemStat::GetUpgradedTypeString(std::string_view itemAndUpgrades, UpgradeType kind) {
    std::string type = StripUpgradesFromType(itemAndUpgrades);
    for (const Upgrade& upgrade : Upgrades) {
        const int stage = GetUpgradedStage(itemAndUpgrades, upgrade.Type) + (upgrade.Type == kind ? 1 : 0);
        if (stage > MaxStage) throw GameError("\"{}\" is at the highest stage already.", itemAndUpgrades);
        if (stage != 0) type += fmt::format("{}{}", upgrade.Suffix, stage);
    }
    std::string color;
    StripColorizedFromType(itemAndUpgrades, color);
    return type + color;
}

std::string ItemStat::UpgradeTypeToSuffix(UpgradeType kind) { return std::string(RequireUpgrade(kind).Suffix); }

std::string ItemStat::UpgradeToItemBaseType(UpgradeType kind) {
    if (const Upgrade* upgrade = FindUpgrade(kind)) return std::string(upgrade->Material);
    throw GameError("{} not implemented yet.", NameOf(kind));
}

std::string ItemStat::UpgradeMaterial(UpgradeType kind, int stage) {
    return fmt::format("stage {} {}", stage, UpgradeToItemBaseType(kind));
}

}  // namespace vh
