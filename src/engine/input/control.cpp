/*
 * Translates between controls and the paths that name them in content. The names stand in the
 * order of the `Control` enum and the device is derived from ranges of that same order, so a new
 * control needs its place in both lists. The finders try each candidate through `IsPath`, which
 * compares device and name without regard to case.
 */
#include "engine/input/control.h"

#include <array>

#include "engine/base/text.h"

namespace vh {
namespace {

// clang-format off
constexpr auto Names = std::to_array<std::string_view>({
    "",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0",
    "enter", "escape", "backspace", "tab", "space", "minus", "equals", "leftBracket", "rightBracket", "backslash",
    "semicolon", "quote", "backquote", "comma", "period", "slash",
    "insert", "home", "pageUp", "delete", "end", "pageDown", "rightArrow", "leftArrow", "downArrow", "upArrow",
    "numpadEnter",
    "leftCtrl", "leftShift", "leftAlt", "rightCtrl", "rightShift", "rightAlt",
    "leftButton", "rightButton", "middleButton",
    "press",
    "south", "east", "west", "north", "select", "start",
    "leftShoulder", "rightShoulder", "leftTrigger", "rightTrigger", "leftStickPress", "rightStickPress",
    "dpad/up", "dpad/down", "dpad/left", "dpad/right",
    "leftStick/up", "leftStick/down", "leftStick/left", "leftStick/right",
    "rightStick/up", "rightStick/down", "rightStick/left", "rightStick/right",
});
// clang-format on
static_assert(Names.size() == static_cast<std::size_t>(Control::Count));

// Indexed by `Device`, so the order must match that enum.
constexpr std::string_view DeviceNames[] = {"keyboard", "mouse", "touchscreen", "gamepad"};

// "<Mouse>/rightButton" splits into "Mouse" and "rightButton". "/Keyboard/Tab" loses its leading
// slash first. Only the first remaining slash splits, so "<Gamepad>/dpad/up" keeps "dpad/up"
// whole.
bool IsPath(std::string_view path, Device device, std::string_view name) {
    if (path.starts_with('/')) path.remove_prefix(1);
    const std::size_t slash = path.find('/');
    if (slash == path.npos) return false;
    std::string_view named = path.substr(0, slash);
    // Both tests pass only with two characters or more, so the subtraction cannot wrap.
    if (named.starts_with('<') && named.ends_with('>')) named = named.substr(1, named.size() - 2);
    return EqualsIgnoringCase(named, DeviceNames[static_cast<int>(device)]) &&
           EqualsIgnoringCase(path.substr(slash + 1), name);
}

}  // namespace

// Relies on the enum listing keys, mouse buttons, the touch and the pad in this order. `None`
// comes out as a keyboard control.
Device DeviceOf(Control control) {
    if (control < Control::MouseLeft) return Device::Keyboard;
    if (control < Control::TouchPress) return Device::Mouse;
    return control == Control::TouchPress ? Device::Touchscreen : Device::Gamepad;
}

// `None` has an empty name; `Count` or anything beyond it makes `at` throw.
std::string_view NameOf(Control control) { return Names.at(static_cast<std::size_t>(control)); }

std::optional<Control> FindControl(std::string_view path) {
    // `AllControls` leaves out `None`, so a path with nothing after the device, such as
    // "<Keyboard>/", finds no control.
    for (Control control : AllControls) {
        if (IsPath(path, DeviceOf(control), NameOf(control))) return control;
    }
    return std::nullopt;
}

// Takes the stick as a whole; "<Gamepad>/leftStick/up" is a control and belongs to `FindControl`.
std::optional<Stick> FindStick(std::string_view path) {
    if (IsPath(path, Device::Gamepad, "leftStick")) return Stick::Left;
    if (IsPath(path, Device::Gamepad, "rightStick")) return Stick::Right;
    return std::nullopt;
}

}  // namespace vh
