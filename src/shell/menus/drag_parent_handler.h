#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_listener.h"

namespace vh {

/// On a window's title bar: dragging it moves the window, which is kept on the screen when let go.
class DragParentHandler final : public Component, public PointerListener, public DragListener {
public:
    void Describe(Members& members) override;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

    /// From the title bar to the pointer, across, at the press.
    float ClickOffsetX = 0;
};

}  // namespace vh
