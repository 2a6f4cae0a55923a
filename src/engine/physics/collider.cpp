/*
 * Turns the colliders' settings and transforms into world-space shapes and keeps their proxies
 * registered with the simulation. A collider enters the index when enabled and leaves it when
 * disabled; in between, moves and field changes only mark it stale, and the index asks for
 * WorldShape again later. Sizes and scales go through abs, so mirrored objects keep positive
 * extents.
 */
#include "engine/physics/collider.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/simulation.h"
#include "engine/physics/water_volume.h"
#include "engine/scene/fields.h"

namespace vh {

using namespace physics;

VH_DESCRIBE(Collider, Component, m_IsTrigger, m_Center, Friction, Bounce)
VH_DESCRIBE(BoxCollider, Collider, m_Size)
VH_DESCRIBE(SphereCollider, Collider, m_Radius)
VH_DESCRIBE(CapsuleCollider, Collider, m_Radius, m_Height, m_Direction)

Collider::Collider() : Entry(std::make_unique<Proxy>(this)) {}
Collider::~Collider() = default;

Ref<RigidBody> Collider::Body() const { return FindInParents<RigidBody>(); }
Ref<WaterVolume> Collider::Water() const { return Entry->Water; }
bool Collider::IsInWater() const { return static_cast<bool>(Entry->Water); }

void Collider::Ignore(Ref<Collider> other, bool ignore) {
    if (!other) return;
    std::erase_if(Ignored, [&](const Ref<Collider>& each) { return !each || each == other; });
    // The index honours an entry on either side, so the other's must go too, or turning the
    // ignoring off could have no effect.
    std::erase(other->Ignored, Ref<Collider>(this));
    if (ignore) Ignored.push_back(other);
}

void Collider::OnEnable() {
    TheObject()->WatchMoves();
    Simulation::OfThisRun().Colliders.Add(*Entry);
}

void Collider::OnDisable() { Simulation::OfThisRun().Colliders.Remove(*Entry); }

void Collider::OnMoved() {
    // The Id comes with registration; before that there is nothing in the index to update.
    if (Entry->Id != 0) Simulation::OfThisRun().Colliders.MarkStale(*Entry);
}

void Collider::ForgetBody() {
    // Cleared first, since the index otherwise keeps a known body while the collider is still
    // inside it.
    Entry->Body = nullptr;
    OnMoved();
}

ColliderShape BoxCollider::WorldShape() const {
    return {.Center = ToWorld(Center()),
            .IsBox = true,
            .Axes = glm::mat3_cast(Rotation()),
            .Extents = glm::abs(m_Size * WorldScale()) * 0.5f};
}

ColliderShape SphereCollider::WorldShape() const {
    const Vec3 scale = glm::abs(WorldScale());
    return ColliderShape::Sphere(ToWorld(Center()), std::abs(m_Radius) * std::max({scale.x, scale.y, scale.z}));
}

ColliderShape CapsuleCollider::WorldShape() const {
    const Vec3 scale = glm::abs(WorldScale());
    const int axis = static_cast<int>(m_Direction);
    const float radius = std::abs(m_Radius) * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    Vec3 halfLine(0);
    // At scale 1, a height of 2 and a radius of 0.5 leave 0.5 on each side of the center. A
    // capsule shorter than its round ends becomes a sphere.
    halfLine[axis] = std::max(std::abs(m_Height) * scale[axis] / 2 - radius, 0.0f);
    return {.Center = ToWorld(Center()), .HalfLine = Rotation() * halfLine, .Radius = radius};
}

}  // namespace vh
