#pragma once

#include "engine/input/control.h"
#include "engine/ui/pointer_listener.h"
#include "engine/ui/ui_element.h"

namespace vh {

/// Holds a key or a gamepad's button down, as far as actions are concerned, while it is pressed.
class OnScreenButton final : public UiElement, public PointerListener {
public:
    void Describe(Members& members) override;

private:
    void OnCreate() override;
    void OnDisable() override { Hold(false); }
    void OnPointerDown(const PointerEvent&) override { Hold(true); }
    void OnPointerUp(const PointerEvent&) override { Hold(false); }
    void Hold(bool down);

    /// Such as "<Gamepad>/south".
    std::string m_Path;
    Control Target = Control::None;
    bool IsHeld = false;
};

/// A knob that a finger pulls from the middle of its parent, and that acts as a gamepad's stick. Switched off, it
/// hides.
class OnScreenStick final : public UiElement, public PointerListener, public DragListener {
public:
    void Describe(Members& members) override;

private:
    void OnCreate() override;
    void OnEnable() override { ShowKnob(true); }
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnPointerUp(const PointerEvent&) override { SetTilt(Vec2(0)); }
    void OnDrag(const PointerEvent& event) override;
    void SetTilt(Vec2 tilt);
    void ShowKnob(bool shown);

    std::string m_Path = "<Gamepad>/leftStick";
    /// How far the knob moves at full tilt.
    float m_Range = 50;
    Stick Target = Stick::Left;
    Vec2 Tilt{0};
};

}  // namespace vh
