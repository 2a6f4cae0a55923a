#pragma once

#include "enemies/input/ai_presser.h"

namespace vh {

/// Stands still and casts its one special on a slow beat.
class MultiplexCortexAIPresser final : public AIPresser {
public:
private:
    void OnStep() override;
};

}  // namespace vh
