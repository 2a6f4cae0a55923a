#pragma once

#include "core/asset_loader_extensions.h"
#include "engine/scene/component.h"

namespace vh {

class EnemyFlameThrower;
class PlayerStatsEquips;

/// A root that breathes fire while its attack button is held, turning the flame on the nearest player.
class Mandrake : public Component {
public:
    void Describe(Members& members) override;

    /// An animation event: lights the flame, unless one is on its way or burning.
    void CreateFlamethrower();
    /// Where the flame leaves the mouth, mirrored with the body.
    Vec3 FlameThrowerPosition() const;

    TemplateReference<EnemyFlameThrower> Flamethrower_asset;
    Vec3 FlamethrowerOffset{0};
    /// A player whom the flame never turns on: a rider.
    Ref<PlayerStatsEquips> NoAttackPlayer;

private:
    Routine Breathing();

    Ref<EnemyFlameThrower> Flamethrower;
    bool FlamethrowerLoadingOrActive = false;
};

}  // namespace vh
