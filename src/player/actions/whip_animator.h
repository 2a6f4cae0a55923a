#pragma once

#include "engine/scene/component.h"

namespace vh {

class SplineSprite;

/// On the tip of a whip: keeps the end of the whip's bent sprite on the tip, which the whip's clips and its wielder's
/// aim move about.
class WhipAnimator final : public Component {
public:
    /// The control point that follows the tip; the one before it stays in the hand.
    static constexpr std::size_t TIP_POINT = 1;

private:
    void OnStart() override;
    /// Once the clips have posed the tip and the wielder has aimed it, so that the sprite is drawn where the tip is.
    void OnLateFrame() override;

    Ref<SplineSprite> Weapon;
};

}  // namespace vh
