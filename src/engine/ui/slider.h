#pragma once

#include "engine/scene/operation_calls.h"
#include "engine/ui/widget.h"

namespace vh {

/// Chooses a number by a knob that runs along its parent, from left to right.
class Slider final : public Widget, public DragListener {
public:
    /// Raised by the player's changes only.
    Event<float> ChangedDispatcher;

    float Value() const { return m_Value; }
    /// Kept within the range.
    void SetValue(float value);

    void Describe(Members& members) override;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override { event.Stop(); }
    void OnDrag(const PointerEvent& event) override;
    bool OnNavigate(Vec2 direction) override;
    void BeforeChildrenLayout() override;
    void Choose(float value);

    float m_Min = 0, m_Max = 1, m_Value = 0;
    bool m_WholeNumbers = false;
    Ref<UiRect> m_Knob, m_Fill;
    OperationCalls m_OnChange;
};

}  // namespace vh
