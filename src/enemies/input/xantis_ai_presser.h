#pragma once

#include "enemies/input/ai_presser.h"

namespace vh {

class Xantis;

/// Closes in and slashes while the Xantis holds its sword; with the bow it keeps its distance and shoots.
class XantisAIPresser final : public AIPresser {
private:
    void OnStart() override;
    void OnStep() override;

    Ref<Xantis> Boss;
};

}  // namespace vh
