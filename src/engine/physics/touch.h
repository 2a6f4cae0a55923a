#pragma once

#include "engine/physics/collider_index.h"

namespace vh::physics {

/// Solid colliders count as touching from this distance, which keeps a resting contact from flickering.
inline constexpr float ContactReach = 0.02f;

/// Two colliders that meet in one step. The normals point at `A`, the older one.
struct Touch {
    /// Names the pair from step to step, and orders the callbacks.
    using Key = std::pair<std::uint64_t, bool>;

    static Key KeyOf(const Proxy& a, const Proxy& b) {
        return {std::uint64_t{a.Id} << 32 | b.Id, a.Source->IsTrigger() || b.Source->IsTrigger()};
    }
    bool IsTrigger() const { return Name.second; }
    /// Whether neither has been destroyed or switched off since.
    bool IsIntact() const { return SourceA && SourceB && KeyOf(*A, *B).first == Name.first; }

    Key Name;
    Proxy *A = nullptr, *B = nullptr;
    Ref<Collider> SourceA, SourceB;
    Gaps Places;
    Vec3 RelativeVelocity{0};
    bool IsNew = true;
    /// What held each place apart in the last step, from which the solver starts.
    std::array<float, 4> Impulses{};
};

}  // namespace vh::physics
