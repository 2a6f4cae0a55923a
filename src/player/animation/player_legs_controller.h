#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace vh {

class Animator;

/// Lets the legs walk under whatever the upper body does, in the states where walking is allowed.
class PlayerLegsController final : public Component {
private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Animator> TheAnimator;
    std::int32_t LegsLayer = -1;
};

}  // namespace vh
