#pragma once

#include "core/items/defensive_stat.h"

namespace vh {

/// A weapon as its table row gives it; the flags and the rate decide its class.
struct WeaponValues {
    std::uint32_t Power = 0, Defense = 0;
    bool TwoHanded = false, IsBow = false, IsMagic = false;
    std::uint8_t ShootRate = 0;
    bool IsWhip = false;
};

/// The statistics of a weapon. One with defence is a shield, and is valued by its defence alone.
class WeaponStat final : public ItemStat, public IDefensiveStat {
public:
    enum class ClassType { Warrior, Archer, Wizard, Gunman, WhipMaster };
    /// The attack interval of every weapon that is not a gun, in the unit of `ShootRate`.
    static constexpr std::uint8_t NON_GUN_ATTACK_RATE = 25;

    WeaponStat(std::string type, WeaponValues values, Recipe crafting = {});

    ClassType WeaponClass() const { return m_WeaponClass; }

    std::uint32_t Worth() const override { return TotalWorth(UpgradeStages{}); }
    std::uint16_t RequiredLevel() const override;
    using ItemStat::TotalWorth;
    std::uint32_t TotalWorth(UpgradeStages stages) const override;
    std::uint32_t TotalWorth(std::uint8_t hardenStage) const {
        return TotalWorth(UpgradeStages{.Harden = hardenStage});
    }
    std::uint32_t TotalPower(std::uint8_t sharpStage) const;
    std::uint16_t TotalDefense(std::uint8_t hardenStage) const override {
        return DefensiveStat::CalcTotalDefense(Defense, hardenStage);
    }
    std::uint32_t SharpenIncreaseCost(std::uint8_t sharpStage) const {
        return IncreaseCost(UpgradeType::SHARPEN, sharpStage);
    }
    std::uint32_t HardenIncreaseCost(std::uint8_t hardenStage) const override {
        return IncreaseCost(UpgradeType::HARDEN, hardenStage);
    }

    static std::uint32_t GetOffensiveWorth(std::uint32_t weaponPower, bool twoHanded, std::uint8_t shootRate,
                                           ClassType weaponClass);

    // Points for poison, fractions for the others.
    static std::uint16_t DamageForPoisonStage(std::uint8_t stage) { return static_cast<std::uint16_t>(stage * 4); }
    static float PercentForFireStage(std::uint8_t stage) { return stage * 0.15f; }
    static float PercentForElectricStage(std::uint8_t stage) { return stage * 0.15f; }
    static float DefenceReductionForIceStage(std::uint8_t stage) { return stage * 0.08f; }

    std::uint32_t Power;
    std::uint32_t Defense;
    bool TwoHanded;
    /// Sixtieths of a second between a gun's shots; 0 for every other weapon.
    std::uint8_t ShootRate = 0;

private:
    std::uint32_t ShieldWorth(UpgradeStages stages) const;
    std::uint32_t AttackWorth(UpgradeStages stages) const;
    float PoisonStageWorth() const;

    ClassType m_WeaponClass = ClassType::Warrior;
};

}  // namespace vh
