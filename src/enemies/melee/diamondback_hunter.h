#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace vh {

class Sound;

/// A hunter with stinging tentacles that hurt whoever stays among them, and a crushing blow for one who comes close.
class DiamondbackHunter final : public Component {
public:
    void Describe(Members& members) override;

    // Animation events.
    void Footstep();
    void CheckDamageNearbyForSpecial();

    Asset<Sound> FootStomp;

    static constexpr double TENTACLE_DAMAGE_INTERVAL = 0.35;
    static constexpr float SPECIAL_DAMAGE_DISTANCE = 2.9f;

private:
    void OnTriggerStay(const Contact& contact) override;
    void OnBecameVisible() override { IsVisible = true; }
    void OnBecameInvisible() override { IsVisible = false; }

    bool IsVisible = false;
    double TimeOfLastDamage = 0;
};

}  // namespace vh
