#pragma once

#include "enemies/input/ai_presser.h"

namespace vh {

/// Never moves, and lashes out every second and a half of game time.
class OozeHorrorAIPresser final : public AIPresser {
private:
    void OnFrame() override;

    double LastAttackTime = 0;
};

}  // namespace vh
