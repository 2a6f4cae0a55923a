#pragma once

#include <vector>

#include "player/input/input_presser.h"

namespace vh {

/// Walks a character round its points, offsets from where it started, and now and then stops or sets off again.
class NPCPatrolPresser final : public InputPresser {
public:
    void Describe(Members& members) override;

    std::vector<Vec3> MovePoints;
    /// Seconds between two chances to stop or go on.
    float PauseIntervals = 3;
    bool Move = true;

private:
    void OnStart() override;
    void OnStep() override;

    std::size_t TargetPointIndex = 0;
    Vec3 OriginalPosition{0};
    float TimeSincePauseInterval = 0;
};

}  // namespace vh
