#include "engine/physics/gaps.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/physics/bullet.h"

// Round shapes are measured in closed form. An iterative search gives normals that tremble on a ground a hundred times
// the walker's size, and a body that should stand still then creeps.
namespace vh::physics {
namespace {

constexpr float Tiny = 1e-6f;
constexpr float Precision = 1e-4f;
constexpr int BisectionRounds = 16;
constexpr int SweepRounds = 32;

Vec3 ClosestOnLine(const ColliderShape& round, Vec3 point) {
    const float square = glm::dot(round.HalfLine, round.HalfLine);
    if (square < Tiny) return round.Center;
    return round.Center +
           round.HalfLine * std::clamp(glm::dot(point - round.Center, round.HalfLine) / square, -1.f, 1.f);
}

Gap Flipped(const Gap& gap) { return {gap.Point + gap.Normal * gap.Distance, -gap.Normal, gap.Distance}; }

/// The point of the first line that is nearest to the second; for parallel lines, one between their centres.
Vec3 ClosestBetweenLines(const ColliderShape& a, const ColliderShape& b) {
    const float aa = glm::dot(a.HalfLine, a.HalfLine), bb = glm::dot(b.HalfLine, b.HalfLine);
    const float ab = glm::dot(a.HalfLine, b.HalfLine);
    const float determinant = aa * bb - ab * ab;
    Vec3 guess = (a.Center + b.Center) * 0.5f;
    if (determinant > Precision * aa * bb) {
        const Vec3 offset = b.Center - a.Center;
        const float along = (bb * glm::dot(offset, a.HalfLine) - ab * glm::dot(offset, b.HalfLine)) / determinant;
        guess = a.Center + a.HalfLine * std::clamp(along, -1.f, 1.f);
    }
    return ClosestOnLine(a, ClosestOnLine(b, guess));
}

Gap RoundToRound(const ColliderShape& a, const ColliderShape& b) {
    const Vec3 onA = ClosestBetweenLines(a, b), onB = ClosestOnLine(b, onA);
    const float length = Distance(onA, onB);
    // Two bodies spawned on one spot part sideways, so that neither is pressed into the ground.
    const Vec3 normal = length > Precision ? (onA - onB) / length : Axis::Right;
    return {onB + normal * b.Radius, normal, length - a.Radius - b.Radius};
}

/// A round shape as seen from a box at the origin.
class RoundAtBox {
public:
    RoundAtBox(const ColliderShape& round, const ColliderShape& box)
        : Box(box),
          Center((round.Center - box.Center) * box.Axes),
          Half(round.HalfLine * box.Axes),
          Radius(round.Radius) {}

    Gap Narrowest() const { return At(NearestPlace()); }

    /// The gap at a place on the line, from -1 to 1.
    Gap At(float place) const {
        const Vec3 outside = Outside(place);
        const float length = Length(outside);
        if (length <= Tiny) return WayOut();
        return InWorld(Center + Half * place - outside, outside / length, length);
    }

private:
    Vec3 Outside(float place) const {
        const Vec3 point = Center + Half * place;
        return point - glm::clamp(point, -Box.Extents, Box.Extents);
    }

    float NearestPlace() const {
        const auto slope = [this](float place) { return glm::dot(Outside(place), Half); };
        if (slope(-1) >= 0) return -1;
        if (slope(1) <= 0) return 1;
        float low = -1, high = 1;
        for (int i = 0; i < BisectionRounds; ++i) {
            const float middle = (low + high) / 2, value = slope(middle);
            if (value == 0) return middle;
            (value < 0 ? low : high) = middle;
        }
        return low;
    }

    /// For a line that reaches into the box: through the face that frees it soonest.
    Gap WayOut() const {
        const Vec3 depths = Box.Extents + glm::abs(Half) - glm::abs(Center);
        const int axis = depths.y <= std::min(depths.x, depths.z) ? 1 : depths.x <= depths.z ? 0 : 2;
        Vec3 normal(0), point = glm::clamp(Center, -Box.Extents, Box.Extents);
        normal[axis] = Sign(Center[axis]);
        point[axis] = normal[axis] * Box.Extents[axis];
        return InWorld(point, normal, -depths[axis]);
    }

