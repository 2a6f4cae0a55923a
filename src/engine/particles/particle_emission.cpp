/*
 * Decides how many particles are born in a step and gives each its starting state. Emit keeps the
 * clock of the round and turns time and distance into owed particles, which EmitOne places one by
 * one. EmitBurst goes straight to EmitOne, so a burst needs no running round. Positions and sizes
 * are stored in object space with Local and in world space otherwise.
 */
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/shapes/ribbon.h"

namespace vh {
namespace {

float AroundZero() { return Random::Range(-0.5f, 0.5f); }

// Tilts the direction about a random axis at right angles to it. The square root favours wider
// angles, which spreads particles evenly over a narrow cone: with 30 degrees, a draw of 0.25 gives
// 15.
Vec3 Scatter(Vec3 direction, float degrees) {
    if (degrees == 0) return direction;
    const Vec3 axis = Normalized(glm::cross(direction, Random::InsideUnitSphere()));
    return axis == Vec3(0) ? direction : AngleAxis(degrees * std::sqrt(Random::Value()), axis) * direction;
}

}  // namespace

void ParticleSystem::Emit(float seconds) {
    const Vec3 here = Position();
    const Vec3 wayBack = Local ? Vec3(0) : LastPosition.value_or(here) - here;
    // Recorded before the early returns, so that distance covered during the delay is not owed
    // later.
    LastPosition = here;
    if (!IsEmitting()) return;
    if (Clock >= Duration) {
        Clock = 0;
        BurstIsDue = true;
    }
    Clock += seconds;
    if (Clock <= 0) return;

    if (std::exchange(BurstIsDue, false)) EmitBurst(Vec3(0));
    // At a rate of 30 and steps of 0.05 seconds, 1.5 is owed: one particle is born and 0.5 waits
    // for the next step. The cap bounds the loop after a long step or a jump.
    Owed = std::min(Owed + Rate * seconds + RateOverDistance * Length(wayBack), static_cast<float>(MaxParticles));
    // Spread along the way, so that a fast object leaves a stream and not clumps.
    for (; Owed >= 1; --Owed) EmitOne(wayBack * Random::Value(), Random::Value());
}

void ParticleSystem::EmitBurst(Vec3 shift) {
    const int count = std::min(Burst, MaxParticles);
    for (int i = 0; i < count; ++i) EmitOne(shift, static_cast<float>(i) / static_cast<float>(count));
}

void ParticleSystem::EmitOne(Vec3 shift, float turn) {
    const float lifetime = Lifetime.Draw();
    // A particle refused here is still paid off in Emit, so no backlog builds up. A lifetime of
    // zero is dropped because Progress divides by it.
    if (!EmissionEnabled || ParticleCount() >= MaxParticles || lifetime <= 0) return;

    const Quat shapeRotation = FromAngles(ShapeAngles);
    const Vec3 point = PointInShape(turn);
    const bool isRound = Shape != EmitterShape::Box && Shape != EmitterShape::Sheet;
    const Vec3 place = ShapePosition + shapeRotation * (point * ShapeScale * (isRound ? Radius : 1));
    const Vec3 heading = Normalized(Direction == Vec3(0) ? shapeRotation * point : Direction);
    const Vec3 velocity = Scatter(heading, Spread) * Speed.Draw();

    // Age is not set below: emplace_back value-initialises the particle, which makes it 0.
    Particle& particle = Particles.emplace_back();
    particle.Position = Local ? place + ToLocal(Position() + shift) : ToWorld(place) + shift;
    particle.Velocity = Local ? velocity : Vec3(WorldMatrix() * Vec4(velocity, 0));
    particle.Lifetime = lifetime;
    particle.Size = Size.Draw() * (Local ? 1 : FlatScale(*this));
    particle.Angle = Angle.Draw();
    particle.Spin = Spin.Draw();
    particle.Seed = Random::Value();
    particle.Tint = OtherColor ? Lerp(StartColor, *OtherColor, Random::Value()) : StartColor;
    particle.Trail.fill(particle.Position);
}

Vec3 ParticleSystem::PointInShape(float turn) const {
    const Vec3 onRing(std::cos(turn * 2 * Pi), 0, std::sin(turn * 2 * Pi));
    switch (Shape) {
        case EmitterShape::Ball: return Random::InsideUnitSphere();
        case EmitterShape::Box: return Vec3{AroundZero(), AroundZero(), AroundZero()};
        case EmitterShape::Sheet: return Vec3{AroundZero(), AroundZero(), 0};
        case EmitterShape::Disc: return onRing * std::sqrt(Random::Value());
        case EmitterShape::Ring: return onRing;
    }
    return Vec3(0);
}

}  // namespace vh
