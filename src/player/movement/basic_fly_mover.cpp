/*
 * Each physics step pushes the body toward the input, damps the axes without input and turns the
 * body sideways; without a presser it does nothing.
 */
#include "player/movement/basic_fly_mover.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "player/input/input_presser.h"
#include "player/movement/horizontal_drive.h"

namespace vh {

VH_DESCRIBE(BasicFlyMover, Component, MoveAccelerationSpeed, AirDecelerationFriction, MaxMoveVel)

void BasicFlyMover::OnStart() {
    RB = Require<RigidBody>();
    m_InputReader = Get<InputPresser>();
}

void BasicFlyMover::OnStep() {
    if (!m_InputReader) return;
    Vec3 velocity = RB->Velocity();
    const Vec2 input = m_InputReader->MovementValue();
    RB->AddForce(HorizontalDrive(velocity, input, MaxMoveVel) * MoveAccelerationSpeed);
    // At 0.96 a speed of 3 drops to 2.88 in one step.
    if (input.x == 0) velocity.x *= AirDecelerationFriction;
    if (input.y == 0) velocity.z *= AirDecelerationFriction;
    RB->SetVelocity(velocity);
    // Without sideways input the body keeps its last facing.
    if (input.x != 0) TurnToward(*this, input.x, 1);
}

}  // namespace vh
