#pragma once

#include "enemies/input/ai_presser.h"

namespace vh {

/// Wanders until a player comes right up to it, then presses and holds its crushing attack.
class SteelBlockAIPresser final : public AIPresser {
public:
    void Describe(Members& members) override;

    std::uint32_t ThinkIntervals = 10;
    float MinAttackDist = 2;

private:
    void OnStep() override;

    bool AttackPressed = false;
};

}  // namespace vh
