#pragma once

#include "engine/scene/operation_calls.h"
#include "engine/ui/widget.h"

namespace vh {

/// A box that a click ticks or clears.
class Toggle final : public Widget {
public:
    /// Raised by the player's changes only.
    Event<bool> ChangedDispatcher;

    bool IsOn() const { return m_On; }
    void SetOn(bool on) { m_On = on; }

    void Describe(Members& members) override;

private:
    void OnPointerClick(const PointerEvent& event) override;
    void BeforeChildrenLayout() override;

    bool m_On = false;
    Ref<Object> m_Mark;
    OperationCalls m_OnChange;
};

}  // namespace vh
