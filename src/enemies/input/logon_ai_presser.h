#pragma once

#include "enemies/input/ai_presser.h"

namespace vh {

/// Goes after the nearest player in sight, or first after food when it eats, and attacks or eats when near; otherwise
/// wanders or stands.
class LogonAIPresser final : public AIPresser {
public:
    void Describe(Members& members) override;

    std::uint32_t TargetMaxDist = 9;
    std::uint32_t ThinkIntervals = 10;
    float MinAttackDist = 2;
    bool ReleaseMoveKeysWhenAttack = true;
    bool JumpWhenNear = false;
    bool TargetsFood = false;
    bool StandStillWhenNoTarget = false;

    /// The food lying strictly nearer than `maxDistance`, and its distance; `maxDistance` when there is none.
    static Ref<Object> FindNearFood(Vec3 position, float maxDistance, float& distance);

    /// Whether the target's lowest point lies above the enemy's own.
    bool NeedsToJumpToTarget(const Ref<Object>& target) const;

private:
    void OnStep() override;
};

}  // namespace vh
