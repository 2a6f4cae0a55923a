/*
 * Each physics step refreshes the ground state, pushes toward the input, damps the speed and turns
 * the body. Jumps arrive separately through the presser's event and rely on the ground state of
 * the last step. SetInputReader ties the two together: it moves the jump handler and enables or
 * disables the stepping.
 */
#include "player/movement/basic_walk_mover.h"

#include <cmath>

#include "core/helpers/wall_ground_checker.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "player/input/input_presser.h"
#include "player/looks/player_front_back_controller.h"
#include "player/movement/horizontal_drive.h"

namespace vh {
namespace {

/// How much faster than its limit a walking body may be pushed before the ground brakes it, input or not.
constexpr float OVERSPEED_BRAKE_FACTOR = 1.4f;

/// A player can jump off the ground, but not off another player's head or an enemy's.
bool IsStandingOnSomeone(const Ref<Collider>& ground) {
    return ground && (ground->HasTag("Enemy") || ground->Has<PlayerFrontBackController>());
}

}  // namespace

VH_DESCRIBE(BasicWalkMover, Component, JumpPower, MaxMoveVel, CanMove, CanJump, WalkAccelerationSpeed,
            AirAccelerationSpeed, WalkDecelerationFriction, AirDecelerationFriction, MovementType)

float BasicWalkMover::SpeedLimit() const {
    // With a MaxMoveVel of 3 the limits are 4.8 for Run, 2.1 for SlowWalk and 3 for Walk.
    switch (MovementType) {
        case MovingState::Run: return MaxMoveVel * 1.6f;
        case MovingState::SlowWalk: return MaxMoveVel * 0.7f;
        case MovingState::Walk: break;
    }
    return MaxMoveVel;
}

void BasicWalkMover::SetInputReader(Ref<InputPresser> presser) {
    // Without this the old presser could still make the body jump.
    if (MyInputReader) MyInputReader->JumpPressedDispatcher.Remove(this, &BasicWalkMover::OnJumpPressed);
    MyInputReader = presser;
    SetEnabled(static_cast<bool>(presser));
    if (presser) presser->JumpPressedDispatcher.Add(this, &BasicWalkMover::OnJumpPressed);
}

void BasicWalkMover::OnStart() {
    // Turning writes the x scale anew, so the starting value is kept to preserve the body's width.
    OriginalScaleX = Scale().x;
    RB = Require<RigidBody>();
    TheCollider = Require<Collider>();
    // A presser assigned before the start takes precedence over the one on this object.
    if (!MyInputReader) {
        if (const auto presser = Get<InputPresser>()) SetInputReader(presser);
    }
}

void BasicWalkMover::OnStep() {
    if (!MyInputReader) return SetEnabled(false);
    m_OnGround = WallGroundChecker::IsOnGround(TheCollider);
    const float limit = SpeedLimit();
    const Vec2 input = MyInputReader->MovementValue();

    if (CanMove) {
        const float acceleration = m_OnGround ? WalkAccelerationSpeed : AirAccelerationSpeed;
        RB->AddForce(HorizontalDrive(RB->Velocity(), input, limit) * acceleration);
    }

    Vec3 velocity = RB->Velocity();
    if (m_OnGround) {
        const float brakeAbove = OVERSPEED_BRAKE_FACTOR * limit;
        // The brake also ends a run quickly: dropping from Run to Walk at speed 4.8 exceeds 1.4 *
        // 3 = 4.2, so the next step leaves 4.8 * 0.65 = 3.12. In the air there is no such brake.
        if (input.x == 0 || !CanMove || std::abs(velocity.x) > brakeAbove) velocity.x *= WalkDecelerationFriction;
        if (input.y == 0 || !CanMove || std::abs(velocity.z) > brakeAbove) velocity.z *= WalkDecelerationFriction;
    } else {
        if (input.x == 0 || !CanMove) velocity.x *= AirDecelerationFriction;
        if (input.y == 0 || !CanMove) velocity.z *= AirDecelerationFriction;
    }
    RB->SetVelocity(velocity);

    if (CanMove && input.x != 0) TurnToward(*this, input.x, OriginalScaleX);
}

void BasicWalkMover::OnJumpPressed() {
    // The body is missing until OnStart, but a presser can be set before that.
    if (!CanMove || !CanJump || !m_OnGround || !RB) return;
    if (HasTag("Player") && IsStandingOnSomeone(WallGroundChecker::GetCurrentGround(TheCollider))) return;
    const Vec3 velocity = RB->Velocity();
    // The upward speed is replaced, not added to, so each jump starts equally fast; horizontal
    // speed carries over.
    RB->SetVelocity({velocity.x, JumpPower, velocity.z});
    JumpEventDispatcher.Raise();
}

}  // namespace vh
