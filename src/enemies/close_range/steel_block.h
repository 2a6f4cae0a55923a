#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace vh {

class BasicWalkMover;
class Sound;

/// A block of living steel that charges while its attack is held and rings off whoever it hits, bouncing back twice as
/// fast as it came.
class SteelBlock final : public Component {
public:
    void Describe(Members& members) override;

    Asset<Sound> AttackTink_sound;

private:
    void OnStart() override;
    void OnContactEnter(const Contact& contact) override;

    Ref<BasicWalkMover> TheMover;
    float WalkMaxMoveVel = 0;
};

}  // namespace vh
