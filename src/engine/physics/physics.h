#pragma once

#include <optional>

#include "engine/physics/contact.h"
#include "engine/scene/layers.h"

namespace vh {

/// What a query sees: by default every solid collider, and no trigger.
struct QueryFilter {
    QueryFilter(LayerMask layers = {}) : Layers(layers) {}
    static QueryFilter WithTriggers(LayerMask layers = {}) {
        QueryFilter filter(layers);
        filter.Triggers = true;
        return filter;
    }

    LayerMask Layers;
    bool Triggers = false;
};

/// Where a ray or a swept sphere met a collider.
struct RayHit {
    Ref<Collider> Other;
    Vec3 Point{0}, Normal{0};
    float Distance = 0;
};

/// Questions about the colliders that are switched on, as they stand now. A ray's direction may have any length, and
/// it does not see a collider that it starts in. Lists of hits have the nearest first.
namespace Physics {

std::optional<RayHit> Raycast(const Ray& ray, float distance, QueryFilter filter = {});
std::vector<RayHit> RaycastAll(const Ray& ray, float distance, QueryFilter filter = {});
std::optional<RayHit> Linecast(Vec3 from, Vec3 to, QueryFilter filter = {});
/// What the sphere touches from the start counts too, at distance 0.
std::vector<RayHit> SweepSphere(Vec3 from, Vec3 to, float radius, QueryFilter filter = {});
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, QueryFilter filter = {});

/// Refills `hits`, for a caller that casts in every frame and should not allocate.
void RaycastAll(const Ray& ray, float distance, QueryFilter filter, std::vector<RayHit>& hits);

Vec3 Gravity();

// The engine's side.
void BeginStep();
void Simulate();
/// Sets where each body is drawn in this frame.
void Interpolate();

}  // namespace Physics

}  // namespace vh
