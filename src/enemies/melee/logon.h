#pragma once

#include "engine/scene/component.h"

namespace vh {

class BasicWalkMover;
class RigidBody;

/// Rams a player with its trunk: the blow throws the player the way the logon faces.
class Logon : public Component {
public:
    void Describe(Members& members) override;

    /// An animation event: a leap forward, half again as fast as it walks.
    void Dive();

    /// The sideways speed that the blow gives the player.
    float AttackVelocity = 6;
    bool AttackKnocksDown = false;

protected:
    void OnStart() override;
    void OnTriggerEnter(const Contact& contact) override;

    Ref<BasicWalkMover> TheMover;
    Ref<RigidBody> RB;
};

}  // namespace vh
