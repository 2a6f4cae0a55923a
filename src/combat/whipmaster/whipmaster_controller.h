#pragma once

#include "engine/scene/component.h"

namespace vh {

class Collider;

/// The whip of a player: on every player object, whatever its class.
class WhipmasterController final : public Component {
public:
    static constexpr float WHIP_TIP_RADIUS = 1.1f;

    void Describe(Members& members) override;

    /// Whether the collider lies within reach of the whip's end.
    bool IsTipHitting(const Collider& collider) const;

    /// The point to which the whip's end is drawn; its trigger is named "whip target".
    Ref<Object> WhipTarget;
};

}  // namespace vh
