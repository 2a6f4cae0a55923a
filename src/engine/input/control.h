#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vh {

enum class Device : std::uint8_t { Keyboard, Mouse, Touchscreen, Gamepad };
enum class Stick : std::uint8_t { Left, Right };

// clang-format off
/// Everything that can be up or down. Keys are named by their place on a US keyboard, and all gamepads act as one.
enum class Control : std::uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Enter, Escape, Backspace, Tab, Space, Minus, Equals, LeftBracket, RightBracket, Backslash,
    Semicolon, Quote, Backquote, Comma, Period, Slash,
    Insert, Home, PageUp, Delete, End, PageDown, RightArrow, LeftArrow, DownArrow, UpArrow, NumpadEnter,
    LeftCtrl, LeftShift, LeftAlt, RightCtrl, RightShift, RightAlt,
    MouseLeft, MouseRight, MouseMiddle,
    /// Down while any finger is.
    TouchPress,
    PadSouth, PadEast, PadWest, PadNorth, PadSelect, PadStart,
    LeftShoulder, RightShoulder, LeftTrigger, RightTrigger, LeftStickPress, RightStickPress,
    DpadUp, DpadDown, DpadLeft, DpadRight,
    /// Down while the stick is pushed past half way.
    LeftStickUp, LeftStickDown, LeftStickLeft, LeftStickRight,
    RightStickUp, RightStickDown, RightStickLeft, RightStickRight,
    Count
};
// clang-format on

inline constexpr auto AllControls = [] {
    std::array<Control, static_cast<std::size_t>(Control::Count) - 1> all{};
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<Control>(i + 1);
    return all;
}();

Device DeviceOf(Control control);
/// The control's path without its device: "leftButton", "w", "dpad/up".
std::string_view NameOf(Control control);
/// Reads "<Mouse>/rightButton" or "/Keyboard/Tab", whatever the case.
std::optional<Control> FindControl(std::string_view path);
/// Reads "<Gamepad>/leftStick" or "<Gamepad>/rightStick".
std::optional<Stick> FindStick(std::string_view path);

}  // namespace vh
