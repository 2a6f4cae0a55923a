/*
 * Turns an accepted click into the operations named by content, then into the code event, and
 * draws the button lower while it is pushed in.
 */
#include "engine/ui/button.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_painter.h"

namespace vh {
namespace {

constexpr float PushDepth = 1;

}  // namespace

VH_DESCRIBE(Button, Widget, m_OnClick)

Ref<Label> Button::Caption() const { return FindInChildren<Label>(); }

void Button::OnPointerClick(const PointerEvent& event) {
    if (!TakeClick(event)) return;
    m_OnClick.Invoke();
    ClickedDispatcher.Raise();
}

void Button::PreparePainter(UiPainter& painter) {
    Widget::PreparePainter(painter);
    // Moves what is painted, not the rect.
    if (IsPushedIn()) painter.Shift.y -= PushDepth;
}

}  // namespace vh
