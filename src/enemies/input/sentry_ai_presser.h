#pragma once

#include "enemies/input/ai_presser.h"

namespace vh {

/// Keeps a player at its shooting distance, backing off when he comes nearer, and fires at a steady beat.
class SentryAIPresser final : public AIPresser {
public:
    void Describe(Members& members) override;

    std::uint32_t MovementInterval = 10;
    float AttackDist = 6;
    float AttackInterval = 60;

private:
    void OnStep() override;
};

}  // namespace vh
