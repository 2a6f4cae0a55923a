/*
 * Sizes and places the shown children of a parent in a line or a grid, and fits a rectangle to its
 * content. A layout first forces sizes on its children where it has to, then measures them, then
 * places their corners. That order matters for a stack, because its measuring and placing read the
 * children's current sizes. The touch variant instead acts once, on creation.
 */
#include "engine/ui/layouts.h"

#include "engine/platform/system_info.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui_tree.h"

namespace vh {
namespace {

template <class Call>
void ForEachChildRect(const Node& parent, Call call) {
    ForEachShownChild(parent, [&](Object& child) {
        if (const Ref<UiRect> rect = child.Get<UiRect>()) call(*rect);
    });
}

}  // namespace

VH_DESCRIBE(StackLayout, UiElement, m_Horizontal, m_Spacing, m_Padding, m_Align, m_Fill)
VH_DESCRIBE(GridLayout, UiElement, m_CellSize, m_Spacing, m_Padding, m_Columns)
VH_DESCRIBE(FitToContent, UiElement, m_Width, m_Height)
VH_DESCRIBE(TouchLayout, Component, m_At, m_Size)

Vec2 StackLayout::ContentSize() {
    const int along = m_Horizontal ? 0 : 1, across = 1 - along;
    Vec2 total{0};
    float gap = 0;
    ForEachChildRect(*this, [&](const UiRect& child) {
        // The exchange gives no gap before the first child and `m_Spacing` before the others:
        // three children of 10 with a spacing of 5 take 10 + 15 + 15 = 40.
        total[along] += std::exchange(gap, m_Spacing) + child.Size()[along];
        total[across] = std::max(total[across], child.Size()[across]);
    });
    return total + m_Padding.Sum();
}

void StackLayout::BeforeChildrenLayout() {
    if (!m_Fill) return;
    const Vec2 room = TheRect()->Size() - m_Padding.Sum();
    // Forces only the size across the line; the length along it stays the child's own.
    ForEachChildRect(*this, [&](UiRect& child) { m_Horizontal ? child.SetHeight(room.y) : child.SetWidth(room.x); });
}

void StackLayout::ArrangeChildren() {
    const Rect room = m_Padding.Inside(TheRect()->LocalRect());
    // Shares out the room that is left over: a size of 60 in a room of 100 with a share of 0.5
    // starts 20 in.
    const auto aligned = [&](Vec2 size) { return room.Min + (room.Size() - size) * m_Align.Share; };
    const Vec2 total = ContentSize() - m_Padding.Sum();
    // A row runs from the left edge of the aligned block, a column from its top edge. As y grows
    // upwards, a column subtracts each child's height to get its lower corner.
    float next = m_Horizontal ? aligned(total).x : aligned(total).y + total.y;
    ForEachChildRect(*this, [&](UiRect& child) {
        const Vec2 size = child.Size();
        child.PlaceCorner(m_Horizontal ? Vec2(next, aligned(size).y) : Vec2(aligned(size).x, next - size.y));
        next += m_Horizontal ? size.x + m_Spacing : -size.y - m_Spacing;
    });
}

Vec2 GridLayout::ContentSize() {
    int count = 0;
    ForEachChildRect(*this, [&](const UiRect&) { ++count; });
    const int columns = ColumnCount();
    // Rounds the rows up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    const Vec2 cells(std::min(count, columns), (count + columns - 1) / columns);
    // No spacing follows the last column or row. Without the maximum, an empty grid would come out
    // smaller than its padding by one spacing.
    return glm::max(cells * (m_CellSize + m_Spacing) - m_Spacing, 0.0f) + m_Padding.Sum();
}

void GridLayout::BeforeChildrenLayout() {
    ForEachChildRect(*this, [&](UiRect& child) { child.SetSize(m_CellSize); });
}

void GridLayout::ArrangeChildren() {
    const Rect room = m_Padding.Inside(TheRect()->LocalRect());
    const Vec2 first(room.Min.x, room.Max.y - m_CellSize.y);
    const int columns = ColumnCount();
    int index = 0;
    ForEachChildRect(*this, [&](UiRect& child) {
        // Rows go downwards, hence the minus: with 3 columns, index 4 lands in column 1 of row 1,
        // both counted from 0.
        child.PlaceCorner(first + Vec2(index % columns, -(index / columns)) * (m_CellSize + m_Spacing));
        ++index;
    });
}

int GridLayout::ColumnCount() const {
    if (m_Columns > 0) return m_Columns;
    // Adds one spacing because n columns have only n - 1 gaps: a width of 200 without padding,
    // with cells of 64 and gaps of 4, holds 204 / 68 = 3.
    const float room = TheRect()->Width() - m_Padding.Sum().x + m_Spacing.x;
    // At least one column, as the callers divide by the result.
    return std::max(1, static_cast<int>(room / std::max(1.0f, m_CellSize.x + m_Spacing.x)));
}

void FitToContent::FitOwnSize() {
    Vec2 size{0};
    // Width and height are each the largest that an enabled element here asks for, so they may
    // come from different elements.
    ForEachEnabled<UiElement>(*TheObject(), [&](UiElement& each) { size = glm::max(size, each.ContentSize()); });
    if (m_Width) TheRect()->SetWidth(size.x);
    if (m_Height) TheRect()->SetHeight(size.y);
}

void TouchLayout::OnCreate() {
    if (!SystemInfo::IsMobile()) return;
    const Ref<UiRect> rect = TheObject()->Require<UiRect>();
    rect->SetSize(m_Size);
    rect->SetAnchoredPosition(m_At);
}

}  // namespace vh
