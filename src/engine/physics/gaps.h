#pragma once

#include <array>
#include <optional>

#include "engine/physics/collider_shape.h"

namespace vh::physics {

/// A place where two shapes face each other.
struct Gap {
    /// On the second shape, with the normal pointing at the first.
    Vec3 Point{0}, Normal{0, 1, 0};
    /// Negative where they overlap.
    float Distance = 0;
};

/// Enough places for one shape to rest on another.
struct Gaps {
    std::array<Gap, 4> Items;
    std::size_t Count = 0;

    void Add(const Gap& gap) {
        if (Count < Items.size()) Items[Count++] = gap;
    }
};

/// The places where the shapes are at most `reach` apart, the narrowest first.
Gaps FindGaps(const ColliderShape& first, const ColliderShape& second, float reach);

struct Impact {
    /// How much of the way was covered, from 0 to 1.
    float Fraction = 0;
    Gap Where;
};

/// Where `moving`, carried along `travel`, first lies `depth` inside `target`; at once when it does from the start.
/// Against another box, a box counts as the largest sphere inside it.
std::optional<Impact> Sweep(ColliderShape moving, Vec3 travel, const ColliderShape& target, float depth = 0);

}  // namespace vh::physics
