#pragma once

#include "engine/scene/component.h"

namespace vh {

/// A story character that sits from the start.
class SittingNPC final : public Component {
    void OnStart() override;
};

}  // namespace vh
