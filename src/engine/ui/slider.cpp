/*
 * Turns presses, drags and arrow keys into a number within the range. They all go through Choose,
 * which tells the listeners only about a real change, while SetValue alone raises nothing. The
 * knob and fill catch up in the layout pass, which reads the value as it then stands.
 */
#include "engine/ui/slider.h"

#include "engine/scene/fields.h"

namespace vh {
namespace {

constexpr float KeyStepsInRange = 20;

}  // namespace

VH_DESCRIBE(Slider, Widget, m_Min, m_Max, m_Value, m_WholeNumbers, m_Knob, m_Fill, m_OnChange)

void Slider::SetValue(float value) {
    m_Value = std::max(m_Min, std::min(m_Max, m_WholeNumbers ? std::round(value) : value));
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Widget::OnPointerDown(event);
    if (!event.FromKeys) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsUsable()) return;
    const Rect track = m_Knob->Parent()->Require<UiRect>()->ScreenRect();
    Choose(Lerp(m_Min, m_Max, InverseLerp(track.Min.x, track.Max.x, event.Position.x)));
}

bool Slider::OnNavigate(Vec2 direction) {
    if (direction.x == 0) return false;
    // With a range of 0 to 10 and fractions allowed, a full step to the right adds 10 / 20 = 0.5.
    Choose(m_Value + direction.x * (m_WholeNumbers ? 1 : (m_Max - m_Min) / KeyStepsInRange));
    return true;
}

void Slider::BeforeChildrenLayout() {
    const float share = InverseLerp(m_Min, m_Max, m_Value);
    if (m_Knob) m_Knob->SetAnchor({share, 0.5f});
    if (m_Fill) m_Fill->SetAnchor({0, 0}, {share, 1});
}

void Slider::Choose(float value) {
    const float before = m_Value;
    SetValue(value);
    // Clamping or rounding can give the old value back, as at either end of the range, and then no
    // handler runs.
    if (m_Value == before) return;
    m_OnChange.Invoke();
    ChangedDispatcher.Raise(m_Value);
}

}  // namespace vh
