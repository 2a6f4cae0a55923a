#pragma once

#include "engine/animation/state_behaviour.h"

namespace vh {

/// On the bow-drawing state: an archer who holds special 1 as the draw begins draws slowly, for a hoard.
class ArchingAnimBehavior final : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator) override;
    void OnStateExit(Animator& animator) override;
};

}  // namespace vh
