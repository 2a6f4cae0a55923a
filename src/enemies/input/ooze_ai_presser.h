#pragma once

#include "enemies/input/ai_presser.h"

namespace vh {

/// Creeps to the ooze horror that it feeds, or else after a player nearby; not in step with other clients.
class OozeAIPresser final : public AIPresser {
public:
private:
    void OnStep() override;

    void OnStart() override;
};

}  // namespace vh
