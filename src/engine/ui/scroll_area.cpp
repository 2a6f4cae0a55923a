/*
 * Moves `m_Content` by an offset that is 0 at the top and `Range()` at the bottom. Wheel, drags,
 * the bar, navigation and `Reveal` all change it through `ScrollBy`, which clamps it and tells
 * whether it moved. `ArrangeChildren` then turns the offset into the places of content and thumb.
 * While a drag lasts, `OnFrame` measures its speed, and it lets the content coast once
 * `IsDragging` is off.
 */
#include "engine/ui/scroll_area.h"

#include <limits>

#include "engine/scene/fields.h"

namespace vh {
namespace {

constexpr float StepDistance = 56;
constexpr float ShortestThumb = 28;
constexpr float RevealMargin = 8;
constexpr float SpeedKeptPerFrame = 0.92f, SlowestSpeed = 0.2f, SpeedSmoothing = 0.4f;

}  // namespace

VH_DESCRIBE(ScrollArea, Widget, m_Content, m_Thumb, ScrollToTop, ScrollToBottom)

void ScrollArea::ScrollToTop() { m_Offset = Speed = 0; }

void ScrollArea::ScrollToBottom() {
    // Stands for the end without working it out here; `ScrollBy` clamps it to the range.
    m_Offset = std::numeric_limits<float>::max();
    Speed = 0;
}

// The item's centre decides, so one that is partly cut off can still count as shown.
bool ScrollArea::Shows(const UiRect& item) const {
    const Ref<UiMask> mask = Get<UiMask>();
    return (mask ? mask->ScreenArea() : TheRect()->ScreenRect()).Contains(item.ScreenRect().Center());
}

void ScrollArea::Reveal(const UiRect& item) {
    const Rect view = TheRect()->LocalRect(), area = item.ScreenRect();
    const float below = view.Min.y + RevealMargin - TheRect()->FromScreen(area.Min).y;
    const float above = TheRect()->FromScreen(area.Max).y + RevealMargin - view.Max.y;
    // The top edge goes first if both stick out. An item reaching 20 above the view scrolls by
    // -(20 + 8) = -28.
    ScrollBy(above > 0 ? -above : std::max(below, 0.0f));
    ArrangeChildren();
}

bool ScrollArea::CanTakeFocus() const {
    // Takes the focus only to be scrolled by keys, so not when the content fits or holds widgets
    // of its own. A range above 0 also proves that `m_Content` is set.
    return Widget::CanTakeFocus() && Range() > 0 && !m_Content->FindInChildren<Widget>();
}

void ScrollArea::OnFrame() {
    if (IsDragging) {
        // Empties the sum of moves for the next frame and smooths the speed: from rest, moves of
        // 10 a frame give 4, then 6.4.
        Speed = Lerp(Speed, std::exchange(DraggedThisFrame, 0), SpeedSmoothing);
    } else if (Speed != 0) {
        // Coasting ends when it gets too slow or the offset can't move further.
        Speed = std::abs(Speed) > SlowestSpeed && ScrollBy(Speed) ? Speed * SpeedKeptPerFrame : 0;
    }
}

void ScrollArea::OnPointerDown(const PointerEvent& event) {
    Speed = 0;
    HoldsBar = m_Thumb && event.Target->IsInside(*m_Thumb->Parent());
    if (!HoldsBar || event.Target->IsInside(*m_Thumb)) return;
    // A press on the track beside the thumb scrolls by one view height, towards the top if it is
    // above the thumb's centre.
    ScrollBy(Sign(m_Thumb->ScreenRect().Center().y - event.Position.y) * TheRect()->Height());
}

void ScrollArea::OnWheel(const PointerEvent& event) {
    Speed = 0;
    // At either end nothing moves and the event climbs on, so an outer area can scroll instead.
    if (ScrollBy(-event.Delta.y * StepDistance)) event.Stop();
}

void ScrollArea::OnDrag(const PointerEvent& event) {
    const float moved = TheRect()->FromScreen(event.Position).y - TheRect()->FromScreen(event.Position - event.Delta).y;
    if (HoldsBar) {
        const float travel = m_Thumb->Parent()->Require<UiRect>()->Height() - m_Thumb->Height();
        // Maps the thumb's travel to the whole range: with a travel of 100 and a range of 500,
        // pulling it down by 10 scrolls by 50.
        ScrollBy(-moved * Range() / std::max(travel, 1.0f));
        return;
    }
    IsDragging = true;
    DraggedThisFrame += moved;
    ScrollBy(moved);
}

bool ScrollArea::OnNavigate(Vec2 direction) { return ScrollBy(-direction.y * StepDistance); }

void ScrollArea::ArrangeChildren() {
    if (!m_Content) return;
    m_Offset = Offset();
    m_Content->SetAnchoredPosition({m_Content->AnchoredPosition().x, m_Offset});
    if (!m_Thumb) return;

    const Ref<UiRect> track = m_Thumb->Parent()->Require<UiRect>();
    track->SetActive(Range() > 0);
    // Leaves before the division by `Range()` below.
    if (Range() == 0) return;
    // The thumb takes the view's share of the content: a track and a view of 200 with content of
    // 800 give 50.
    m_Thumb->SetHeight(std::max(ShortestThumb, track->Height() * TheRect()->Height() / m_Content->Height()));
    m_Thumb->SetAnchoredPosition({0, (m_Thumb->Height() - track->Height()) * m_Offset / Range()});
}

float ScrollArea::Range() const { return m_Content ? std::max(0.0f, m_Content->Height() - TheRect()->Height()) : 0; }

bool ScrollArea::ScrollBy(float distance) {
    const float before = Offset();
    m_Offset = std::clamp(before + distance, 0.0f, Range());
    return m_Offset != before;
}

}  // namespace vh
