#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

/// A puffball charged with lightning: it zaps the ground about it, and a moment later shocks every player near.
class PuffMonster final : public Component {
public:
    void Describe(Members& members) override;

    /// An animation event: the zap, seen only where the monster is on screen, and the shock that follows it.
    void CreateElectric();

    Asset<Template> GroundZap_template;
    /// From the monster to where the zap strikes.
    Vec3 ElectricOffset{0};
    float DamageDelay = 0.3f;
    float DamageRange = 3;

private:
    void TryCauseDamage();
};

}  // namespace vh
