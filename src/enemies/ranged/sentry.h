#pragma once

#include "core/asset_loader_extensions.h"
#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace vh {

class EnemyExplosiveProjectile;
class Sound;

/// A squat turret of a creature: at each press of its attack it lifts its lid and plops out a bomb.
class Sentry final : public Component {
public:
    void Describe(Members& members) override;

    TemplateReference<EnemyExplosiveProjectile> SentryBomb_asset;
    Asset<Sound> Plop_sound;
    /// The lid, which rises to let the bomb out.
    Ref<Object> HeadTop;

private:
    void OnStart() override;
    Routine Spit();
    Routine MoveHead(Vec3 from, Vec3 to);

    bool SpittingBomb = false;
};

}  // namespace vh
