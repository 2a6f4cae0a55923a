/*
 * Takes pushes from callers and keeps them for the simulation. Velocities change at once, while
 * impulses and velocity changes add up in `State` until `Motion::ApplyForces` reads and clears
 * them. While enabled, the body is listed in the run's simulation by a plain pointer to `State`,
 * so `OnDisable` has to take it out before the body goes.
 */
#include "engine/physics/rigid_body.h"

#include "engine/base/time.h"
#include "engine/physics/simulation.h"
#include "engine/scene/fields.h"

namespace vh {

using namespace physics;

namespace {

void Accumulate(Vec3& sum, Vec3 amount) {
    if (IsFinite(amount)) sum += amount;
}

}  // namespace

VH_DESCRIBE(RigidBody, Component, Mass, Drag, AngularDrag, UseGravity, IsKinematic, FrozenPosition, FrozenRotation)

void ReadField(Axes& value, const FieldSource& source) {
    const auto has = [&](char axis) { return source.Text.find(axis) != std::string_view::npos; };
    if (source.Text.find_first_not_of("xyz") != std::string_view::npos) source.Reject("some of the letters xyz");
    // Order and repeats don't matter: "zxx" gives X and Z.
    value = {has('x'), has('y'), has('z')};
}

RigidBody::RigidBody() : State(std::make_unique<Motion>(*this)) {}
// Defined here because the header only declares `Motion`, and deleting it needs the full type.
RigidBody::~RigidBody() = default;

void RigidBody::SetVelocity(Vec3 velocity) {
    if (!IsFinite(velocity)) return;
    m_Velocity = velocity;
    // Holds until `Advance`, so that `Glides` can lift friction from a body that is being driven.
    State->IsSteered = true;
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (IsFinite(velocity)) m_AngularVelocity = velocity;
}

void RigidBody::AddForce(Vec3 force) { AddImpulse(force * Time::StepLength); }
void RigidBody::AddAcceleration(Vec3 acceleration) { AddVelocityChange(acceleration * Time::StepLength); }
void RigidBody::AddImpulse(Vec3 impulse) { Accumulate(State->Impulse, impulse); }
void RigidBody::AddVelocityChange(Vec3 change) { Accumulate(State->VelocityChange, change); }
void RigidBody::AddTorqueImpulse(Vec3 impulse) { Accumulate(State->TorqueImpulse, impulse); }

void RigidBody::AddExplosionForce(float force, Vec3 center, float radius) {
    AddExplosionImpulse(force * Time::StepLength, center, radius);
}

void RigidBody::AddExplosionImpulse(float impulse, Vec3 center, float radius) {
    const Ref<Collider> collider = Get<Collider>();
    const ColliderShape shape = collider ? collider->WorldShape() : ColliderShape::Sphere(Position(), 0);
    // Fades by the shape's nearest point: impulse 10, radius 4 and a distance of 1 give 7.5.
    const float share = radius > 0 ? Clamp01(1 - Distance(shape.ClosestPoint(center), center) / radius) : 1;
    const Vec3 away = Normalized(shape.Center - center);
    AddImpulse((away == Vec3(0) ? Axis::Up : away) * impulse * share);
}

void RigidBody::SetPinned(bool pinned) {
    // Unpinning frees every axis, even one that was frozen before the pinning.
    FrozenPosition = pinned ? Axes::All() : Axes::None();
    FrozenRotation = Axes::All();
}

void RigidBody::OnEnable() {
    Simulation::OfThisRun().Bodies.push_back(State.get());
    ReassignColliders();
}

void RigidBody::OnDisable() {
    // A collider that has just moved to another parent still points here.
    Simulation::OfThisRun().Colliders.Refresh();
    std::erase(Simulation::OfThisRun().Bodies, State.get());
    // `Interpolate` visits only listed bodies, so a draw offset left here would stay.
    State->StopInterpolating();
    ReassignColliders();
}

void RigidBody::ReassignColliders() {
    for (const Ref<Collider>& collider : FindAllInChildren<Collider>()) collider->ForgetBody();
}

}  // namespace vh
