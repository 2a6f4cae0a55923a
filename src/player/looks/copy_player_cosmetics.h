#pragma once

#include "engine/scene/component.h"

namespace vh {

class SpriteRenderer;

/// A figure that wears the local player's face and hair, uncoloured.
class CopyPlayerCosmetics final : public Component {
public:
    void Describe(Members& members) override;

    Ref<SpriteRenderer> Hair, Eyes, HeadTop, HeadBottom;

private:
    void OnStart() override;
};

}  // namespace vh
