#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"

namespace vh {

/// From an ingredient's item type to its amount.
using Recipe = OrderedMap<std::string, std::uint8_t>;

/// Pairs each amount, cut to its low 8 bits, with its ingredient. Throws when one is missing or repeated.
Recipe MakeRecipe(const std::vector<std::string>& craftItems, const std::vector<int>& craftCosts);

/// How far an item is upgraded in each kind.
struct UpgradeStages {
    std::uint8_t Sharp = 0, Poison = 0, Fire = 0, Harden = 0, Electric = 0, Ice = 0;
};

/// The fixed statistics of an item type. The server charges by the same formulas, so where they use `float` and where
/// `double`, and the order of their operations, are part of the protocol.
class ItemStat {
public:
    enum class UpgradeType { SHARPEN, POISON, FIRE, HARDEN, ELECTRIC, COLORIZE, ICE };
    /// A stage is written as one digit.
    static constexpr std::uint8_t MaxStage = 9;

    virtual ~ItemStat() = default;

    const std::string& Desc() const { return My_Desc; }
    const Recipe& Crafting() const { return m_Crafting; }

    /// Without upgrades.
    virtual std::uint32_t Worth() const = 0;
    virtual std::uint16_t RequiredLevel() const { return 0; }
    virtual std::uint32_t TotalWorth(UpgradeStages) const { return Worth(); }
    std::uint32_t TotalWorth(std::string_view fullTypeWithUpgrades) const;

    /// The price of reaching `stage` from the one below, whatever other upgrades the item has.
    std::uint32_t IncreaseCost(UpgradeType kind, std::uint8_t stage) const;
    std::uint32_t PoisonIncreaseCost(std::uint8_t stage) const { return IncreaseCost(UpgradeType::POISON, stage); }
    std::uint32_t FireIncreaseCost(std::uint8_t stage) const { return IncreaseCost(UpgradeType::FIRE, stage); }
    std::uint32_t ElectricIncreaseCost(std::uint8_t stage) const { return IncreaseCost(UpgradeType::ELECTRIC, stage); }
    std::uint32_t IceIncreaseCost(std::uint8_t stage) const { return IncreaseCost(UpgradeType::ICE, stage); }
    std::uint32_t ColorizeCost() const;

    // An owned item is named by a type string: its base type, its stages and its hue, as in "sword_s3_p2_c45".
    // Reading a stage or a hue that is not written in digits throws.
    static std::string StripUpgradesFromType(std::string_view itemAndUpgrades);
    static std::string StripUpgradesFromType(std::string_view itemAndUpgrades, std::string& removedUpgradeSuffix);
    static std::string StripColorizedFromType(std::string_view itemAndUpgrades);
    static std::string StripColorizedFromType(std::string_view itemAndUpgrades, std::string& removedSuffix);
    /// In hundredths of the colour wheel; 0 for an item that was never coloured.
    static std::uint8_t GetColorizedHue(std::string_view itemAndUpgrades);
    /// The type with its colour part set to `hue`, from 0 to 99.
    static std::string GetColorizedTypeString(std::string_view itemAndUpgrades, int hue);
    static std::uint8_t GetUpgradedStage(std::string_view itemAndUpgrades, UpgradeType kind);
    static UpgradeStages GetUpgradedStages(std::string_view itemAndUpgrades);
    /// The type after one more stage, its parts in the usual order. Throws at `MaxStage`.
    static std::string GetUpgradedTypeString(std::string_view itemAndUpgrades, UpgradeType kind);
    /// These throw for COLORIZE, which has neither stages nor a material.
    static std::string UpgradeTypeToSuffix(UpgradeType kind);
    static std::string UpgradeToItemBaseType(UpgradeType kind);
    /// The item that reaching `stage` uses up: "stage 2 poison rune".
    static std::string UpgradeMaterial(UpgradeType kind, int stage);

    bool CanBuy;
    std::string Type;
    bool Tradeable;
    std::string My_Desc;

protected:
    ItemStat(std::string type, Recipe crafting, bool canBuy = true, bool tradeable = true)
        : CanBuy(canBuy), Type(std::move(type)), Tradeable(tradeable), m_Crafting(std::move(crafting)) {}

    /// What sharpening or hardening adds to `base`: a tenth for each stage.
    static float StageBonus(float base, std::uint8_t stage) { return static_cast<float>(stage) / 5 * base * 0.5f; }

private:
    Recipe m_Crafting;
};

}  // namespace vh
