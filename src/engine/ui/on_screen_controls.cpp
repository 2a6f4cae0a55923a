/*
 * Passes presses and pulls on interface elements on to `Input` as a button or a stick. Each
 * component looks up its control by path on creation and reports only changes. Disabling one lets
 * go of its control, so nothing stays held.
 */
#include "engine/ui/on_screen_controls.h"

#include "engine/input/input.h"
#include "engine/scene/fields.h"

namespace vh {
namespace {

template <class T>
T Known(std::optional<T> found, std::string_view path) {
    if (!found) throw GameError("There is no control \"{}\".", path);
    return *found;
}

}  // namespace

VH_DESCRIBE(OnScreenButton, UiElement, m_Path)
VH_DESCRIBE(OnScreenStick, UiElement, m_Path, m_Range)

void OnScreenButton::OnCreate() { Target = Known(FindControl(m_Path), m_Path); }

void OnScreenButton::Hold(bool down) {
    if (std::exchange(IsHeld, down) != down) Input::SetOnScreenButton(Target, down);
}

void OnScreenStick::OnCreate() { Target = Known(FindStick(m_Path), m_Path); }

void OnScreenStick::OnDisable() {
    SetTilt(Vec2(0));
    ShowKnob(false);
}

void OnScreenStick::OnDrag(const PointerEvent& event) {
    const UiRect& rim = *Parent()->Require<UiRect>();
    // Measured in the parent, because the knob itself moves with the tilt.
    const Vec2 pull = rim.FromScreen(event.Position) - rim.LocalRect().Center();
    // The tilt grows with the pull and stops at length 1: with a range of 50, a pull of 25 gives
    // 0.5 and one of 100 gives 1.
    SetTilt(pull / std::max(m_Range, Length(pull)));
}

void OnScreenStick::SetTilt(Vec2 tilt) {
    if (std::exchange(Tilt, tilt) == tilt) return;
    TheRect()->SetAnchoredPosition(tilt * m_Range);
    Input::SetOnScreenStick(Target, tilt);
}

void OnScreenStick::ShowKnob(bool shown) {
    if (const Ref<UiVisual> knob = Get<UiVisual>()) knob->SetEnabled(shown);
}

}  // namespace vh
