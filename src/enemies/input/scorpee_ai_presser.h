#pragma once

#include "enemies/input/ai_presser.h"

namespace vh {

/// Closes in on a player and strikes, with its special blow every fiftieth step.
class ScorpeeAIPresser final : public AIPresser {
public:
    void Describe(Members& members) override;

    float TargetRange = 9;
    float AttackRange = 2.6f;

private:
    void OnStep() override;
};

}  // namespace vh
