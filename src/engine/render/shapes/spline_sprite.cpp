/*
 * Samples a chain of cubic Bézier spans at even steps of the parameter, adds up the distances
 * between the samples, and draws a ribbon through them. The height in the picture follows the
 * distance rather than the parameter, so that unevenly spaced samples do not distort it.
 */
#include "engine/render/shapes/spline_sprite.h"

#include "engine/animation/keys.h"
#include "engine/render/shapes/ribbon.h"
#include "engine/scene/fields.h"

namespace vh {
namespace {

constexpr size_t SampleCount = 33;

/// The height in the sprite, from 0 to 1, that is shown at a distance along a curve.
float HeightAt(const Sprite& sprite, float distance, float length) {
    const float height = sprite.Size().y;
    const float bottom = sprite.Border().Bottom / PixelsPerUnit;
    const float top = sprite.Border().Top / PixelsPerUnit;
    // A curve too short for both borders squeezes the whole sprite evenly. Past this line the
    // middle has a length above 0.
    if (length <= bottom + top) return InverseLerp(0, length, distance);
    if (distance < bottom) return distance / height;
    if (distance > length - top) return 1 - (length - distance) / height;
    // With height 4, borders of 1 and length 10, distance 3 is a quarter of the way from 1 to 9,
    // so it shows 1.5 of 4, or 0.375.
    return Lerp(bottom, height - top, InverseLerp(bottom, length - top, distance)) / height;
}

}  // namespace

void ReadField(SplinePoint& value, const FieldSource& source) {
    const std::vector<std::string> words = SplitWords(source.Text);
    Vec3* const vectors[] = {&value.Position, &value.LeftTangent, &value.RightTangent};
    // No words at all also pass, and leave the value as it was.
    if (words.size() % 3 != 0 || words.size() / 3 > std::size(vectors)) source.Reject("three, six or nine numbers");
    for (size_t i = 0; i < words.size(); ++i) (*vectors[i / 3])[static_cast<int>(i % 3)] = ReadNumber(words[i]);
}

VH_DESCRIBE(SplineSprite, Renderer, Sprite, Points, Thickness)

Bounds SplineSprite::WorldBounds() const {
    const float radius = std::abs(WorldWidth()) / 2;
    BoundsBuilder bounds(Position());
    for (const SplinePoint& point : Points) {
        // A Bézier curve stays within the hull of its control points, so these bound it without
        // sampling. The zero handle stands for the point itself.
        for (const Vec3& handle : {Vec3(0), point.LeftTangent, point.RightTangent}) {
            bounds.Add(ToWorld(point.Position + handle), radius);
        }
    }
    return bounds.Result();
}

void SplineSprite::Draw(Batch& batch) const {
    if (!Sprite || Points.size() < 2) return;
    std::array<Vec3, SampleCount> samples;
    std::array<float, SampleCount> distances{};
    for (size_t i = 0; i < SampleCount; ++i) {
        samples[i] = PositionAt(Share(i, SampleCount) * static_cast<float>(Points.size() - 1));
        if (i > 0) distances[i] = distances[i - 1] + Distance(samples[i - 1], samples[i]);
    }
    const float width = WorldWidth();
    const Mat4 matrix = TheObject()->DrawMatrix();
    Ribbon ribbon;
    for (size_t i = 0; i < SampleCount; ++i) {
        ribbon.Add({matrix * Vec4(samples[i], 1), width, HeightAt(*Sprite, distances[i], distances.back())});
    }
    ribbon.Draw(batch, Sprite.get());
}

float SplineSprite::WorldWidth() const {
    const Mat4& matrix = WorldMatrix();
    // Negative when the object's x and y axes are mirrored against each other, which swaps the
    // ribbon's sides and so mirrors the picture too.
    const float mirroring = Sign(matrix[0].x * matrix[1].y - matrix[0].y * matrix[1].x);
    return Sprite ? Sprite->Size().x * Thickness * FlatScale(*this) * mirroring : 0;
}

Vec3 SplineSprite::PositionAt(float place) const {
    // The last point belongs to the span before it: of three points, place 2 gives span 1 with t =
    // 1. With fewer than two points the subtraction would wrap.
    const size_t span = std::min(Truncate<size_t>(place), Points.size() - 2);
    const SplinePoint& from = Points[span];
    const SplinePoint& to = Points[span + 1];
    const float t = place - static_cast<float>(span);
    const float s = 1 - t;
    return from.Position * (s * s * s) + (from.Position + from.RightTangent) * (3 * s * s * t) +
           (to.Position + to.LeftTangent) * (3 * s * t * t) + to.Position * (t * t * t);
}

}  // namespace vh
