#pragma once

#include "enemies/mounts/mount_controls.h"
#include "engine/scene/component.h"

namespace vh {

/// A cat of the night that pounces on players and eats what food it finds lying about.
class NightStalker final : public Component {
public:
    void Describe(Members& members) override;

    /// An animation event: on the master client, claims the food that lies within reach.
    void CheckEatFood();

    Ref<InputPresser> InputReader() const { return Controls.InputReader(); }
    /// Listens to this presser's buttons from now on, and no longer to the last one's.
    void SetInputReader(Ref<InputPresser> presser) { Controls.SetInputReader(presser); }

    /// The sideways speed that a pounce gives the player.
    float AttackVelocity = 8;

private:
    void OnStart() override;
    void OnStep() override;
    void OnTriggerEnter(const Contact& contact) override;

    MountControls Controls;
};

}  // namespace vh
