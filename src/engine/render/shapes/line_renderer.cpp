/*
 * Lays a ribbon of constant width through the points, and bounds it by a ball of half that width
 * around each of them.
 */
#include "engine/render/shapes/line_renderer.h"

#include "engine/render/shapes/ribbon.h"
#include "engine/scene/fields.h"

namespace vh {

VH_DESCRIBE(LineRenderer, Renderer, Points, InWorldSpace, Width, Sprite)

Bounds LineRenderer::WorldBounds() const {
    BoundsBuilder bounds(Points.empty() ? Position() : InWorld(Points.front()));
    for (const Vec3& point : Points) bounds.Add(InWorld(point), Width / 2);
    return bounds.Result();
}

void LineRenderer::Draw(Batch& batch) const {
    // Share divides by the count less one, so a single point must not get that far.
    if (Points.size() < 2) return;
    Ribbon ribbon;
    for (size_t i = 0; i < Points.size(); ++i) ribbon.Add({InWorld(Points[i]), Width, Share(i, Points.size())});
    ribbon.Draw(batch, Sprite.get());
}

}  // namespace vh
