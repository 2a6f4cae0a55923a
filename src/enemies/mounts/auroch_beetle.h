#pragma once

#include <vector>

#include "enemies/mounts/mount_controls.h"
#include "engine/scene/component.h"

namespace vh {

class NetworkService;

/// A great horned beetle that charges: it walks slowly, runs when driven to, and in a charge sprints at three times its
/// pace, throwing every player it meets, each once.
class AurochBeetle final : public Component {
public:
    void Describe(Members& members) override;

    Ref<InputPresser> InputReader() const { return Controls.InputReader(); }
    void SetInputReader(Ref<InputPresser> presser) { Controls.SetInputReader(presser); }

    /// An animation event: a new charge, in which every player may be thrown again.
    void StartCharge();
    /// An animation event of the clips that end a charge; the pace rule of each frame overrides it at once.
    void SetNoChargeSpeed();

private:
    void OnStart() override;
    void OnStep() override;
    void OnLateFrame() override;
    void OnContactEnter(const Contact& contact) override;

    MountControls Controls;
    float OriginalMaxMoveVel = 0;
    std::vector<Ref<NetworkService>> PlayersHitDuringCharge;
};

}  // namespace vh
