/*
 * Works out the experience for an enemy by adding its statistics up to a threat score and scaling
 * that down.
 */
#include "core/stats/enemy_stat.h"

#include "engine/base/numbers.h"

namespace vh {
namespace {

constexpr double BossFactor = 5;
constexpr double ThreatPerXP = 7;

}  // namespace

std::uint32_t EnemyStat::XP() const {
    const std::uint32_t fifthOfHealth = HP / 5;
    const int thirdOfResistance = PoisonResistance / 3;
    const float icePercent = IceAttackDeduction * 100;
    double threat = std::sqrt(static_cast<double>(Def) * Def * fifthOfHealth) + Power * 3.0 + PoisonDamage * 6.0 +
                    FirePower * 3.0 + 0.3 * static_cast<double>(icePercent * icePercent) + thirdOfResistance;
    if (Boss) threat *= BossFactor;
    // With HP 100, Def 10 and Power 5 alone, the threat is about 59.7, which gives 8 + 1 = 9.
    return Truncate<std::uint32_t>(std::trunc(threat / ThreatPerXP) + 1);
}

}  // namespace vh
