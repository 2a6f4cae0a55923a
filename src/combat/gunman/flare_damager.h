#pragma once

#include "core/asset_loader_extensions.h"
#include "engine/scene/component.h"

namespace vh {

class PlayerStatsEquips;

/// A flare that a gunman scatters in a roll. It bursts on the first foe of its maker that it touches.
class FlareDamager final : public Component {
public:
    void Describe(Members& members) override;

    void Init(const Ref<PlayerStatsEquips>& creator, bool primary);
    void OnWeaponChanged();

    AssetReference<Template> SmallExplosion_asset;
    Ref<PlayerStatsEquips> Creator;
    bool Primary = true;

private:
    void OnDestroy() override;
    void OnTriggerEnter(const Contact& contact) override;
};

}  // namespace vh
