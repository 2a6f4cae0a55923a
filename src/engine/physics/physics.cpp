/*
 * Answers ray and sphere queries by one path: `Cast` takes candidates from the collider index by a
 * bounding box, sweeps a sphere against them, and hands the hits to a callback that keeps the
 * nearest, a sorted list or all. The step functions drive the current run's simulation;
 * `BeginStep` has to come before `Simulate`, because it notes the positions from which
 * `Interpolate` measures travel.
 */
#include "engine/physics/physics.h"

#include "engine/base/time.h"
#include "engine/physics/simulation.h"

namespace vh::Physics {
namespace {

using namespace physics;

constexpr float LongestCast = 1e6f;

// `visit` gets hits in the index's order, and must not start another query, because the list being
// walked lasts only until the next one.
template <class Visit>
void Cast(const Ray& ray, float distance, float radius, QueryFilter filter, Visit visit) {
    distance = std::clamp(distance, 0.0f, LongestCast);
    const Vec3 travel = Normalized(ray.Direction) * distance;
    if (auto* record = Simulation::OfThisRun().CastRecord) record->emplace_back(ray.Origin, ray.Origin + travel);
    // Multiplying by the radius catches a bad radius too: even with no travel, infinity times 0 is
    // NaN.
    if (!IsFinite(ray.Origin + travel * radius)) return;
    const Bounds swept{ray.Origin + travel * 0.5f, glm::abs(travel) * 0.5f + radius};
    for (const Proxy* proxy : Simulation::OfThisRun().Colliders.Near(swept, filter.Layers)) {
        if (!filter.Layers.Has(proxy->Layer) || (proxy->Source->IsTrigger() && !filter.Triggers)) continue;
        const std::optional<Impact> impact = Sweep(ColliderShape::Sphere(ray.Origin, radius), travel, proxy->Form);
        // Fraction 0 is how `Sweep` reports an overlap at the start.
        if (!impact || (impact->Fraction == 0 && radius == 0)) continue;
        visit(RayHit{proxy->Source, impact->Where.Point, impact->Where.Normal, impact->Fraction * distance});
    }
}

void CastAll(const Ray& ray, float distance, float radius, QueryFilter filter, std::vector<RayHit>& hits) {
    hits.clear();
    const auto isNearer = [](const RayHit& a, const RayHit& b) { return a.Distance < b.Distance; };
    // `upper_bound` puts a hit behind those of equal distance, so ties stay in visiting order.
    Cast(ray, distance, radius, filter,
         [&](const RayHit& hit) { hits.insert(std::upper_bound(hits.begin(), hits.end(), hit, isNearer), hit); });
}

}  // namespace

std::optional<RayHit> Raycast(const Ray& ray, float distance, QueryFilter filter) {
    std::optional<RayHit> nearest;
    Cast(ray, distance, 0, filter, [&](const RayHit& hit) {
        if (!nearest || hit.Distance < nearest->Distance) nearest = hit;
    });
    return nearest;
}

void RaycastAll(const Ray& ray, float distance, QueryFilter filter, std::vector<RayHit>& hits) {
    CastAll(ray, distance, 0, filter, hits);
}

std::vector<RayHit> RaycastAll(const Ray& ray, float distance, QueryFilter filter) {
    std::vector<RayHit> hits;
    RaycastAll(ray, distance, filter, hits);
    return hits;
}

std::optional<RayHit> Linecast(Vec3 from, Vec3 to, QueryFilter filter) {
    // Equal ends give no travel, and so no hit.
    return Raycast({from, to - from}, Distance(from, to), filter);
}

std::vector<RayHit> SweepSphere(Vec3 from, Vec3 to, float radius, QueryFilter filter) {
    std::vector<RayHit> hits;
    CastAll({from, to - from}, Distance(from, to), radius, filter, hits);
    return hits;
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, QueryFilter filter) {
    std::vector<Ref<Collider>> found;
    // With no travel, `Sweep` can only succeed in its first round, so these are overlaps at the
    // start and come unsorted.
    Cast({center}, 0, radius, filter, [&](const RayHit& hit) { found.push_back(hit.Other); });
    return found;
}

Vec3 Gravity() { return Simulation::OfThisRun().Rules().Gravity; }

void BeginStep() {
    for (Motion* body : Simulation::OfThisRun().Bodies) body->StartInterpolating();
}

void Simulate() { Simulation::OfThisRun().Step(); }

void Interpolate() {
    const float fraction = Time::StepFraction();
    for (Motion* body : Simulation::OfThisRun().Bodies) body->Interpolate(fraction);
}

}  // namespace vh::Physics