    Gap InWorld(Vec3 point, Vec3 normal, float lineDistance) const {
        return {Box.Center + Box.Axes * point, Box.Axes * normal, lineDistance - Radius};
    }

    const ColliderShape& Box;
    Vec3 Center, Half;
    float Radius;
};

/// For any pair but two boxes.
Gap NarrowestGap(const ColliderShape& a, const ColliderShape& b) {
    if (a.IsBox) return Flipped(RoundAtBox(b, a).Narrowest());
    return b.IsBox ? RoundAtBox(a, b).Narrowest() : RoundToRound(a, b);
}

Gaps RoundToBox(const ColliderShape& round, const ColliderShape& box, float reach) {
    const RoundAtBox pair(round, box);
    const Gap narrowest = pair.Narrowest();
    Gaps gaps;
    if (narrowest.Distance > reach) return gaps;
    gaps.Add(narrowest);
    // A capsule that lies on its side needs support at both ends.
    for (const float end : {-1.f, 1.f}) {
        const Gap gap = pair.At(end);
        if (gap.Distance <= reach && Distance(gap.Point, narrowest.Point) > round.Radius / 2) gaps.Add(gap);
    }
    return gaps;
}

btTransform PoseOf(const ColliderShape& box) {
    const glm::mat3& m = box.Axes;
    return btTransform({m[0].x, m[1].x, m[2].x, m[0].y, m[1].y, m[2].y, m[0].z, m[1].z, m[2].z}, ToBullet(box.Center));
}

/// The detector reports overlaps only, so the second box is grown by `reach` and the results are shrunk again.
Gaps BoxToBox(const ColliderShape& a, const ColliderShape& b, float reach) {
    struct Collector final : btDiscreteCollisionDetectorInterface::Result {
        void setShapeIdentifiersA(int, int) override {}
        void setShapeIdentifiersB(int, int) override {}
        void addContactPoint(const btVector3& normal, const btVector3& point, btScalar distance) override {
            Found.Add({FromBullet(point - normal * Reach), FromBullet(normal), distance + Reach});
            if (distance + Reach < Found.Items[0].Distance) std::swap(Found.Items[0], Found.Items[Found.Count - 1]);
        }
        Gaps Found;
        float Reach = 0;
    } collector;
    collector.Reach = reach;
    const btBoxShape boxA(ToBullet(a.Extents)), boxB(ToBullet(b.Extents + reach));
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = PoseOf(a);
    input.m_transformB = PoseOf(b);
    btBoxBoxDetector(&boxA, &boxB).getClosestPoints(input, collector, nullptr);
    return collector.Found;
}

}  // namespace

Gaps FindGaps(const ColliderShape& first, const ColliderShape& second, float reach) {
    if (first.IsBox && second.IsBox) return BoxToBox(first, second, reach);
    if (second.IsBox) return RoundToBox(first, second, reach);
    Gaps gaps;
    if (first.IsBox) {
        gaps = RoundToBox(second, first, reach);
        for (Gap& gap : gaps.Items) gap = Flipped(gap);
    } else if (const Gap gap = RoundToRound(first, second); gap.Distance <= reach) {
        gaps.Add(gap);
    }
    return gaps;
}

// The distance between convex shapes is convex along a straight path, so Newton's steps never pass the first impact.
std::optional<Impact> Sweep(ColliderShape moving, Vec3 travel, const ColliderShape& target, float depth) {
    if (moving.IsBox && target.IsBox) moving = ColliderShape::Sphere(moving.Center, moving.Thickness());
    const Vec3 start = moving.Center;
    float fraction = 0;
    for (int round = 0; round < SweepRounds; ++round) {
        moving.Center = start + travel * fraction;
        const Gap gap = NarrowestGap(moving, target);
        if (gap.Distance + depth < Precision) return Impact{fraction, gap};
        const float approach = -glm::dot(gap.Normal, travel);
        if (approach <= 0) break;
        fraction += (gap.Distance + depth) / approach;
        if (fraction > 1) break;
    }
    return std::nullopt;
}

}  // namespace vh::physics
