/*
 * Places a rectangle against its parent's: the anchor picks a span of the parent, margins narrow
 * it, and the pivot's point in that span plus m_At gives the local position. Changes to size,
 * pivot or anchor go through PlaceTree, because the children's spans depend on them. Place also
 * records the position, parent and anchor point it used. From these AnchoredPosition can tell
 * whether the object has been moved by other means since.
 */
#include "engine/ui/ui_rect.h"

#include <glm/common.hpp>

#include "engine/base/text.h"
#include "engine/scene/fields.h"

namespace vh {
namespace {

constexpr float FarOutside = 1e9f;

std::vector<float> ReadNumbers(const FieldSource& source) {
    std::vector<float> numbers;
    for (const std::string& part : SplitList(source.Text, ' ')) {
        ReadField(numbers.emplace_back(), source.WithText(part));
    }
    return numbers;
}

}  // namespace

void ReadField(UiAnchor& value, const FieldSource& source) {
    if (Contains(source.Text, " ")) {
        const std::vector<float> n = ReadNumbers(source);
        if (n.size() != 2 && n.size() != 4) source.Reject("2 or 4 numbers");
        // Two numbers serve as both ends, so "0 1" is a single point at the top left; four give
        // the lower and then the upper end.
        value = {{n[0], n[1]}, {n[n.size() - 2], n.back()}};
        return;
    }
    value = {};
    for (const std::string& word : Split(source.Text, '-')) {
        if (word == "stretch") {
            // This sets both axes, so it has to come before an edge: "stretch-top" keeps x from 0
            // to 1 and then puts y at 1.
            value = {Vec2(0), Vec2(1)};
        } else if (word == "left" || word == "right") {
            value.Min.x = value.Max.x = word == "right";
        } else if (word == "bottom" || word == "top") {
            value.Min.y = value.Max.y = word == "top";
        } else if (word != "center") {
            source.Reject("an anchor such as top-left or stretch-top");
        }
    }
}

void ReadField(UiEdges& value, const FieldSource& source) {
    const std::vector<float> n = ReadNumbers(source);
    if (n.size() != 1 && n.size() != 2 && n.size() != 4) source.Reject("1, 2 or 4 numbers");
    // The remainders repeat short lists: "4" fills all edges, and "4 8" gives 4 on both sides in x
    // and 8 in y.
    value = {{n[0], n[1 % n.size()]}, {n[2 % n.size()], n.back()}};
}

VH_DESCRIBE(UiRect, Component, m_Anchor, m_Pivot, m_At, m_Size, m_Margin)

Vec2 UiRect::AnchoredPosition() const {
    const Vec2 local = LocalPosition();
    // Nothing has moved it since, so the stored value is returned without rounding errors from a
    // subtraction.
    if (local == PlacedAt && (!PlacedIn || PlacedIn == Parent())) return m_At;
    // Under the same parent the old anchor point is used, as the parent may have changed size
    // since the object was placed.
    return local - (PlacedIn == Parent() ? PlacedAnchor : AnchorPoint());
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    m_At = position;
    // Marking the present position as placed makes Place take the new m_At instead of working one
    // out from where the object is.
    PlacedAt = LocalPosition();
    PlacedIn = Parent();
    Place();
}

Vec2 UiRect::Size() const {
    if (m_Anchor.Min == m_Anchor.Max) return m_Size;
    // Each axis is decided alone: one that stretches takes the span, at least 0, and the other its
    // set size. Margins of 10 on both sides in a parent 300 wide leave 280.
    return glm::mix(glm::max(AnchorSpan().Size(), 0.0f), m_Size, glm::equal(m_Anchor.Min, m_Anchor.Max));
}

void UiRect::SetSize(Vec2 size) {
    if (std::exchange(m_Size, size) != size) PlaceTree();
}

void UiRect::SetPivot(Vec2 pivot) {
    m_Pivot = pivot;
    PlaceTree();
}

void UiRect::SetAnchor(Vec2 min, Vec2 max) {
    // The pivot in force under the old anchor is stored before the anchor changes.
    m_Pivot = Pivot();
    m_Anchor = {min, max};
    PlaceTree();
}

void UiRect::StretchOverParent() {
    m_Margin = {};
    SetAnchor(Vec2(0), Vec2(1));
    SetAnchoredPosition(Vec2(0));
}

Rect UiRect::LocalRect() const {
    const Vec2 size = Size();
    return Rect::FromSize(-Pivot() * size, size);
}

Rect UiRect::ScreenRect() const {
    const Rect local = LocalRect();
    // For a turned object this is the upright box around it, larger than the rectangle itself.
    const Bounds bounds = Bounds::FromCorners(Vec3(local.Min, 0), Vec3(local.Max, 0)).Transformed(WorldMatrix());
    return {bounds.Min(), bounds.Max()};
}

Vec2 UiRect::FromScreen(Vec2 point) const {
    const Mat4& matrix = WorldMatrix();
    const Vec2 x = matrix[0], y = matrix[1], offset = point - Vec2(matrix[3]);
    const float area = x.x * y.y - x.y * y.x;
    // An object scaled to nothing has no way back from the screen, so the point is put where
    // ordinary rectangles do not reach.
    if (area == 0) return Vec2(FarOutside);
    // Inverts the two axes: at a scale of 2, a point 10 to the right of the origin gives 10 * 2 /
    // 4 = 5.
    return Vec2(offset.x * y.y - offset.y * y.x, x.x * offset.y - x.y * offset.x) / area;
}

void UiRect::PlaceCorner(Vec2 corner) { SetAnchoredPosition(corner - LocalRect().Min - AnchorPoint()); }

void UiRect::Place() {
    // This must come first, since it reads the parent and anchor point of the last placing, which
    // the next lines replace.
    m_At = AnchoredPosition();
    PlacedIn = Parent();
    PlacedAnchor = AnchorPoint();
    // What game code set stays to the bit.
    const Vec3 local = LocalPosition();
    const bool isThere = Vec2(local) - PlacedAnchor == m_At;
    PlacedAt = isThere ? Vec2(local) : PlacedAnchor + m_At;
    if (PlacedAt != Vec2(local)) SetLocalPosition(Vec3(PlacedAt, local.z));
}

Rect UiRect::AnchorSpan() const {
    const Ref<UiRect> parent = Parent() ? Parent()->Get<UiRect>() : nullptr;
    const Rect outer = parent ? parent->LocalRect() : Rect{};
    // Margins count only along an axis that stretches; elsewhere the factor is 0.
    const Vec2 stretches = glm::notEqual(m_Anchor.Min, m_Anchor.Max);
    return {outer.Min + outer.Size() * m_Anchor.Min + m_Margin.Low * stretches,
            outer.Min + outer.Size() * m_Anchor.Max - m_Margin.High * stretches};
}

Vec2 UiRect::AnchorPoint() const {
    const Rect span = AnchorSpan();
    return span.Min + span.Size() * Pivot();
}

void UiRect::PlaceTree() {
    Place();
    for (int i = 0; i < ChildCount(); ++i) {
        // A child without a rectangle ends the walk there, along with all below it.
        if (const Ref<UiRect> child = Child(i)->Get<UiRect>()) child->PlaceTree();
    }
}

}  // namespace vh
