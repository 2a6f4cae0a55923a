/*
 * Picks the widget that keys or a gamepad can move the focus to. `FindNeighbour` gives each widget
 * in the wanted direction a cost and returns the cheapest reachable one, while `FindFirstWidget`
 * needs no starting point. Being reachable rests on a hit test at the widget's centre, which is
 * made in order of cost and ends with the first success.
 */
#include "engine/ui/navigation.h"

#include "engine/ui/canvas.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/ui_tree.h"

namespace vh {
namespace {

// What counts against a neighbour, as so many pixels of distance straight ahead.
constexpr float SidewaysGapCost = 3;
constexpr float OffCentreCost = 0.1f;
// A flat charge, so a widget in the same window wins unless it costs over 2000 more than one
// elsewhere.
constexpr float OtherWindowCost = 2000;
constexpr float OutsideListCost = 500;

/// The ancestor that is a direct child of the canvas, if the widget is not one itself.
Ref<Object> WindowOf(const Widget& widget) {
    Ref<Object> at = widget.Parent();
    while (at && at->Parent() && !at->Parent()->Has<Canvas>()) at = at->Parent();
    return at;
}

Ref<ScrollArea> ListOf(const Widget& widget) {
    return widget.Parent() ? widget.Parent()->FindInParents<ScrollArea>() : nullptr;
}

// Tests the centre alone; a hit on something inside the element counts as well.
bool IsUncovered(const UiElement& element) {
    const Ref<Object> hit = HitCanvases(element.TheRect()->ScreenRect().Center());
    return hit && hit->IsInside(element);
}

/// Empty when `to` does not lie in that direction.
std::optional<float> CostOfMove(const Rect& from, const Rect& to, Vec2 direction) {
    const int along = direction.x != 0 ? 0 : 1, across = 1 - along;
    const Vec2 offset = to.Center() - from.Center();
    // The space between the facing edges on each axis, negative where the two overlap.
    const Vec2 gap = glm::abs(offset) - (from.Size() + to.Size()) * 0.5f;
    const float allowedOverlap = std::min(from.Size()[along], to.Size()[along]) * 0.5f;
    // Tolerates an overlap along the direction of up to half the smaller extent.
    if (glm::dot(offset, direction) <= 0 || gap[along] < -allowedOverlap) return std::nullopt;
    // A gap of 20 ahead and 10 sideways, with centres 40 apart sideways, costs 20 + 30 + 4 = 54.
    return gap[along] + std::max(gap[across], 0.0f) * SidewaysGapCost + std::abs(offset[across]) * OffCentreCost;
}

}  // namespace

bool IsReachable(const Widget& widget) {
    if (!widget.CanTakeFocus()) return false;
    if (IsUncovered(widget)) return true;
    const Ref<ScrollArea> list = ListOf(widget);
    // An item scrolled out of view fails the hit test, so its list is tested in its place.
    return list && !list->Shows(*widget.TheRect()) && IsUncovered(*list);
}

Ref<Widget> FindNeighbour(const Widget& from, Vec2 direction) {
    const Rect start = from.TheRect()->ScreenRect();
    std::vector<std::pair<float, Ref<Widget>>> candidates;
    for (const Ref<Widget>& other : Object::FindAllOfType<Widget>()) {
        // The starting widget drops out here too, as its offset from itself is 0.
        std::optional<float> cost = CostOfMove(start, other->TheRect()->ScreenRect(), direction);
        if (!cost) continue;
        // Hidden items of another list are passed over, but those of the same list stay
        // candidates, so the focus can move on past the visible part. Leaving a list costs extra;
        // entering one from outside any list does not.
        if (const Ref<ScrollArea> list = ListOf(*other); list != ListOf(from)) {
            if (list && !list->Shows(*other->TheRect())) continue;
            if (ListOf(from)) *cost += OutsideListCost;
        }
        candidates.emplace_back(*cost + (WindowOf(*other) == WindowOf(from) ? 0 : OtherWindowCost), other);
    }
    // Being stable, it keeps the order of the search among equal costs.
    std::stable_sort(candidates.begin(), candidates.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (const auto& [cost, widget] : candidates) {
        if (IsReachable(*widget)) return widget;
    }
    return nullptr;
}

Ref<Widget> FindFirstWidget() {
    // Goes through the canvases, and the children of each, from last to first. An empty reference
    // yields -1 and so no children.
    for (auto canvas = Canvas::All().rbegin(); canvas != Canvas::All().rend(); ++canvas) {
        for (int i = *canvas ? (*canvas)->ChildCount() - 1 : -1; i >= 0; --i) {
            for (const Ref<Widget>& widget : (*canvas)->Child(i)->FindAllInChildren<Widget>()) {
                if (IsReachable(*widget)) return widget;
            }
        }
    }
    return nullptr;
}

}  // namespace vh
