#pragma once

#include "engine/scene/component.h"

namespace vh {

struct FieldSource;

namespace physics {
class ColliderIndex;
struct Motion;
}  // namespace physics

/// A choice among the world's axes. As a field: "xz", "xyz", or "" for none.
struct Axes {
    bool X = false, Y = false, Z = false;

    static constexpr Axes All() { return {true, true, true}; }
    static constexpr Axes None() { return {}; }
    bool operator==(const Axes&) const = default;
};

void ReadField(Axes& value, const FieldSource& source);

/// Lets gravity, forces and contacts move its object. The transform stays free to set at any time.
class RigidBody final : public Component {
public:
    RigidBody();
    ~RigidBody() override;
    void Describe(Members& members) override;

    /// Acts at once. Values that are not finite are ignored, here and below.
    void SetVelocity(Vec3 velocity);
    Vec3 Velocity() const { return m_Velocity; }
    /// Radians a second.
    void SetAngularVelocity(Vec3 velocity);
    Vec3 AngularVelocity() const { return m_AngularVelocity; }

    // All of these act in the next step. A force or an acceleration lasts for that one step.
    void AddForce(Vec3 force);
    void AddAcceleration(Vec3 acceleration);
    void AddImpulse(Vec3 impulse);
    void AddVelocityChange(Vec3 change);
    void AddTorqueImpulse(Vec3 impulse);
    /// A force away from `center` (towards it when negative) that fades to nothing at `radius`; 0 for no fading.
    void AddExplosionForce(float force, Vec3 center, float radius);
    void AddExplosionImpulse(float impulse, Vec3 center, float radius);

    /// Holds it where it is, as on a seat or a mount, or lets it move again. It stays upright either way.
    void SetPinned(bool pinned);

    float Mass = 1;
    /// The share of its speed that it loses in a second.
    float Drag = 0, AngularDrag = 0.05f;
    bool UseGravity = true;
    /// Only its transform moves it. It still blocks bodies and sets off triggers.
    bool IsKinematic = false;
    Axes FrozenPosition, FrozenRotation;

private:
    friend struct physics::Motion;
    friend class physics::ColliderIndex;

    void OnEnable() override;
    void OnDisable() override;
    void ReassignColliders();

    Vec3 m_Velocity{0}, m_AngularVelocity{0};
    std::unique_ptr<physics::Motion> State;
};

}  // namespace vh
