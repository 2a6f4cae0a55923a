#pragma once

#include "core/asset_loader_extensions.h"
#include "engine/scene/component.h"

namespace vh {

/// Rears up and stamps: whoever stands close is knocked down and thrown back.
class GalRoach final : public Component {
public:
    void Describe(Members& members) override;

    /// An animation event.
    void Stomped();

    AssetReference<Template> StompEffect;
};

}  // namespace vh
