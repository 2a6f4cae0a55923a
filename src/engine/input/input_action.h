#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/input/control_state.h"

namespace vh {

class InputAction;

/// Four buttons that make a vector.
struct DirectionsBinding {
    Control Up = Control::None, Down = Control::None, Left = Control::None, Right = Control::None;
    /// Whether a diagonal has length 1 rather than 1 on both axes.
    bool Normalized = false;
};

/// A stick whose tilt is rescaled so that `DeadZone` reads as 0 and `FullTilt` as 1.
struct StickBinding {
    Stick Which = Stick::Left;
    float DeadZone = 0.125f;
    float FullTilt = 0.925f;
};

/// The controls as actions see them, real and on-screen together, and the actions of the run that are listening.
class ActionBoard {
public:
    static const std::shared_ptr<ActionBoard>& OfThisRun();

    bool IsDown(Control control) const {
        return (Real.Down.Has(control) && !Withheld.Has(control)) || OnScreen.Down.Has(control);
    }
    Vec2 Tilt(Stick stick) const;
    /// Tells the actions that `control` moved. One that is enabled meanwhile does not hear of it.
    void Announce(Control control, bool down);

    ControlState Real, OnScreen;
    /// Real controls whose last press went to the interface.
    ControlSet Withheld;

private:
    friend class InputAction;

    /// Holds null where an action was disabled, until the next announcement.
    std::vector<InputAction*> Listeners;
};

/// Something that the player can do, with the controls that do it. A component can simply hold one:
///
///     InputAction TabKey_input{"keyboard tab", "/Keyboard/Tab"};
///     TabKey_input.Performed.Add(this, &TabInputNavigator::OnTab);
///     TabKey_input.Enable();
class InputAction {
public:
    explicit InputAction(std::string name = {}) : m_Name(std::move(name)) {}
    InputAction(std::string name, std::string_view path) : m_Name(std::move(name)) { Bind(path); }
    ~InputAction() { StopListening(); }
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    /// Raised when the first of its buttons goes down. One that was held before `Enable` does not count.
    Event<> Performed;
    /// Raised when the last of them comes up, and when the action is disabled while pressed.
    Event<> Canceled;

    /// Throws when there is no such control.
    void Bind(std::string_view path);
    void Bind(Control button) { Buttons.Set(button); }
    void Bind(const DirectionsBinding& directions) { Directions.push_back(directions); }
    void Bind(const StickBinding& stick) { Sticks.push_back(stick); }

    void Enable();
    void Disable();
    bool IsEnabled() const { return Board != nullptr; }

    const std::string& Name() const { return m_Name; }
    bool IsPressed() const { return Pressed; }
    /// The strongest of its direction and stick bindings; zero while disabled.
    Vec2 Value() const;
    /// The control behind the latest notice, and its name, such as "leftButton".
    Control Cause() const { return m_Cause; }
    std::string_view CauseName() const { return NameOf(m_Cause); }

private:
    friend class ActionBoard;

    void OnControl(Control control, bool down);
    void StopListening();

    std::string m_Name;
    ControlSet Buttons;
    std::vector<DirectionsBinding> Directions;
    std::vector<StickBinding> Sticks;
    std::shared_ptr<ActionBoard> Board;
    bool Pressed = false;
    Control m_Cause = Control::None;
};

}  // namespace vh
