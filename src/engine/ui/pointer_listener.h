#pragma once

#include "engine/scene/object.h"

namespace vh {

/// What the left mouse button, a finger, or the keys' focus did. Positions are screen pixels.
struct PointerEvent {
    /// The innermost object concerned. For a click, the innermost that holds both the press and the release.
    Ref<Object> Target;
    Vec2 Position{0}, PressPosition{0};
    /// The move since the last drag event, or the wheel's notches.
    Vec2 Delta{0};
    /// Keys and gamepads press the middle of the focused widget.
    bool FromKeys = false;

    /// Keeps it from the parents of the object that has it now.
    void Stop() const { IsStopped = true; }
    mutable bool IsStopped = false;
};

/// Mixed into a component that wants pointer events. An event goes to the object under the pointer and then up through
/// its parents. Buttons and the other controls stop clicks, but never presses.
class PointerListener {
public:
    /// Moving between an object's children neither leaves nor enters it.
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Goes to those who got the press, wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnWheel(const PointerEvent&) {}

protected:
    ~PointerListener() = default;
};

/// Mixed into a component that can be dragged. The nearest one at or above the pressed object gets the whole drag, and
/// there is no click then.
class DragListener {
public:
    virtual bool WantsDrag() const { return true; }
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}

protected:
    ~DragListener() = default;
};

}  // namespace vh
