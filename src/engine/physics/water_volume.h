#pragma once

#include "engine/physics/collider.h"

namespace vh {

/// Makes its object's trigger a body of water, whose surface is the trigger's top. See also `Collider::Water`.
class WaterVolume final : public Component {
public:
    void Describe(Members& members) override;

    /// The solid colliders of bodies that were in it at the last step.
    std::vector<Ref<Collider>> CollidersInside() const;
    static bool AnyExists() { return *Count > 0; }

    /// The share of gravity that it takes off a body that is wholly under water; above 1, bodies float.
    float Buoyancy = 0.5f;
    float Drag = 1.5f;

private:
    void OnEnable() override { ++*Count; }
    void OnDisable() override { --*Count; }

    static inline RunLocal<int> Count;
};

}  // namespace vh
