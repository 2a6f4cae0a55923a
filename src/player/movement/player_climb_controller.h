#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace vh {

class Animator;
class BasicWalkMover;
class CapsuleCollider;
class ClimbSpot;
class InputPresser;
class PlayerFrontBackController;
class RigidBody;

/// Takes a player off his walk mover while he climbs a climb spot, and moves him up, down and sideways along its face
/// by position, with his back to the viewer. The top of the region puts him onto the ground behind the face, and its
/// bottom back in front of it.
class PlayerClimbController final : public Component {
public:
    void Describe(Members& members) override;

    /// When his collider enters the spot's trigger box.
    void StartClimbing(Ref<ClimbSpot> spot);
    /// Also when the spot's trigger box is left, and when he jumps, is hurt or the scene changes. A stop while not
    /// climbing leaves gravity and the walk mover as they are.
    void StopClimbing();
    Ref<ClimbSpot> CurrentClimbSpot() const { return m_CurrentClimbSpot; }

    /// Units a physics step: a climber goes up at this speed, down at 1.25 times it and sideways at half of it.
    float ClimbSpeed = 0.06f;

private:
    void OnStart() override;
    void OnStep() override;
    void OnLateFrame() override;
    void OnDamaged(std::int32_t damage, std::uint32_t healthBefore);
    /// Moves the climber in depth to `z` and lets him go.
    void LeaveAt(float z);

    Ref<BasicWalkMover> Mover;
    Ref<Animator> TheAnimator;
    Ref<RigidBody> RB;
    Ref<InputPresser> Presser;
    Ref<CapsuleCollider> TheCollider;
    Ref<PlayerFrontBackController> Facer;
    Ref<ClimbSpot> m_CurrentClimbSpot;
};

}  // namespace vh
