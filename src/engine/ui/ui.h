#pragma once

#include "engine/scene/object.h"

namespace vh {

class Widget;

/// The interface as a whole: what the pointer is over, and which widget has the focus.
class Ui {
public:
    /// Whether the mouse or the first finger is over something that catches it; right at any moment of a frame.
    static bool IsPointerOver();
    static Ref<Object> ObjectAt(Vec2 screenPoint);

    /// A press focuses its widget before the click is raised, so a click's handler finds the clicked one here.
    static Ref<Widget> Focused();
    static void SetFocus(Ref<Widget> widget);
    static void ClearFocus();
    /// Whether the arrow keys and the gamepad steer the focus, and not the game.
    static bool IsNavigating();

    /// Lays out an object and all below it now, for code that needs the sizes before the frame ends.
    static void LayOut(const Node& root);

    // The engine's side.
    static void HandleInput();
    static void LayOutAll();
    static void StartDrawing();
};

}  // namespace vh
