#pragma once

#include "enemies/input/ai_presser.h"

namespace vh {

/// Follows a player and strikes when close, never twice while the button is held.
class AgentAIPresser final : public AIPresser {
public:
    void Describe(Members& members) override;

    float MaxFollowDistance = 10;
    float MaxAttackDistance = 1.5f;
    float AttackHoldTime = 0.1f;

private:
    void OnStart() override;
    void OnStep() override;

    bool AttackHeld = false;
};

}  // namespace vh
