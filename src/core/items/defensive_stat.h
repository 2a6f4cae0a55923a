#pragma once

#include "core/items/item_stat.h"

namespace vh {

/// What can be hardened: armour, and weapons since shields are among them.
class IDefensiveStat {
public:
    virtual std::uint16_t TotalDefense(std::uint8_t hardenStage) const = 0;
    virtual std::uint32_t HardenIncreaseCost(std::uint8_t hardenStage) const = 0;

protected:
    ~IDefensiveStat() = default;
};

/// What wearing a piece of armour gives.
struct ArmorValues {
    std::uint16_t Defense = 0;
    std::uint16_t StrengthBonus = 0, ArcheryBonus = 0, MagicBonus = 0, ArtilleryBonus = 0, FinesseBonus = 0;
};

/// The statistics of a piece of armour.
class DefensiveStat : public ItemStat, public IDefensiveStat, public ArmorValues {
public:
    DefensiveStat(std::string type, ArmorValues values, Recipe crafting = {}, bool canBuy = true)
        : ItemStat(std::move(type), std::move(crafting), canBuy), ArmorValues(values) {}

    std::uint32_t Worth() const override { return GetWorth(*this); }
    std::uint16_t RequiredLevel() const override;
    using ItemStat::TotalWorth;
    std::uint32_t TotalWorth(UpgradeStages stages) const override;
    std::uint16_t TotalDefense(std::uint8_t hardenStage) const override {
        return CalcTotalDefense(Defense, hardenStage);
    }
    std::uint32_t HardenIncreaseCost(std::uint8_t hardenStage) const override {
        return IncreaseCost(UpgradeType::HARDEN, hardenStage);
    }

    static std::uint32_t GetWorth(const ArmorValues& values);
    static std::uint16_t CalcTotalDefense(std::uint32_t defense, std::uint8_t hardenStage);

    // Points for poison, fractions for the others.
    static std::uint16_t ResistanceForPoisonStage(std::uint8_t stage) { return stage; }
    static float ResistanceForFireStage(std::uint8_t stage) { return stage * 0.035f; }
    static float ResistanceForElectricStage(std::uint8_t stage) { return stage * 0.035f; }
    static float ResistanceForIceStage(std::uint8_t stage) { return stage * 0.013f; }
};

/// Armour for the head.
class HelmetStat final : public DefensiveStat {
public:
    HelmetStat(std::string type, ArmorValues values, bool showHair, Recipe crafting = {}, bool canBuy = true)
        : DefensiveStat(std::move(type), values, std::move(crafting), canBuy), ShowHair(showHair) {}

    bool ShowHair;
};

/// Armour for the body.
class ShirtStat final : public DefensiveStat {
    using DefensiveStat::DefensiveStat;
};

/// Armour for the legs.
class PantsStat final : public DefensiveStat {
    using DefensiveStat::DefensiveStat;
};

/// Armour for the feet.
class BootStat final : public DefensiveStat {
    using DefensiveStat::DefensiveStat;
};

/// Something worn besides the armour.
class AccessoryStat final : public DefensiveStat {
    using DefensiveStat::DefensiveStat;
};

}  // namespace vh
