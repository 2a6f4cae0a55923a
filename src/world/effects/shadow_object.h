#pragma once

#include "engine/scene/component.h"

namespace vh {

class SpriteRenderer;

/// Chooses which of a sprite object's drawings cast and receive shadows.
class ShadowObject final : public Component {
public:
    void Describe(Members& members) override;
    void UpdateShadowProperties();

    bool CastShadows = true, ReceiveShadows = true;
    std::vector<Ref<SpriteRenderer>> ExcludedCasters;

private:
    void OnStart() override { UpdateShadowProperties(); }
};

}  // namespace vh
