#pragma once

#include "engine/input/input_action.h"
#include "engine/scene/component.h"

namespace vh {

/// On a form of several fields: Tab moves the focus to the control below the focused one, and starts editing a field.
class TabInputNavigator final : public Component {
private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTab();

    InputAction TabKey_input{"keyboard tab", "/Keyboard/Tab"};
};

}  // namespace vh
