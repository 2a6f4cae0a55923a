#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer_listener.h"

namespace vh {

/// Turns the moves and presses of the mouse, of one finger or of the keys' focus into events for listeners.
class Pointer {
public:
    explicit Pointer(bool fromKeys = false) : FromKeys(fromKeys) {}

    /// `over` is the object there now, if any.
    void MoveTo(Vec2 position, Ref<Object> over);
    void Press();
    void Release();
    /// Ends a press without a click.
    void Cancel();
    void Turn(Vec2 notches);
    void Leave() { Hover(nullptr); }

    Vec2 Position() const { return m_Position; }
    Ref<Object> Over() const { return Hovered.empty() ? nullptr : Hovered.front(); }

private:
    /// An object and its parents, innermost first.
    using Chain = std::vector<Ref<Object>>;

    PointerEvent EventAt(Ref<Object> target) const { return {target, m_Position, PressPosition, Vec2(0), FromKeys}; }
    void Hover(Ref<Object> over);
    void BeginDrag();
    void SendDrag(void (DragListener::*notice)(const PointerEvent&));

    bool FromKeys;
    Vec2 m_Position{0}, PressPosition{0}, DragPosition{0};
    Chain Hovered, FormerlyHovered, Pressed;
    Ref<Component> Dragged;
};

}  // namespace vh
