#include "shell/menus/drag_parent_handler.h"

#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui_rect.h"

namespace vh {
namespace {

/// Keeps the pointer on the bar rather than at its top edge.
constexpr float GripHeight = 10;

}  // namespace

VH_DESCRIBE(DragParentHandler, Component, ClickOffsetX)

void DragParentHandler::OnPointerDown(const PointerEvent& event) { ClickOffsetX = event.Position.x - Position().x; }

void DragParentHandler::OnDrag(const PointerEvent& event) {
    if (const Ref<Object> window = Parent())
        window->SetPosition(event.Position.x - ClickOffsetX, event.Position.y + GripHeight, 0);
}

void DragParentHandler::OnDragEnd(const PointerEvent&) {
    const Ref<Object> window = Parent();
    if (!window) return;
    // The window hangs from its top centre; everything here is in screen pixels.
    const Rect area = window->Require<UiRect>()->ScreenRect();
    const Vec2 size = area.Max - area.Min;
    Vec3 place = window->Position();
    const Vec3 before = place;
    if (place.y - size.y < 0) {
        place.y = size.y;
    } else if (place.y > Screen::Height()) {
        place.y = static_cast<float>(Screen::Height());
    }
    if (place.x + size.x / 2 > Screen::Width()) {
        place.x = Screen::Width() - size.x / 2;
    } else if (place.x - size.x / 2 < 0) {
        place.x = size.x / 2;
    }
    if (place != before) window->SetPosition(place);
}

}  // namespace vh
