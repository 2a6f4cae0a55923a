#pragma once

#include "engine/animation/animator.h"

namespace vh {

/// Code attached to states of a state machine, by naming it inside them. The animator adds it to its own object;
/// states that set none of its fields share one.
class StateBehaviour : public Component {
public:
    virtual void OnStateEnter(Animator&) {}
    /// In every frame that the state plays on.
    virtual void OnStateUpdate(Animator&) {}
    virtual void OnStateExit(Animator&) {}
};

}  // namespace vh
