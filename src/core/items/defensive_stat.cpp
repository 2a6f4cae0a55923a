/*
 * Turns a piece of armour's points into its worth, its hardened defence and its required level.
 * TotalWorth feeds the hardened defence back into GetWorth, then adds a fixed amount per poison
 * stage and a share per element stage. WeaponStat uses both static formulas for shields, so a
 * change to them moves shield prices too.
 */
#include "core/items/defensive_stat.h"

#include "engine/base/numbers.h"

namespace vh {
namespace {

constexpr double DefenseWorthExponent = 2.97;
constexpr double BonusWorthExponent = 3;
constexpr double PointsPerLevel = 2.6;
constexpr std::uint32_t PoisonStageWorth = 4000;
constexpr float ElementStageShare = 0.06f;

}  // namespace

std::uint32_t DefensiveStat::GetWorth(const ArmorValues& values) {
    // The added 1 makes a zero count as 1, so armour without any points is still worth 6.
    double worth = std::pow(values.Defense + 1.0, DefenseWorthExponent);
    for (const std::uint16_t bonus :
         {values.StrengthBonus, values.ArcheryBonus, values.MagicBonus, values.ArtilleryBonus, values.FinesseBonus}) {
        worth += std::pow(bonus + 1.0, BonusWorthExponent);
    }
    return Truncate<std::uint32_t>(worth);
}

std::uint16_t DefensiveStat::CalcTotalDefense(std::uint32_t defense, std::uint8_t hardenStage) {
    const auto base = static_cast<float>(defense);
    // A stage adds at least its own number: defence 5 at stage 3 would gain 1.5, so it gains 3 and
    // totals 8.
    return Truncate<std::uint16_t>(std::max<float>(hardenStage, StageBonus(base, hardenStage)) + base);
}

std::uint16_t DefensiveStat::RequiredLevel() const {
    // Finesse alone is divided in single precision, which makes 39 points count 16 levels and not 15.
    int level = Ceil(FinesseBonus / static_cast<float>(PointsPerLevel));
    for (const std::uint16_t points : {Defense, StrengthBonus, ArcheryBonus, MagicBonus, ArtilleryBonus}) {
        level += Ceil(points / PointsPerLevel);
    }
    return Saturate<std::uint16_t>(level);
}

std::uint32_t DefensiveStat::TotalWorth(UpgradeStages stages) const {
    ArmorValues hardened = *this;
    hardened.Defense = TotalDefense(stages.Harden);
    std::uint32_t worth = GetWorth(hardened) + stages.Poison * PoisonStageWorth;
    // Element stages take their share of the unhardened worth, so hardening does not alter what
    // they add.
    const auto plainWorth = static_cast<float>(Worth());
    for (const std::uint8_t stage : {stages.Fire, stages.Electric, stages.Ice}) {
        worth += Truncate<std::uint32_t>(stage * ElementStageShare * plainWorth);
    }
    return worth;
}

}  // namespace vh
