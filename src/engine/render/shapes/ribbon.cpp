/*
 * Widens a middle line into a strip of vertex pairs that faces the viewer. Points gather in one
 * shared buffer, which the constructor empties; Draw builds the pairs in a second one and hands
 * them to the batch.
 */
#include "engine/render/shapes/ribbon.h"

#include "engine/base/run_local.h"
#include "engine/scene/node.h"

namespace vh {
namespace {

/// The row through the middle of the soft dot.
const UvRect SoftEdges{{0, 0.5f}, {1, 0.5f}};

RunLocal<std::vector<RibbonPoint>> SharedPoints;
RunLocal<std::vector<Vertex>> SharedVertices;

}  // namespace

Ribbon::Ribbon() : Points(*SharedPoints) { Points.clear(); }

void Ribbon::Draw(Batch& batch, const Sprite* picture) const {
    const UvRect& uv = picture ? picture->Uv() : SoftEdges;
    std::vector<Vertex>& vertices = *SharedVertices;
    vertices.clear();
    Vec2 heading(0, 1);
    for (size_t i = 0; i < Points.size(); ++i) {
        const RibbonPoint& point = Points[i];
        const Vec3 before = Points[i > 0 ? i - 1 : i].Position;
        const Vec3 after = Points[std::min(i + 1, Points.size() - 1)].Position;
        // Where the neighbours coincide on the screen the last heading holds, so the band keeps
        // its width there; before the first heading it points up.
        if (const Vec2 direction = ScreenDirection(batch, after - before); direction != Vec2(0)) heading = direction;
        const Vec3 toRight = Vec3(heading.y, -heading.x, 0) * (point.Width / 2);
        const float v = Lerp(uv.Min.y, uv.Max.y, point.Along);
        vertices.push_back({point.Position - toRight, {uv.Min.x, v}, point.Tint});
        vertices.push_back({point.Position + toRight, {uv.Max.x, v}, point.Tint});
    }
    picture ? batch.Strip(*picture, vertices) : batch.Strip(Batch::SoftDot(), vertices);
}

Vec2 ScreenDirection(const Batch& batch, Vec3 motion) {
    const Vec3 sight = batch.TowardViewer;
    // Slides the motion along the line of sight until its z is 0: with sight (0, 1, -1), the
    // motion (0, 0, 1) shows as (0, 1).
    return Normalized(Vec2(sight.z == 0 ? motion : motion - sight * (motion.z / sight.z)));
}

float FlatScale(const Node& node) {
    const Vec3 scale = node.WorldScale();
    return (std::abs(scale.x) + std::abs(scale.y)) / 2;
}

}  // namespace vh
