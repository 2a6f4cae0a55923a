#pragma once

#include <array>

#include "engine/assets/assets.h"
#include "engine/base/math.h"
#include "engine/scene/layers.h"

namespace vh {

/// Gravity, and which layers pass through each other: the content's `<Physics name="physics">`.
struct PhysicsRules {
    static constexpr std::string_view Kind = "Physics";
    static Asset<PhysicsRules> Load(const AssetEntry& entry);

    bool Meet(int layer, int other) const { return Meets[static_cast<std::size_t>(layer)].Has(other); }

    Vec3 Gravity{0, -9.81f, 0};
    std::array<LayerMask, Layers::MaxCount> Meets;
};

}  // namespace vh
