#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace vh {

struct FieldSource;

/// The part of its parent that a rectangle holds on to, as shares of the parent's size. On an axis where the two
/// differ the rectangle stretches. As a field: "center", "top-left", "stretch", "stretch-top" or "x0 y0 x1 y1".
struct UiAnchor {
    Vec2 Min{0.5f}, Max{0.5f};
};

/// Room along the four edges. As a field: one number, "horizontal vertical" or "left bottom right top".
struct UiEdges {
    Vec2 Low{0}, High{0};

    Vec2 Sum() const { return Low + High; }
    Rect Inside(const Rect& outer) const { return {outer.Min + Low, outer.Max - High}; }
};

void ReadField(UiAnchor& value, const FieldSource& source);
void ReadField(UiEdges& value, const FieldSource& source);

/// An object's rectangle in the interface. The object's position is the rectangle's pivot, and either may be set:
/// moving the object changes the anchored position, and the other way round.
class UiRect final : public Component {
public:
    /// From the anchor to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// An axis that stretches follows the parent, whatever size is set.
    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, m_Size.y}); }
    void SetHeight(float height) { SetSize({m_Size.x, height}); }

    /// As a share of the size; where the anchor is, unless it was set. The rectangle moves and the object stays.
    Vec2 Pivot() const { return m_Pivot.value_or((m_Anchor.Min + m_Anchor.Max) * 0.5f); }
    void SetPivot(Vec2 pivot);

    /// Keeps the pivot and the anchored position.
    void SetAnchor(Vec2 point) { SetAnchor(point, point); }
    void SetAnchor(Vec2 min, Vec2 max);
    void StretchOverParent();

    /// Around the pivot, in the object's own units.
    Rect LocalRect() const;
    /// In screen pixels, with every scale applied.
    Rect ScreenRect() const;
    bool ContainsScreenPoint(Vec2 point) const { return LocalRect().Contains(FromScreen(point)); }
    /// From screen pixels to the object's own units; far outside while it is scaled flat.
    Vec2 FromScreen(Vec2 point) const;

    /// Puts the lower left corner at a point of the parent.
    void PlaceCorner(Vec2 corner);
    /// Moves the object to where its anchor now puts it.
    void Place();

    void Describe(Members& members) override;

private:
    void OnCreate() override { Place(); }
    void OnFieldsChanged() override { PlaceTree(); }

    Rect AnchorSpan() const;
    Vec2 AnchorPoint() const;
    void PlaceTree();

    UiAnchor m_Anchor;
    std::optional<Vec2> m_Pivot;
    Vec2 m_At{0};
    Vec2 m_Size{100};
    /// Counts on an axis that stretches.
    UiEdges m_Margin;

    // The last placement, by which a move of the object itself is noticed.
    Vec2 PlacedAt{0}, PlacedAnchor{0};
    Ref<Object> PlacedIn;
};

}  // namespace vh
