#pragma once

#include "enemies/input/ai_presser.h"

namespace vh {

/// Stands rooted and works through its three attacks on a fixed beat.
class LumbercoreAIPresser final : public AIPresser {
public:
private:
    void OnStep() override;
};

}  // namespace vh
