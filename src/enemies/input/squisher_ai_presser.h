#pragma once

#include "enemies/input/ai_presser.h"

namespace vh {

/// Hops about, and after a player within reach; not in step with other clients.
class SquisherAIPresser final : public AIPresser {
public:
    void Describe(Members& members) override;

    std::uint16_t DirChangeTime = 120;
    bool ShouldJump = true;
    float AttackDistance = 1.5f;
    std::uint32_t AttackRate = 1;

private:
    void OnStart() override;
    void OnStep() override;
};

}  // namespace vh
