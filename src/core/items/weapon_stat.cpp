/*
 * Derives a weapon's class from its table row, and its level, power and worth from its points. The
 * constructor settles the class, grip and shoot rate that the later formulas read. TotalWorth then
 * takes one of two paths: shields go through the armour formula of DefensiveStat, other weapons
 * through GetOffensiveWorth. RelativeSpeed scales guns and is 1 for the rest.
 */
#include "core/items/weapon_stat.h"

#include "engine/base/numbers.h"

namespace vh {
namespace {

constexpr float TwoHandedWorthShare = 0.7f;
constexpr float ElementStageShare = 0.1f;
constexpr float ShieldIceStageShare = 0.08f;
constexpr float ShieldPoisonStageWorth = 7500;
constexpr float WhipPoisonStageWorth = 12000;
constexpr float WeaponPoisonStageWorth = 15000;
constexpr float LevelsPerPoint = 0.5f;
constexpr float OneHandedLevelFactor = 1.3f;
constexpr float ShootRateLevelShare = 0.1f;

/// How many shots a gun fires while another weapon strikes once.
float RelativeSpeed(std::uint8_t shootRate) {
    // A rate of 0 marks a weapon that is not a gun, and would divide by zero. A gun with rate 5
    // gives 25 / 5 = 5.
    return shootRate == 0 ? 1 : static_cast<float>(WeaponStat::NON_GUN_ATTACK_RATE) / shootRate;
}

}  // namespace

WeaponStat::WeaponStat(std::string type, WeaponValues values, Recipe crafting)
    : ItemStat(std::move(type), std::move(crafting)),
      Power(values.Power),
      Defense(values.Defense),
      TwoHanded(values.TwoHanded) {
    // The first match wins, so a row flagged as both bow and magic is an archer. The rate is
    // copied only for a gun; elsewhere it stays 0, which keeps the speed factor at 1. A row that
    // matches nothing stays a Warrior.
    if (values.IsBow) {
        m_WeaponClass = ClassType::Archer;
        TwoHanded = true;
    } else if (values.IsMagic) {
        m_WeaponClass = ClassType::Wizard;
    } else if (values.ShootRate != 0) {
        m_WeaponClass = ClassType::Gunman;
        ShootRate = values.ShootRate;
    } else if (values.IsWhip) {
        m_WeaponClass = ClassType::WhipMaster;
        TwoHanded = true;
    }
}

std::uint16_t WeaponStat::RequiredLevel() const {
    float level = std::ceil(static_cast<float>(Power + Defense) * LevelsPerPoint);
    // A one-handed weapon that is no shield needs more: power 21 gives 10.5, rounded up to 11,
    // then 14.3, cut to 14.
    if (!TwoHanded && Defense == 0) level = std::trunc(level * OneHandedLevelFactor);
    // A gun adds a tenth of its extra speed: level 10 at rate 5 gains (50 - 10) * 0.1 = 4.
    level += std::trunc(std::trunc(RelativeSpeed(ShootRate) * level - level) * ShootRateLevelShare);
    return Truncate<std::uint16_t>(level);
}

std::uint32_t WeaponStat::TotalPower(std::uint8_t sharpStage) const {
    const auto base = static_cast<float>(Power);
    const float bonus = StageBonus(base, sharpStage);
    // A small bonus is raised to the stage number: power 4 at stage 3 gains 3 rather than 1.2.
    // Unlike armour, a weapon with power 0 gains nothing.
    return Truncate<std::uint32_t>((bonus > 0 && bonus < sharpStage ? sharpStage : bonus) + base);
}

std::uint32_t WeaponStat::GetOffensiveWorth(std::uint32_t weaponPower, bool twoHanded, std::uint8_t shootRate,
                                            ClassType weaponClass) {
    // Power 9 gives 10 cubed, 1000; a one-handed gun at rate 5 then reaches 5000.
    auto worth = static_cast<float>(std::pow(weaponPower + 1.0, 3));
    if (twoHanded) worth *= TwoHandedWorthShare;
    if (weaponClass == ClassType::Gunman) worth *= RelativeSpeed(shootRate);
    return Truncate<std::uint32_t>(worth);
}

std::uint32_t WeaponStat::TotalWorth(UpgradeStages stages) const {
    // A shield's power and sharpening stage therefore never enter its worth.
    return Defense != 0 ? ShieldWorth(stages) : AttackWorth(stages);
}

std::uint32_t WeaponStat::ShieldWorth(UpgradeStages stages) const {
    const auto worthAt = [&](std::uint8_t hardenStage) {
        return static_cast<float>(DefensiveStat::GetWorth({.Defense = TotalDefense(hardenStage)}));
    };
    // Element shares come from the unhardened worth, and each is cut to a whole number before it
    // is added.
    const float plain = worthAt(0);
    float worth = stages.Poison * ShieldPoisonStageWorth + worthAt(stages.Harden);
    worth += std::trunc(stages.Fire * ElementStageShare * plain);
    worth += std::trunc(stages.Electric * ElementStageShare * plain);
    worth += std::trunc(stages.Ice * ShieldIceStageShare * plain);
    return Truncate<std::uint32_t>(worth);
}

std::uint32_t WeaponStat::AttackWorth(UpgradeStages stages) const {
    const auto worthOf = [&](std::uint32_t power) {
        return static_cast<float>(GetOffensiveWorth(power, TwoHanded, ShootRate, m_WeaponClass));
    };
    const float plain = worthOf(Power);
    float worth = worthOf(TotalPower(stages.Sharp)) + PoisonStageWorth() * stages.Poison;
    for (const std::uint8_t stage : {stages.Fire, stages.Electric, stages.Ice}) {
        // Doubled, so a stage adds a fifth of the unsharpened worth: fire stage 2 on a plain worth
        // of 1000 adds 400. Only the final sum is truncated.
        worth += 2 * (stage * ElementStageShare * plain);
    }
    return Truncate<std::uint32_t>(worth);
}

float WeaponStat::PoisonStageWorth() const {
    if (m_WeaponClass == ClassType::WhipMaster) return WhipPoisonStageWorth;
    // A gun at rate 10 pays 2.5 * 15000 = 37500 for each stage; whips have returned above with
    // their own price.
    return std::trunc(RelativeSpeed(ShootRate) * WeaponPoisonStageWorth);
}

}  // namespace vh
