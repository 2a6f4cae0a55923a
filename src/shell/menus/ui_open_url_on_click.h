#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/pointer_listener.h"

namespace vh {

/// A link: a click opens its address in the player's browser.
class UIOpenURLOnClick final : public Component, public PointerListener {
public:
    std::string URL;

    void Describe(Members& members) override;

private:
    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace vh
