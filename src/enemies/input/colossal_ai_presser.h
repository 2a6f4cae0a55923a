#pragma once

#include <vector>

#include "enemies/input/ai_presser.h"

namespace vh {

class DamageableObject;

/// Goes after the batteries of its arena first, then after the players; it jumps, strikes and stamps on a beat.
class ColossalAIPresser final : public AIPresser {
public:
    /// The nearest whole battery, else the nearest living player, else where the Colossal stands.
    Vec3 NearestBatteryOrTarget() const;

    /// What was breakable in the scene when the Colossal came.
    std::vector<Ref<DamageableObject>> Batteries;

private:
    void OnStart() override;
    void OnStep() override;
};

}  // namespace vh
