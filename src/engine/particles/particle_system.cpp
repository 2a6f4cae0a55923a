/*
 * Runs a particle system's rounds and moves its particles. Play, OnStart and OnDisable start a
 * round through BeginRound; each Advance then simulates, tests the targets and may destroy the
 * object. Simulate moves and removes old particles before it emits, so the dead make room under
 * MaxParticles and newborns first show where they were born. Clock, Owed and LastPosition are
 * reset with each round, while particles can outlive it.
 */
#include "engine/particles/particle_system.h"

#include "engine/base/lists.h"
#include "engine/physics/collider.h"
#include "engine/render/shapes/ribbon.h"
#include "engine/scene/fields.h"

namespace vh {
namespace {

constexpr float PrewarmStep = 0.05f, LongestPrewarm = 30;
/// Radians per second on each axis; they share no period, so the drift looks aimless.
const Vec3 WanderRates{2.3f, 1.3f, 1.7f};
// Seeds of 0.50 and 0.51 put two particles one second apart in their wandering, so they do not
// sway together.
constexpr float WanderPhases = 100;

}  // namespace

VH_DESCRIBE(ParticleSystem, MovingRenderer, PlayOnStart, Loop, Duration, Delay, Prewarm, EmissionEnabled, Burst, Rate,
            RateOverDistance, MaxParticles, DestroyWhenDone, Shape, Radius, ShapeScale, ShapePosition, ShapeAngles,
            Direction, Spread, Local, Lifetime, Speed, Size, Angle, Spin, StartColor, OtherColor, Gravity, Wind, Drag,
            SpeedLimit, Orbit, Wander, SizeOverLife, ColorOverLife, Sprite, Facing, Stretch, Trails, TrailLifetime,
            TrailWidth, SubEmitter, Play, Stop)

void ParticleSystem::Play() {
    const std::vector<Ref<ParticleSystem>> systems = FindAllInChildren<ParticleSystem>();
    for (const Ref<ParticleSystem>& system : systems) {
        // A system that another one here names as its sub-emitter waits for deaths instead of
        // playing its own round.
        const bool isSubEmitter = AnyOf(systems, [&](const auto& other) { return other->SubEmitter == system; });
        if (!isSubEmitter && !system->IsEmitting()) system->BeginRound();
    }
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : FindAllInChildren<ParticleSystem>()) {
        system->Playing = false;
        // Remembered so that a Stop before OnStart prevents the automatic start, and so that
        // DestroyWhenDone also works for a system that has not played.
        system->WasStopped = true;
    }
}

std::vector<Vec3> ParticleSystem::ParticlePositions() const {
    std::vector<Vec3> positions;
    for (const Particle& particle : Particles) positions.push_back(InWorld(particle.Position));
    return positions;
}

Bounds ParticleSystem::WorldBounds() const {
    BoundsBuilder bounds(Local ? Vec3(0) : Position());
    const float reach = std::max(1.0f, Stretch);
    for (const Particle& particle : Particles) bounds.Add(particle.Position, particle.Size * reach);
    return Local ? bounds.Result().Transformed(WorldMatrix()) : bounds.Result();
}

void ParticleSystem::OnStart() {
    if (PlayOnStart && !Playing && !WasStopped) BeginRound();
}

// What is switched on again plays afresh.
void ParticleSystem::OnDisable() {
    MovingRenderer::OnDisable();
    Particles.clear();
    Playing = false;
    if (PlayOnStart) BeginRound();
}

void ParticleSystem::BeginRound() {
    Playing = HasPlayed = BurstIsDue = true;
    Clock = -Delay;
    Owed = 0;
    // An empty LastPosition marks the first step: no distance is counted from before the round,
    // and Advance knows that a prewarm is due.
    LastPosition.reset();
}

