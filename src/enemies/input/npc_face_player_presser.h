#pragma once

#include "player/input/input_presser.h"

namespace vh {

/// Turns a standing character towards the nearest player in reach, by a tap of the stick to either side.
class NPCFacePlayerPresser final : public InputPresser {
public:
    void Describe(Members& members) override;

    float EngageDistance = 10;

private:
    void OnStep() override;
};

}  // namespace vh
