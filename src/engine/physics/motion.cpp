/*
 * Carries one body through a step: sums up the bulk of its colliders, turns collected pushes into
 * velocity and spin, then moves the transform. `Weigh` has to come before whatever reads inertia
 * or centre of mass, and `Advance` comes last, since it clears what the step found. `Interpolate`
 * shifts only the drawing, by a share of the travel.
 */
#include "engine/physics/motion.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/base/time.h"

namespace vh::physics {
namespace {

constexpr float Step = Time::StepLength;
// Keeps divisions by mass finite when the field is zero or negative.
constexpr float LeastMass = 1e-4f;
constexpr float TopSpeed = 500;
constexpr float TopSpin = 25;
/// Slower than this, in units or radians a second, a body is left exactly where it is.
constexpr float RestSpeed = 1e-3f;
/// A steered body that is slower than this grips the ground, and so stands still on a slope.
constexpr float GripSpeed = 0.25f;
/// The normal of a surface steeper than 60 degrees has less of y than this.
constexpr float WallNormal = 0.5f;
/// A longer move in one step is a jump to another place, which is not drawn as a flight.
constexpr float LongestDrawnTravel = 1.5f;
// A flat or point-like bulk still resists turning, so torque is never divided by zero.
constexpr float LeastExtent = 0.05f;

Vec3 Unless(Axes frozen) { return {!frozen.X, !frozen.Y, !frozen.Z}; }

Vec3 Limited(Vec3 value, float limit) {
    const float length = Length(value);
    if (!std::isfinite(length)) return Vec3(0);
    return length > limit ? value * (limit / length) : value;
}

}  // namespace

float Motion::Mass() const { return std::max(LeastMass, Body.Mass); }
Vec3 Motion::FreeToMove() const { return Body.IsKinematic ? Vec3(0) : Unless(Body.FrozenPosition); }
Vec3 Motion::FreeToTurn() const { return Body.IsKinematic ? Vec3(0) : Unless(Body.FrozenRotation); }

// The formula for a solid box, in half extents: mass 3 and extents 1, 2, 3 give 13, 10, 5.
Vec3 Motion::Inertia() const {
    const Vec3 extents = Bulk ? glm::max(Bulk->Extents, LeastExtent) : Vec3(0.5f);
    const Vec3 square = extents * extents;
    return Vec3(square.y + square.z, square.x + square.z, square.x + square.y) * (Mass() / 3);
}

Vec3 Motion::CenterOfMass() const { return Body.Position() + (Bulk ? Body.Rotation() * Bulk->Center : Vec3(0)); }

bool Motion::Glides(Vec3 normal) const {
    if (CanTurn()) return false;
    return normal.y < WallNormal || (IsSteered && Length(Vec2(Velocity().x, Velocity().z)) > GripSpeed);
}

void Motion::Weigh(const ColliderShape& solid) {
    const glm::mat3 toBody = glm::mat3_cast(Inverse(Body.Rotation()));
    ColliderShape local = solid;
    local.Center = toBody * (solid.Center - Body.Position());
    local.Axes = toBody * solid.Axes;
    local.HalfLine = toBody * solid.HalfLine;
    const Bounds box = local.Box();
    Bulk = Bulk ? Bounds::FromCorners(glm::min(Bulk->Min(), box.Min()), glm::max(Bulk->Max(), box.Max())) : box;
}

void Motion::ApplyForces(Vec3 gravity) {
    Vec3 velocity = Velocity() + VelocityChange + Impulse / Mass();
    if (Body.UseGravity) velocity += gravity * ((1 - Buoyancy) * Step);
    // The clamp makes heavy drag stop the body within a step instead of turning it back.
    Velocity() = Limited(velocity * FreeToMove() * Clamp01(1 - (Body.Drag + WaterDrag) * Step), TopSpeed);

    Vec3 spin = Spin();
    // Inertia is known along the body's axes, so the torque is turned into them, divided there and
    // turned back.
    if (TorqueImpulse != Vec3(0)) spin += Body.Rotation() * (Inverse(Body.Rotation()) * TorqueImpulse / Inertia());
    Spin() = Limited(spin * FreeToTurn() * Clamp01(1 - (Body.AngularDrag + WaterDrag) * Step), TopSpin);

    Impulse = VelocityChange = TorqueImpulse = Vec3(0);
    Buoyancy = WaterDrag = 0;
}

void Motion::Advance() {
    LastTravel = (Velocity() * (Step * ClearShare) + Correction) * FreeToMove();
    // Only the shift drops a tiny travel; `LastTravel` keeps it.
    Vec3 shift = Length(LastTravel) > RestSpeed * Step ? LastTravel : Vec3(0);
    if (const float rate = Length(Spin()); rate > RestSpeed) {
        // The transform turns about its origin, so the shift afterwards brings the centre of mass
        // back to where it was.
        const Vec3 centerBefore = CenterOfMass();
        Body.SetRotation(glm::normalize(glm::angleAxis(rate * Step * ClearShare, Spin() / rate) * Body.Rotation()));
        shift += (centerBefore - CenterOfMass()) * FreeToMove();
    }
    if (shift != Vec3(0)) Body.Move(shift);

    Correction = Vec3(0);
    ClearShare = 1;
    IsSteered = false;
    Bulk.reset();
}

void Motion::Interpolate(float stepFraction) {
    // Only the first frame after a step finds `StepStart`; later frames reuse the travel.
    if (StepStart) {
        DrawnTravel = Body.Position() - *std::exchange(StepStart, std::nullopt);
        if (Length(DrawnTravel) > LongestDrawnTravel) DrawnTravel = Vec3(0);
    }
    const Ref<Object> parent = Body.Parent();
    // At a fraction of 0.25 the body is drawn three quarters of the travel behind its position.
    Body.TheObject()->SetDrawOffset(DrawnTravel * (stepFraction - 1) - (parent ? parent->DrawOffset() : Vec3(0)));
}

void Motion::StopInterpolating() {
    StepStart.reset();
    DrawnTravel = Vec3(0);
    Body.TheObject()->SetDrawOffset(Vec3(0));
}

}  // namespace vh::physics
