#pragma once

#include "enemies/input/ai_presser.h"

namespace vh {

/// Scuttles after a player close by and nips when it stands beside one; not in step with other clients.
class CrabAIPresser final : public AIPresser {
public:
    void Describe(Members& members) override;

    float MaxTargetDistance = 5;

private:
    void OnStart() override;
    void OnStep() override;
};

}  // namespace vh
