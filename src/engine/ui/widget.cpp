/*
 * Turns pointer and focus state into what a widget shows. The pointer handlers only keep
 * HoverCount and IsHeld up to date; each painting pass works out the shade from them, so handlers
 * need not touch the picture.
 */
#include "engine/ui/widget.h"

#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/navigation.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_painter.h"

namespace vh {
namespace {

constexpr Color RestingShade{0.95f, 0.92f, 0.87f}, HoveredShade = Colors::White, PushedShade{0.86f, 0.78f, 0.68f};
constexpr Color GreyedTint{0.62f, 0.62f, 0.62f, 0.75f};
constexpr float FocusRingGap = 4;
constexpr Color PlainFocusTint{1, 1, 1, 0.3f};

}  // namespace

VH_DESCRIBE(Widget, UiElement, m_Interactable, m_Focusable, m_Face)

void Widget::Focus() { Ui::SetFocus(this); }

bool Widget::HasFocus() const { return Ui::Focused().Pointer() == this; }

Ref<Widget> Widget::Neighbour(Vec2 direction) const { return FindNeighbour(*this, direction); }

// A disabled widget is not asked to prepare a painter, so its shade would stay as it was; hence
// the reset here. An exit that arrives later leaves the count at zero.
void Widget::OnDisable() {
    HoverCount = 0;
    IsHeld = false;
    if (const Ref<UiVisual> face = Face()) face->SetShade(Colors::White);
}

void Widget::PreparePainter(UiPainter& painter) {
    if (!m_Interactable) painter.Tint = painter.Tint * GreyedTint;
    // A focused widget that wants typing stays lit after the pointer has left.
    const bool isLit = m_Interactable && (HoverCount > 0 || (HasFocus() && WantsTyping()));
    if (const Ref<UiVisual> face = Face())
        face->SetShade(IsPushedIn() ? PushedShade : isLit ? HoveredShade : RestingShade);
}

void Widget::PaintOverChildren(UiPainter& painter) {
    if (!HasFocus() || !Ui::IsNavigating()) return;
    const Rect area = TheRect()->LocalRect();
    if (const Asset<Sprite>& ring = FindInParents<Canvas>()->FocusRing()) {
        // With a gap of 4, an area of 100 by 40 gets a ring of 108 by 48.
        painter.Draw(*ring, {area.Min - FocusRingGap, area.Max + FocusRingGap}, Colors::White);
    } else {
        painter.Fill(area, PlainFocusTint);
    }
}

// The event stops even when the widget is greyed, so that a click on it does not act on a parent
// instead.
bool Widget::TakeClick(const PointerEvent& event) const {
    event.Stop();
    if (IsUsable() && m_Focusable) FindInParents<Canvas>()->PlayClick();
    return IsUsable();
}

}  // namespace vh
