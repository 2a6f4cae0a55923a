#pragma once

#include "engine/scene/component.h"

namespace vh {

class WorldText;

/// The user name floating over a player. It reads left to right however the player is turned, and shows only while
/// the option "name tags" is on and the quality is above the lowest.
class PlayerUsernameText final : public Component {
public:
    void Describe(Members& members) override;

    Ref<WorldText> Name_txt;

private:
    void OnStart() override;
    void OnLateFrame() override;
    void ApplyOnOffRule();
};

}  // namespace vh
