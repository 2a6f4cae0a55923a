#pragma once

#include "enemies/input/ai_presser.h"

namespace vh {

/// Stands in the middle of its arena and attacks on a beat that slows with every satellite that the players break.
class CionicOrganismAIPresser final : public AIPresser {
public:
    void Describe(Members& members) override;

    static constexpr std::uint16_t BASE_ATTACK_INTERVALS = 52;

    /// The satellites in the low byte, those still whole in the high byte.
    static std::uint16_t NumSatelittes();
    /// One beat for each broken satellite, and one more.
    void RecalcAttackRate();

    std::uint16_t AttackIntervals = BASE_ATTACK_INTERVALS;

private:
    void OnStart() override;
    void OnStep() override;
};

}  // namespace vh
