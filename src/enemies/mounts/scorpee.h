#pragma once

#include "enemies/mounts/mount_controls.h"
#include "engine/scene/component.h"

namespace vh {

/// A scorpion of the dunes: it nips with its claws and stings with its tail, which poisons, and it sprints when its
/// driver runs.
class Scorpee final : public Component {
public:
    Ref<InputPresser> InputReader() const { return Controls.InputReader(); }
    void SetInputReader(Ref<InputPresser> presser) { Controls.SetInputReader(presser); }

private:
    void OnStart() override;
    void OnStep() override;
    void OnTriggerEnter(const Contact& contact) override;

    MountControls Controls;
    float OriginalMaxMoveVel = 0;
};

}  // namespace vh
