#pragma once

#include "enemies/input/ai_presser.h"

namespace vh {

/// Screams with its button held for a while, then lets go and walks at the nearest player, and so on by turns.
class MandrakeAIPresser final : public AIPresser {
public:
    void Describe(Members& members) override;

    bool AttackMode = true;

private:
    void OnStep() override;

    bool AttackPressed = false;
};

}  // namespace vh
