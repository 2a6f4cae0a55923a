#pragma once

#include "engine/scene/component.h"

namespace vh {

class InputPresser;
class RigidBody;

/// Flies a body after its presser's movement, across the ground plane only; whether it falls is its template's affair.
class BasicFlyMover final : public Component {
public:
    void Describe(Members& members) override;

    Ref<InputPresser> InputReader() const { return m_InputReader; }

    float MoveAccelerationSpeed = 30;
    /// What is kept of a horizontal speed at each physics step without input on its axis.
    float AirDecelerationFriction = 0.96f;
    float MaxMoveVel = 3;

private:
    void OnStart() override;
    void OnStep() override;

    Ref<RigidBody> RB;
    Ref<InputPresser> m_InputReader;
};

}  // namespace vh
