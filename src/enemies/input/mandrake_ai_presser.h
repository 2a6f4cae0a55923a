#pragma once

#include "enemies/input/ai_presser.h"

namespace vh {

/// Screams with its button held for a while, then lets go and walks at the nearest player, and so on by turns.
class MandrakeAIPresser final : public AIPresser {
public:
    void Describe(Members& members) override;

    /// Whether it screams in the turn that starts at tick 0; the turns alternate on the shared tick from there.
    bool AttackMode = true;

private:
    void OnStart() override;
    void OnStep() override;

    bool FirstTurnAttacks = true;
    bool AttackPressed = false;
};

}  // namespace vh
