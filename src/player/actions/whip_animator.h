#pragma once

#include "engine/scene/component.h"

namespace vh {

class SplineSprite;

/// Keeps the end of a whip's bent sprite on the tip object, which the whip's animations move.
class WhipAnimator final : public Component {
private:
    void OnStart() override;
    void OnFrame() override;

    Ref<SplineSprite> Weapon;
};

}  // namespace vh
