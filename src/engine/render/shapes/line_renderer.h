#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace vh {

/// A band through a list of points: a beam, a rope, a bolt.
class LineRenderer final : public Renderer {
public:
    Bounds WorldBounds() const override;
    void Draw(Batch& batch) const override;
    void Describe(Members& members) override;

    std::vector<Vec3> Points;
    /// Otherwise the points move with the object.
    bool InWorldSpace = false;
    float Width = 0.1f;
    /// Drawn upright, and stretched from the first point to the last; a soft band without one.
    Asset<vh::Sprite> Sprite;

private:
    Vec3 InWorld(Vec3 point) const { return InWorldSpace ? point : ToWorld(point) + TheObject()->DrawOffset(); }
};

}  // namespace vh
