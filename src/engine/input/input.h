#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/input/input_event.h"

namespace vh {

/// A finger on the screen.
struct Touch {
    int Finger = 0;
    Vec2 Position{0, 0};
};

/// The state of the player's devices, fixed for the length of a frame. Game code mostly wants an `InputAction`.
class Input {
public:
    /// Queues an event for the next frame. The window and the tests both come in here.
    static void Inject(InputEvent event);
    /// First thing in a frame: applies the queued events and raises the actions' notices.
    static void Update();

    /// This frame's events in order, so that a press and release within one frame both count. Includes a
    /// `ButtonEvent` for each stick direction and `TouchPress`; a lost focus appears as the releases it causes.
    static std::span<const InputEvent> Events();

    static bool IsDown(Control control);
    static bool WentDown(Control control);
    static bool WentUp(Control control);
    static bool IsShiftDown() { return IsDown(Control::LeftShift) || IsDown(Control::RightShift); }
    static bool IsCtrlDown() { return IsDown(Control::LeftCtrl) || IsDown(Control::RightCtrl); }
    static Vec2 Tilt(Stick stick);
    /// The device on which something was last pressed.
    static Device LastDevice();

    /// A phone has no mouse.
    static bool HasMouse();
    static bool HasTouchscreen();
    static Vec2 MousePosition();
    /// Oldest first.
    static std::span<const Touch> Touches();
    /// The mouse if there is one, else the first finger, or where it was lifted.
    static Vec2 PointerPosition();

    /// An input field switches this on while it edits. `TextEvent`s arrive only in frames that began with it on,
    /// so the key that opens the chat is not typed into it.
    static void SetTyping(bool typing);
    static bool IsTyping();
    /// While the interface's focus is steered, actions see no press of an arrow key, Enter or the gamepad.
    static void SetNavigating(bool navigating);
    static std::string Clipboard();
    static void SetClipboard(std::string_view text);
    /// Until this is called the clipboard is private to the run.
    static void UseClipboard(std::function<std::string()> read, std::function<void(const std::string&)> write);

    /// On-screen controls stand in for a real control from the next frame on. Only actions see them, so they never
    /// steer the interface's focus.
    static void SetOnScreenButton(Control control, bool down);
    static void SetOnScreenStick(Stick stick, Vec2 tilt);
};

}  // namespace vh
