#pragma once

#include "player/input/input_presser.h"

namespace vh {

class BasicCounter;

/// The presser of an enemy: it decides on the enemy's tick counter where to walk and which button to press, so that
/// every client presses the same buttons at the same steps.
class AIPresser : public InputPresser {
public:
    void Describe(Members& members) override;

    /// +1 on each axis where the target lies further along it, else -1.
    void PressDirValuesTowardsTarget(Vec3 target);
    /// +1 on each axis where the target lies less far along it, else -1.
    void PressDirValuesAwayFromTarget(Vec3 target);

    void PressAndReleaseAttack(float holdTime);
    void PressAndReleaseSpecial1(float holdTime);
    void PressAndReleaseSpecial2(float holdTime);
    void PressAndReleaseSpecial3(float holdTime);
    void ReleaseAttack();
    void ReleaseSpecial1();
    void ReleaseSpecial2();
    void ReleaseSpecial3();

protected:
    /// Takes the counter; derived pressers call this first.
    void OnStart() override;

    /// Whether this step is one of every `period`.
    bool Every(std::int64_t period) const;
    /// The nearest living player strictly within `maxDistance`, and its distance.
    Ref<Object> NearestPlayer(float maxDistance, float& distance) const;
    /// Round a square of phase `phaseLength`: right, back, left, forward, then the counter starts again.
    void Wander(std::int32_t phaseLength);
    void Stop() { SetMovementValue({0, 0}); }
    void Press(Vec2 movement) { SetMovementValue(movement); }
    /// Sets the counter to a whole number from 0 to 99, for kinds that need not keep in step.
    void ShuffleCounter();

    Ref<BasicCounter> Counter;
};

}  // namespace vh
