#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/pointer_listener.h"

namespace vh {

/// Shows its words in the main interface's tooltip while the pointer is over its control.
class ShowToolTip final : public Component, public PointerListener {
public:
    std::string Words;

    void Describe(Members& members) override;

private:
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnDisable() override;
    void Remove();

    bool ToolTipPresent = false;
};

}  // namespace vh
