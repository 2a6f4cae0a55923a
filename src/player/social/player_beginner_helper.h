#pragma once

#include "engine/scene/component.h"

namespace vh {

class PlayerStatsEquips;

/// Puts the starter twig in the hand of a new player who holds one and wields nothing, and goes once the player has
/// grown past the first level.
class PlayerBeginnerHelper final : public Component {
public:
    Ref<PlayerStatsEquips> PStats;
    /// Set once the equip request has been made, so that it is made once however often the sheet changes.
    bool AutoEquippedWeapon = false;

private:
    void OnStart() override;
    void Check();
};

}  // namespace vh
