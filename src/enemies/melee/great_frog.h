#pragma once

#include "engine/scene/component.h"

namespace vh {

class Animator;
class BasicWalkMover;

/// Lunges at three times its pace and bites with poison.
class GreatFrog final : public Component {
private:
    void OnStart() override;
    void OnFrame() override;
    void OnContactEnter(const Contact& contact) override;

    float OriginalMaxMoveVel = 0;
    Ref<Animator> TheAnimator;
    Ref<BasicWalkMover> TheMover;
};

}  // namespace vh
