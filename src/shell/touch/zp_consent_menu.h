#pragma once

#include "engine/scene/component.h"

namespace vh {

class Button;

/// The web portal's notice about what the game stores; its OK button closes it.
class ZP_ConsentMenu final : public Component {
public:
    void Describe(Members& members) override;

private:
    void OnStart() override;

    Ref<Button> OK_btn;
};

/// Marks the first scene of the web portal's build; the portal's own start-up needs nothing of it.
class ZellaportStartup final : public Component {};

}  // namespace vh
