#pragma once

#include <cstdint>
#include <string>

namespace vh {

/// The fixed statistics of an enemy kind.
struct EnemyStat {
    std::string EType;
    std::uint32_t HP = 0, Def = 0, Power = 0, PoisonDamage = 0, FirePower = 0;
    bool Boss = false;
    /// A fraction: 0.1 is 10 %.
    float IceAttackDeduction = 0;
    std::uint8_t PoisonResistance = 0;

    /// The experience for defeating it; at least 1.
    std::uint32_t XP() const;
};

}  // namespace vh
