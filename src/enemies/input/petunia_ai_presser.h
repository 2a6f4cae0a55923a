#pragma once

#include "enemies/input/ai_presser.h"

namespace vh {

/// Walks at a player in sight and attacks at a steady rate of game time.
class PetuniaAIPresser final : public AIPresser {
public:
    void Describe(Members& members) override;

    std::uint32_t SightDistance = 6;
    std::uint32_t AttackDistance = 4;
    float AttackRate = 1.33f;

private:
    void OnStep() override;

    double LastAttackTime = 0;
};

}  // namespace vh