void ParticleSystem::Advance(float seconds) {
    if (Prewarm && Playing && !LastPosition) {
        // A longest lifetime of 5 seconds takes 100 steps; the cap of 30 seconds limits this to
        // 600.
        const int steps = Ceil(std::min(Lifetime.Max, LongestPrewarm) / PrewarmStep);
        for (int i = 0; i < steps; ++i) Simulate(PrewarmStep);
    }
    Simulate(seconds);
    HitTargets();
    // A system still waiting for its first Play has no particles either, so being done only counts
    // after a round or a Stop.
    if (!DestroyWhenDone || !(HasPlayed || WasStopped) || !IsDone()) return;
    const auto isBusy = [](const auto& system) { return system->IsEnabledAndActive() && !system->IsDone(); };
    if (!AnyOf(FindAllInChildren<ParticleSystem>(), isBusy)) DestroyObject();
}

bool ParticleSystem::IsDone() const { return Particles.empty() && !IsEmitting(); }

void ParticleSystem::Simulate(float seconds) {
    MoveParticles(seconds);
    RemoveSpent();
    Emit(seconds);
    RecordTrails(seconds);
}

void ParticleSystem::MoveParticles(float seconds) {
    if (Particles.empty()) return;
    const Vec3 push = (Wind + Axis::Down * Gravity) * seconds;
    // The exponential makes the loss independent of the step length: a Drag of 1 keeps about 37%
    // of the speed after a second, in one step or in many.
    const float keptSpeed = std::exp(-Drag * seconds);
    const Quat orbit = AngleAxis(Orbit * seconds, Axis::Up);
    const Vec3 center = Local ? Vec3(0) : Position();
    for (Particle& particle : Particles) {
        particle.Age += seconds;
        particle.Angle += particle.Spin * seconds;
        particle.Velocity = (particle.Velocity + push) * keptSpeed;
        // Steps from zero toward the velocity by at most the limit: (3, 4, 0) with a limit of 2
        // becomes (1.2, 1.6, 0).
        if (SpeedLimit) particle.Velocity = MoveTowards(Vec3(0), particle.Velocity, *SpeedLimit);
        particle.Position += particle.Velocity * seconds;
        if (Wander != 0) {
            particle.Position +=
                glm::sin(WanderRates * (particle.Age + particle.Seed * WanderPhases)) * (Wander * seconds);
        }
        if (Orbit != 0) {
            particle.Position = center + orbit * (particle.Position - center);
            particle.Velocity = orbit * particle.Velocity;
        }
    }
}

void ParticleSystem::RecordTrails(float seconds) {
    SinceTrailMark += seconds;
    // With 0.2 seconds and 8 points a mark is due every 0.025 seconds, and a step makes at most
    // one.
    if (!Trails || SinceTrailMark < TrailLifetime / TrailLength) return;
    SinceTrailMark = 0;
    for (Particle& particle : Particles) {
        std::copy_backward(particle.Trail.begin(), particle.Trail.end() - 1, particle.Trail.end());
        particle.Trail.front() = particle.Position;
    }
}

void ParticleSystem::RemoveSpent() {
    // The system itself is ruled out because EmitBurst would add to Particles while erase_if is
    // walking it.
    const bool hasSubEmitter = SubEmitter && SubEmitter.Pointer() != this && SubEmitter->IsEnabledAndActive();
    std::erase_if(Particles, [&](const Particle& particle) {
        if (particle.Age < particle.Lifetime) return false;
        if (hasSubEmitter) SubEmitter->EmitBurst(InWorld(particle.Position) - SubEmitter->Position());
        return true;
    });
}

void ParticleSystem::HitTargets() {
    if (Targets.empty()) return;
    const float scale = Local ? FlatScale(*this) : 1;
    std::vector<Vec3> hits;
    std::erase_if(Particles, [&](const Particle& particle) {
        const Vec3 place = InWorld(particle.Position);
        const bool hit = AnyOf(Targets, [&](const Ref<Collider>& target) {
            return target && target->IsEnabledAndActive() &&
                   target->OverlapsSphere(place, SizeOf(particle) * scale / 2);
        });
        if (hit) hits.push_back(place);
        return hit;
    });
    // Raised after the erasing, so that a listener may change this system without disturbing the
    // walk.
    if (!hits.empty()) HitDispatcher.Raise(hits);
}

}  // namespace vh
