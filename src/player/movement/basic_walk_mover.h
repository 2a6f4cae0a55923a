#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace vh {

class Collider;
class InputPresser;
class RigidBody;

/// Walks and jumps a body after its presser's movement, by forces and damping at each physics step, and turns it to
/// face where it walks by mirroring its x scale. When it may move or jump, and how fast, is decided from outside.
class BasicWalkMover final : public Component {
public:
    /// The factor of each on `MaxMoveVel`: 1, 1.6 and 0.7.
    enum class MovingState : std::uint8_t { Walk, Run, SlowWalk };

    void Describe(Members& members) override;

    Ref<InputPresser> InputReader() const { return MyInputReader; }
    /// Moves the jump handler to the new presser; the mover runs exactly while it has one.
    void SetInputReader(Ref<InputPresser> presser);
    /// As found at the last physics step.
    bool OnGround() const { return m_OnGround; }
    /// The speed limit on each axis, in units a second.
    float SpeedLimit() const;

    /// Upward speed of a jump, in units a second.
    float JumpPower = 4.5f;
    /// Speed limit on each horizontal axis before the factor of `MovementType`.
    float MaxMoveVel = 3;
    bool CanMove = true;
    bool CanJump = true;
    float WalkAccelerationSpeed = 30;
    float AirAccelerationSpeed = 15;
    /// What is kept of a horizontal speed at each physics step while it brakes.
    float WalkDecelerationFriction = 0.65f;
    float AirDecelerationFriction = 0.96f;

    /// After each jump.
    Event<> JumpEventDispatcher;
    MovingState MovementType = MovingState::Walk;

private:
    void OnStart() override;
    void OnStep() override;
    void OnJumpPressed();

    Ref<InputPresser> MyInputReader;
    Ref<RigidBody> RB;
    Ref<Collider> TheCollider;
    float OriginalScaleX = 1;
    bool m_OnGround = false;
};

}  // namespace vh
