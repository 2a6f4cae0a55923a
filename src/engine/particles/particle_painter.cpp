/*
 * Draws a system's particles as quads, with optional ribbons behind them. Draw builds one Painter
 * per call, which holds the matrix and scale that bring stored particles into world space.
 * PaintTrail and Paint then read each particle without changing it, and share its size and tint.
 */
#include "engine/base/numbers.h"
#include "engine/particles/particle_system.h"
#include "engine/render/shapes/ribbon.h"

namespace vh {

/// Turns one system's particles into triangles.
class ParticleSystem::Painter {
public:
    // Without Local, particles are stored in world space with the scale already in their size, so
    // they get the identity matrix and a factor of 1.
    Painter(const ParticleSystem& system, Batch& batch)
        : System(system),
          Out(batch),
          Matrix(system.Local ? system.TheObject()->DrawMatrix() : Mat4(1)),
          Scale(system.Local ? FlatScale(system) : 1) {}

    void PaintTrail(const Particle& particle) const {
        const float width = System.SizeOf(particle) * Scale * System.TrailWidth;
        const Color tint = TintOf(particle);
        Ribbon ribbon;
        // The live position stands in for Trail[0], which is only as fresh as the last mark, so
        // the ribbon stays joined to the particle.
        ribbon.Add({Placed(particle.Position), width, 1, tint});
        for (size_t i = 1; i < TrailLength; ++i) {
            const float left = 1 - Share(i, TrailLength);
            ribbon.Add({Placed(particle.Trail[i]), width * left, left, tint.WithAlpha(tint.a * left)});
        }
        ribbon.Draw(Out, nullptr);
    }

    void Paint(const Particle& particle) const {
        const vh::Sprite* picture = PictureOf(particle);
        const float halfWidth = System.SizeOf(particle) * Scale / 2;
        // With a size of 0.2, a picture twice as high as wide gets half extents of 0.1 and 0.2.
        const float halfHeight = halfWidth * System.Stretch * (picture ? picture->Size().y / picture->Size().x : 1);
        const Vec2 top = TopOf(particle);
        const Vec3 up = InPlane(top) * halfHeight;
        const Vec3 right = InPlane({top.y, -top.x}) * halfWidth;
        const Vec3 middle = Placed(particle.Position);
        const std::array corners{middle - right - up, middle + right - up, middle + right + up, middle - right + up};
        if (picture) return Out.Quad(*picture, corners, picture->Uv(), TintOf(particle));
        Out.Quad(Batch::SoftDot(), corners, {}, TintOf(particle));
    }

private:
    Vec3 Placed(Vec3 point) const { return Matrix * Vec4(point, 1); }
    Vec3 InPlane(Vec2 v) const { return System.Facing == ParticleFacing::Ground ? Vec3(v.x, 0, v.y) : Vec3(v, 0); }
    Color TintOf(const Particle& particle) const {
        return particle.Tint * System.ColorOverLife.ColorAt(particle.Progress());
    }

    const vh::Sprite* PictureOf(const Particle& particle) const {
        const auto& pictures = System.Sprite;
        if (pictures.empty()) return nullptr;
        // The seed stays fixed, so a particle keeps its picture. With three pictures, 0.6 gives
        // index 1, and the remainder brings a seed of exactly 1 back to 0.
        return pictures[Truncate<size_t>(particle.Seed * static_cast<float>(pictures.size())) % pictures.size()].get();
    }

    // Angle 0 points up and 90 points left. Motion falls back to the angle when the velocity has
    // no direction on screen.
    Vec2 TopOf(const Particle& particle) const {
        if (System.Facing == ParticleFacing::Motion) {
            const Vec2 heading = ScreenDirection(Out, Matrix * Vec4(particle.Velocity, 0));
            if (heading != Vec2(0)) return heading;
        }
        return {-std::sin(Radians(particle.Angle)), std::cos(Radians(particle.Angle))};
    }

    const ParticleSystem& System;
    Batch& Out;
    Mat4 Matrix;
    float Scale;
};

void ParticleSystem::Draw(Batch& batch) const {
    const Painter painter(*this, batch);
    // All trails first, since a change of texture costs a draw call.
    if (Trails) {
        for (const Particle& particle : Particles) painter.PaintTrail(particle);
    }
    for (const Particle& particle : Particles) painter.Paint(particle);
}

}  // namespace vh
