#pragma once

#include "engine/particles/particle_settings.h"
#include "engine/render/shapes/moving_renderer.h"
#include "engine/render/sprite.h"

namespace vh {

class Collider;

/// Emits, moves and draws particles. Every field may be changed at any time; the object's scale scales the whole
/// effect. See docs/animation.md.
class ParticleSystem final : public MovingRenderer {
public:
    ParticleSystem() { Lit = false; }

    Bounds WorldBounds() const override;
    void Draw(Batch& batch) const override;
    DrawStage Stage() const override {
        return Facing == ParticleFacing::Ground ? DrawStage::Ground : DrawStage::Upright;
    }
    void Describe(Members& members) override;

    /// Begins a round, in this system and those below it, unless one is under way.
    void Play();
    /// Ends the emission of this system and those below it; their particles live on.
    void Stop();
    /// Whether a round is under way.
    bool IsEmitting() const { return Playing && (Loop || Clock < Duration); }
    int ParticleCount() const { return static_cast<int>(Particles.size()); }
    /// In world space.
    std::vector<Vec3> ParticlePositions() const;

    // When and how many. A round begins with the burst and then emits at the rate.
    bool PlayOnStart = true, Loop = false;
    float Duration = 1, Delay = 0;
    /// Starts as if it had been running for a lifetime.
    bool Prewarm = false;
    bool EmissionEnabled = true;
    int Burst = 0;
    /// Particles per second, and per unit that the object moves.
    float Rate = 0, RateOverDistance = 0;
    int MaxParticles = 500;
    /// Destroys the object once it and the systems below it have played out.
    bool DestroyWhenDone = false;

    // Where.
    EmitterShape Shape = EmitterShape::Ball;
    /// Of a ball, disc or ring. A box or sheet is `ShapeScale` in size.
    float Radius = 0.05f;
    Vec3 ShapeScale{1}, ShapePosition{0}, ShapeAngles{0};
    /// In the object's space; zero sends each particle away from the middle of the shape.
    Vec3 Direction{0};
    /// The most degrees by which a particle strays from that direction.
    float Spread = 0;
    /// Whether particles move with the object.
    bool Local = false;

    // At birth. Size is the width in units; Angle and Spin are in degrees.
    FloatRange Lifetime = 1, Speed = 1, Size = 0.2f, Angle = 0, Spin = 0;
    Color StartColor = Colors::White;
    /// Each particle gets a colour between the two.
    std::optional<Color> OtherColor;

    // Over its life.
    /// Downward, in units per second squared.
    float Gravity = 0;
    Vec3 Wind{0};
    /// The share of its speed that a particle loses in a second.
    float Drag = 0;
    std::optional<float> SpeedLimit;
    /// Degrees per second round the object's upright axis.
    float Orbit = 0;
    /// The speed of a drift to and fro, as of leaves and snow.
    float Wander = 0;
    /// Factors, over an age from 0 to 1. By default a particle fades out toward its end.
    Curve SizeOverLife, ColorOverLife = Curve::Parse("0.6:1 1:1 1 1 0");

    // How it looks.
    /// Each particle shows one of these, or a soft dot when there is none.
    std::vector<Asset<vh::Sprite>> Sprite;
    ParticleFacing Facing = ParticleFacing::Viewer;
    /// A factor on the height.
    float Stretch = 1;
    bool Trails = false;
    float TrailLifetime = 0.2f;
    /// A factor on the particle's size.
    float TrailWidth = 0.6f;

    /// Emits its burst wherever a particle of this system dies, and is left alone by `Play`.
    Ref<ParticleSystem> SubEmitter;

    /// A particle that touches one of these is used up.
    std::vector<Ref<Collider>> Targets;
    /// With the world positions of the particles used up in this frame.
    Event<std::vector<Vec3>> HitDispatcher;

private:
    static constexpr size_t TrailLength = 8;

    class Painter;

    struct Particle {
        float Progress() const { return Age / Lifetime; }

        Vec3 Position, Velocity;
        float Age, Lifetime, Size, Angle, Spin;
        /// From 0 to 1; picks its picture and the phase of its wandering.
        float Seed;
        Color Tint;
        /// Where it has been, newest first.
        std::array<Vec3, TrailLength> Trail;
    };

    void OnStart() override;
    void OnDisable() override;
    void Advance(float seconds) override;
    void Simulate(float seconds);
    void BeginRound();
    bool IsDone() const;

    void Emit(float seconds);
    void EmitBurst(Vec3 shift);
    /// `shift` moves the shape, in world space; `turn` is the place on a ring, from 0 to 1.
    void EmitOne(Vec3 shift, float turn);
    Vec3 PointInShape(float turn) const;

    void MoveParticles(float seconds);
    void RecordTrails(float seconds);
    void RemoveSpent();
    void HitTargets();

    Vec3 InWorld(Vec3 point) const { return Local ? ToWorld(point) : point; }
    float SizeOf(const Particle& particle) const { return particle.Size * SizeOverLife.NumberAt(particle.Progress()); }

    std::vector<Particle> Particles;
    bool Playing = false, HasPlayed = false, WasStopped = false, BurstIsDue = false;
    /// Seconds into the round; negative during the delay.
    float Clock = 0;
    /// The part of a particle that the rates have earned so far.
    float Owed = 0;
    float SinceTrailMark = 0;
    /// Where the object was in the last frame of this round.
    std::optional<Vec3> LastPosition;
};

}  // namespace vh
