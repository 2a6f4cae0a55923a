#pragma once

#include "enemies/input/ai_presser.h"

namespace vh {

/// Strikes a player beside it and shoots at one further off.
class SawGuardianAIPresser final : public AIPresser {
public:
    void Describe(Members& members) override;

    std::uint32_t TargetMaxDist = 12;
    std::uint32_t ThinkIntervals = 30;
    float MinMeleeAttackDist = 2.5f;
    float MinRangedAttackDist = 8;

private:
    void OnStep() override;
};

}  // namespace vh
