#pragma once

#include "enemies/mounts/mandrake.h"
#include "enemies/mounts/mount_controls.h"

namespace vh {

/// A blue dragon of a mandrake that can be ridden; its breath passes over its rider.
class Azulong final : public Mandrake {
public:
    Ref<InputPresser> InputReader() const { return Controls.InputReader(); }
    void SetInputReader(Ref<InputPresser> presser) { Controls.SetInputReader(presser); }

private:
    void OnStart() override;
    void OnStep() override;

    MountControls Controls;
};

}  // namespace vh
