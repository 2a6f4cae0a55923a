#pragma once

#include "engine/scene/component.h"

namespace vh {

class Animator;
class BasicWalkMover;
class Collider;
class InputPresser;
class RigidBody;

/// A cat of the night that pounces on players and eats what food it finds lying about.
class NightStalker final : public Component {
public:
    void Describe(Members& members) override;

    /// An animation event: on the master client, claims the food that lies within reach.
    void CheckEatFood();

    Ref<InputPresser> InputReader() const { return m_InputReader; }
    /// Listens to this presser's buttons from now on, and no longer to the last one's.
    void SetInputReader(Ref<InputPresser> presser);

    /// The sideways speed that a pounce gives the player.
    float AttackVelocity = 8;

private:
    void OnStart() override;
    void OnStep() override;
    void OnTriggerEnter(const Contact& contact) override;

    Ref<Animator> TheAnimator;
    Ref<BasicWalkMover> TheMover;
    Ref<RigidBody> RB;
    Ref<Collider> TheCollider;
    Ref<InputPresser> m_InputReader;
};

}  // namespace vh
