/*
 * Supplies elements with their rectangle and uses it for hit tests and masks. Hits are tested in
 * the element's own units, while a mask's area is given in screen pixels.
 */
#include "engine/ui/ui_element.h"

#include "engine/scene/fields.h"
#include "engine/ui/ui_painter.h"

namespace vh {

VH_DESCRIBE(UiVisual, UiElement, Tint, CatchesPointer, m_Reach)
VH_DESCRIBE(UiMask, UiElement, m_Inset)
VH_DESCRIBE(UiGroup, UiElement, Alpha, CatchesPointer)

Ref<UiRect> UiElement::TheRect() const {
    // The rectangle is looked up once and then kept, and is added if the object has none.
    if (!OwnRect) OwnRect = Get<UiRect>();
    if (!OwnRect) OwnRect = TheObject()->Add<UiRect>();
    return OwnRect;
}

bool UiVisual::IsHitBy(Vec2 screenPoint) const {
    if (!CatchesPointer) return false;
    const Rect area = TheRect()->LocalRect();
    return Rect{area.Min - m_Reach, area.Max + m_Reach}.Contains(TheRect()->FromScreen(screenPoint));
}

Rect UiMask::ScreenArea() const {
    const Vec2 scale = WorldScale();
    return UiEdges{m_Inset.Low * scale, m_Inset.High * scale}.Inside(TheRect()->ScreenRect());
}

// The factor carries on to what lies below, so a group at 0.5 inside another at 0.5 draws at 0.25.
void UiGroup::PreparePainter(UiPainter& painter) { painter.Tint.a *= Clamp01(Alpha); }

}  // namespace vh
