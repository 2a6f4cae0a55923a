/*
 * Moves a hanging cloth as a grid of knots and draws it row by row. Each frame that it is visible,
 * Advance swings the knots, pulls the threads back to length and pushes the knots out of the
 * capsules; Draw only reads the result. Knots are in world space, and a knot's speed is not stored
 * but is the step from its previous position. The top row is pinned to the object.
 */
#include "engine/render/shapes/cloth.h"

#include "engine/physics/collider.h"
#include "engine/render/shapes/ribbon.h"
#include "engine/scene/fields.h"

namespace vh {
namespace {

constexpr float Gravity = 9.81f;
constexpr float KeptSpeedPerFrame = 0.97f;
constexpr int TighteningPasses = 4;
constexpr float GustsPerSecond = 0.3f;
/// Radians by which a gust lags for each unit along the cloth, so that it ripples.
constexpr float GustLag = 1.7f;
constexpr float Clearance = 0.05f;
/// Darkening for each unit that a knot stands behind its left neighbour; folds would not show otherwise.
constexpr float FoldShade = 2.5f, DeepestShade = 0.3f;

}  // namespace

VH_DESCRIBE(Cloth, MovingRenderer, Sprite, Size, Wind, Capsules)

Bounds Cloth::WorldBounds() const {
    BoundsBuilder bounds(Position());
    // The cloth's diagonal in all directions from the object, so the bounds need no look at the
    // knots.
    bounds.Add(Position(), Length(Size) * FlatScale(*this));
    return bounds.Result();
}

void Cloth::Draw(Batch& batch) const {
    const UvRect uv = Sprite ? Sprite->Uv() : UvRect{};
    const auto vertexOf = [&](size_t knot) {
        // The first column has no left neighbour and borrows the fold to its right. A depth of 0.1
        // darkens by 0.25; from 0.12 on it stays at 0.3.
        const size_t left = knot % Columns == 0 ? knot : knot - 1;
        const float fold = std::abs(Knots[left + 1].Position.z - Knots[left].Position.z);
        const float light = 1 - std::min(fold * FoldShade, DeepestShade);
        return Vertex{Knots[knot].Position, uv.Min + (uv.Max - uv.Min) * PlaceOf(knot), {light, light, light, 1}};
    };
    for (size_t row = 0; row + 1 < Rows; ++row) {
        std::array<Vertex, 2 * Columns> strip;
        for (size_t column = 0; column < Columns; ++column) {
            strip[2 * column] = vertexOf(row * Columns + column);
            strip[2 * column + 1] = vertexOf((row + 1) * Columns + column);
        }
        Sprite ? batch.Strip(*Sprite, strip) : batch.Strip(nullptr, strip);
    }
}

void Cloth::OnStart() {
    for (size_t i = 0; i < Knots.size(); ++i) Knots[i] = {RestPosition(i), RestPosition(i)};
}

void Cloth::Advance(float seconds) {
    // Unseen cloth stands still and later goes on from where it stopped.
    if (!IsVisible()) return;
    Swing(seconds);
    // Tightening one thread pulls at its neighbours, so one pass is not enough.
    for (int pass = 0; pass < TighteningPasses; ++pass) KeepTogether();
    // Comes last, so that no thread pulls a knot back into a capsule before it is drawn.
    GiveWay();
}

void Cloth::Swing(float seconds) {
    // Wraps after one whole gust, 3.33 seconds, where the sine repeats, so there is no jump.
    Clock = std::fmod(Clock + seconds, 1 / GustsPerSecond);
    for (size_t i = 0; i < Columns; ++i) Knots[i].Position = RestPosition(i);
    for (size_t i = Columns; i < Knots.size(); ++i) {
        Knot& knot = Knots[i];
        const float gust = std::sin(Clock * GustsPerSecond * 2 * Pi + (knot.Position.y - knot.Position.x) * GustLag);
        const Vec3 drift = (knot.Position - knot.Previous) * KeptSpeedPerFrame;
        // Must stand between reading the drift and moving the knot. The later corrections change
        // only Position, so they turn into speed in the next frame.
        knot.Previous = knot.Position;
        knot.Position += drift + (Wind * gust + Axis::Down * Gravity) * (seconds * seconds);
    }
}

void Cloth::KeepTogether() {
    // Measured between rest positions in the world, so the object's scale is included.
    const float across = Distance(RestPosition(0), RestPosition(1));
    const float down = Distance(RestPosition(0), RestPosition(Columns));
    const auto tighten = [this](size_t from, size_t to, float length) {
        const Vec3 thread = Knots[to].Position - Knots[from].Position;
        const Vec3 excess = thread - Normalized(thread) * length;
        // A knot of the top row does not yield, and the other end takes the whole correction.
        // Elsewhere they share it: a thread of 0.3 that should be 0.2 moves each end by 0.05. One
        // that is too short is pushed apart the same way.
        const float yielded = from < Columns ? 0 : 0.5f;
        Knots[from].Position += excess * yielded;
        Knots[to].Position -= excess * (1 - yielded);
    };
    for (size_t i = Columns; i < Knots.size(); ++i) {
        tighten(i - Columns, i, down);
        if (i % Columns > 0) tighten(i - 1, i, across);
    }
}

void Cloth::GiveWay() {
    for (const Ref<CapsuleCollider>& capsule : Capsules) {
        if (!capsule) continue;
        const ColliderShape shape = capsule->WorldShape();
        const float reach = shape.Radius + Clearance;
        const Vec3 axis = Normalized(shape.HalfLine);
        const float halfLength = Length(shape.HalfLine);
        for (size_t i = Columns; i < Knots.size(); ++i) {
            Vec3& position = Knots[i].Position;
            // The nearest point on the capsule's middle line; the clamp rounds off its ends.
            const float along = std::clamp(glm::dot(position - shape.Center, axis), -halfLength, halfLength);
            const Vec3 core = shape.Center + axis * along;
            if (Distance(position, core) < reach) position = core + Normalized(position - core) * reach;
        }
    }
}

Vec2 Cloth::PlaceOf(size_t knot) { return {Share(knot % Columns, Columns), 1 - Share(knot / Columns, Rows)}; }

// Taking away (0.5, 1) puts the middle of the top edge at the object's origin, with the cloth
// hanging below.
Vec3 Cloth::RestPosition(size_t knot) const { return ToWorld(Vec3((PlaceOf(knot) - Vec2(0.5f, 1)) * Size, 0)); }

}  // namespace vh
