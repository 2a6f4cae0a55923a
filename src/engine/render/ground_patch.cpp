/*
 * Builds a patch as two triangle strips around one rounded outline and hands them to the batch.
 * WalkOutline produces the points, and Draw's callback turns each into a pair of vertices per
 * strip, so both strips advance together through one shared count. Texture coordinates and the
 * unevenness of the edge come from world positions, not from the patch's own space.
 */
#include "engine/render/ground_patch.h"

#include "engine/scene/fields.h"

namespace vh {
namespace {

constexpr int CornerSteps = 6;
constexpr int MostEdgeSteps = 64;
constexpr float EdgeStep = 0.45f;
// Each corner gives 7 points and the edge after it at most 63, so four sides give 280; the 1 is
// for the pair that closes the ring.
constexpr std::size_t LongestOutline = 4 * (CornerSteps + MostEdgeSteps) + 1;
constexpr float SmallestTile = 0.01f;

// The weights add up to 1, so the result stays within -1 and 1, and a given world point always
// strays alike.
float Stray(Vec3 point) {
    return 0.6f * std::sin(point.x * 1.3f + point.z * 1.7f) + 0.4f * std::sin(point.x * 3.1f - point.z * 3.7f);
}

/// Walks once round a rounded rectangle, giving each point with the direction that leads out.
template <class Visit>
void WalkOutline(Vec2 half, float radius, Visit visit) {
    // The first quadrant is repeated at the end so that the last edge has a corner to run to.
    const std::array<Vec2, 5> quadrants{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}, {1, 1}}};
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 from = (half - radius) * quadrants[corner], to = (half - radius) * quadrants[corner + 1];
        Vec2 outward;
        for (int step = 0; step <= CornerSteps; ++step) {
            const float angle = Pi / 2 * static_cast<float>(corner * CornerSteps + step) / CornerSteps;
            outward = {std::cos(angle), std::sin(angle)};
            visit(from + outward * radius, outward);
        }
        // An edge shorter than 0.9 gets no points of its own, and one longer than 28.8 gets wider
        // steps instead of more.
        const float steps = std::min<float>(std::floor(Distance(from, to) / EdgeStep), MostEdgeSteps);
        for (float step = 1; step < steps; ++step) visit(Lerp(from, to, step / steps) + outward * radius, outward);
    }
}

}  // namespace

VH_DESCRIBE(GroundPatch, Renderer, Top, Size, TileSize, CornerRadius, Feather, Wobble)

Bounds GroundPatch::WorldBounds() const {
    const Vec2 half = Size * 0.5f + Wobble + Feather;
    return Bounds{Vec3(0), Vec3(half.x, 0, half.y)}.Transformed(WorldMatrix());
}

void GroundPatch::Draw(Batch& batch) const {
    const Color shade = batch.Light.Shade(Up());
    const auto vertexAt = [&](Vec2 local, float alpha) {
        const Vec3 point = ToWorld({local.x, 0, local.y});
        return Vertex{point, Vec2(point.x, point.z) / std::max(TileSize, SmallestTile), shade.WithAlpha(alpha)};
    };
    const Vec2 half = glm::abs(Size) * 0.5f;
    const float thickness = std::min(half.x, half.y);
    // A patch of 6 by 2 has half (3, 1) and thickness 1, so its spine runs from (-2, 0) to (2, 0);
    // a square's shrinks to its centre.
    const Vec2 spine = half - thickness;

    // Two ribbons: from the patch's spine to its edge, and from there out to nothing.
    std::array<Vertex, 2 * LongestOutline> body, fringe;
    std::size_t count = 0;
    WalkOutline(half, std::clamp(CornerRadius, 0.0f, thickness), [&](Vec2 point, Vec2 outward) {
        const Vec2 edge = point + outward * (Wobble * Stray(ToWorld({point.x, 0, point.y})));
        body[count] = vertexAt(glm::clamp(point, -spine, spine), 1);
        // Both ribbons share this vertex, so no gap can open between them.
        body[count + 1] = fringe[count] = vertexAt(edge, 1);
        fringe[count + 1] = vertexAt(edge + outward * Feather, 0);
        count += 2;
    });
    for (auto* ribbon : {&body, &fringe}) {
        // Repeats the first pair to close the ring.
        std::copy_n(ribbon->begin(), 2, ribbon->begin() + count);
        batch.Strip(Top.get(), std::span(*ribbon).first(count + 2));
    }
}

}  // namespace vh
