#pragma once

#include <memory>

#include "engine/input/input_action.h"
#include "engine/scene/component.h"

namespace vh {

class Animator;
class BasicWalkMover;
class Collider;
class RigidBody;

/// Drives a character's animation from its body, keeps it still while it falls, sits or attacks, and turns it to the
/// player who talks to it.
class NPCAnimatorController final : public Component {
public:
    /// How long the mouth moves when the player speaks to it, in frames.
    static constexpr int GreetingFrames = 120;

    /// For the footstep events of its clips.
    void PlayFootStepSound();

    bool SetParams = true;
    bool Clickable = true;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;
    void OnTriggerEnter(const Contact& contact) override;
    void OnTriggerExit(const Contact& contact) override;

    void OnInteractChanged(bool pressed);
    void OnRightClick();
    void TalkToPlayer();

    Ref<Animator> TheAnimator;
    Ref<Collider> TheCollider;
    Ref<RigidBody> RB;
    Ref<BasicWalkMover> TheMover;
    Ref<Collider> CurrentGround;
    bool IsPlayer1InTrigger = false;
    std::unique_ptr<InputAction> RightClick_action;
};

}  // namespace vh
