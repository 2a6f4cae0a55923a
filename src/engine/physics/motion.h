#pragma once

#include <optional>

#include "engine/physics/collider_shape.h"
#include "engine/physics/rigid_body.h"

namespace vh::physics {

/// What the simulation keeps about a body, and the parts of a step that concern that body alone.
struct Motion {
    explicit Motion(RigidBody& body) : Body(body) {}

    Vec3& Velocity() const { return Body.m_Velocity; }
    Vec3& Spin() const { return Body.m_AngularVelocity; }
    float Mass() const;
    /// 1 on the axes that are not frozen, 0 on the others.
    Vec3 FreeToMove() const;
    Vec3 FreeToTurn() const;
    bool CanTurn() const { return !Body.IsKinematic && Body.FrozenRotation != Axes::All(); }
    bool CanYield() const { return CanTurn() || (!Body.IsKinematic && Body.FrozenPosition != Axes::All()); }
    /// Along its own axes, as that of the box around its solid colliders.
    Vec3 Inertia() const;
    Vec3 CenterOfMass() const;
    /// Whether friction should leave it alone on a surface with this normal.
    bool Glides(Vec3 normal) const;

    void Weigh(const ColliderShape& solid);
    void ApplyForces(Vec3 gravity);
    void Advance();

    void StartInterpolating() { StepStart = Body.Position(); }
    void Interpolate(float stepFraction);
    void StopInterpolating();

    RigidBody& Body;

    // Gathered for the next step.
    Vec3 Impulse{0}, VelocityChange{0}, TorqueImpulse{0};
    bool IsSteered = false;
    float Buoyancy = 0, WaterDrag = 0;

    // Found during a step.
    std::optional<Bounds> Bulk;
    int SolverIndex = -1;
    /// The move that takes it out of what it overlaps.
    Vec3 Correction{0};
    /// How much of this step's way is clear.
    float ClearShare = 1;
    Vec3 LastTravel{0};

    std::optional<Vec3> StepStart;
    Vec3 DrawnTravel{0};
};

}  // namespace vh::physics
