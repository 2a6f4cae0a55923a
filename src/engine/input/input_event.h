#pragma once

#include <string>
#include <variant>

#include "engine/base/math.h"
#include "engine/input/control.h"

namespace vh {

// Positions are screen pixels from the lower left corner.

/// A key or a button went down or up.
struct ButtonEvent {
    Control Button = Control::None;
    bool Down = false;
    /// A held key's auto-repeat: for editing text, and ignored by actions.
    bool Repeat = false;
};

struct MouseMoveEvent {
    Vec2 Position{0, 0};
};

/// Notches of the wheel; y is positive away from the player.
struct WheelEvent {
    Vec2 Notches{0, 0};
};

enum class TouchPhase { Began, Moved, Ended };

struct TouchEvent {
    int Finger = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position{0, 0};
};

/// Each axis runs from -1 to 1, with y up.
struct StickEvent {
    Stick Which = Stick::Left;
    Vec2 Tilt{0, 0};
};

/// Typed characters in UTF-8.
struct TextEvent {
    std::string Text;
};

/// The window lost the keyboard: whatever is held counts as released.
struct FocusLostEvent {};

using InputEvent =
    std::variant<ButtonEvent, MouseMoveEvent, WheelEvent, TouchEvent, StickEvent, TextEvent, FocusLostEvent>;

}  // namespace vh
