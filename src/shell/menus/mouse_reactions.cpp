/*
 * Tracks whether a control is held and for how many frames, and invokes its events on press and
 * release.
 */
#include "shell/menus/mouse_reactions.h"
#include "engine/scene/fields.h"

namespace vh {

VH_DESCRIBE(MouseReactions, Component, OnMouseDownEvent, OnMouseUpEvent)

void MouseReactions::OnPointerDown(const PointerEvent&) {
    m_IsPressedDown = true;
    OnMouseDownEvent.Invoke();
}

void MouseReactions::OnPointerUp(const PointerEvent&) {
    m_IsPressedDown = false;
    OnMouseUpEvent.Invoke();
}

void MouseReactions::OnFrame() { m_FramesHeldDown = m_IsPressedDown ? m_FramesHeldDown + 1 : 0; }

// Disabling ends the hold without invoking OnMouseUpEvent.
void MouseReactions::OnDisable() {
    m_IsPressedDown = false;
    m_FramesHeldDown = 0;
}

}  // namespace vh
