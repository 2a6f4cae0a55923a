#pragma once

#include "engine/scene/operation_calls.h"
#include "engine/ui/widget.h"

namespace vh {

class Label;

/// Raises its clicks, in code and to the operations that content names in `OnClick`.
class Button final : public Widget {
public:
    Event<> ClickedDispatcher;

    /// The first label inside it.
    Ref<Label> Caption() const;

    void Describe(Members& members) override;

private:
    void OnPointerClick(const PointerEvent& event) override;
    void PreparePainter(UiPainter& painter) override;

    OperationCalls m_OnClick;
};

}  // namespace vh
