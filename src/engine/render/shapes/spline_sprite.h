#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace vh {

struct FieldSource;

/// A control point in its object's space. The tangents are the curve's handles toward the previous and the next point.
/// As a field: the position, then optionally the left and the right tangent, as three, six or nine numbers.
struct SplinePoint {
    Vec3 Position{0}, LeftTangent{0}, RightTangent{0};
};

void ReadField(SplinePoint& value, const FieldSource& source);

/// An upright sprite bent along a curve, bottom first: a whip or a stem. Its bottom and top borders keep their length.
class SplineSprite final : public Renderer {
public:
    Bounds WorldBounds() const override;
    void Draw(Batch& batch) const override;
    void Describe(Members& members) override;

    Asset<vh::Sprite> Sprite;
    std::vector<SplinePoint> Points;
    /// A factor on the sprite's own width.
    float Thickness = 1;

private:
    float WorldWidth() const;
    /// `place` counts the control points: 1.5 lies between the second and the third.
    Vec3 PositionAt(float place) const;
};

}  // namespace vh
