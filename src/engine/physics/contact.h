#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace vh {

/// A meeting of two colliders, as one side sees it.
struct Contact {
    Ref<Collider> Own, Other;
    Vec3 Point{0};
    /// Points from the other collider at the own one.
    Vec3 Normal{0};
    /// The own velocity minus the other's, before they bounced.
    Vec3 RelativeVelocity{0};
};

}  // namespace vh
