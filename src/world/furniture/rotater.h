#pragma once

#include "engine/scene/component.h"

namespace vh {

/// Spins its object a little every frame about the chosen axes, such as a propeller or a windmill's sails. Removing it
/// stops the spin.
class Rotater final : public Component {
public:
    void Describe(Members& members) override;

    void StartRotate() { m_Rotating = true; }
    void StopRotate() { m_Rotating = false; }

    bool RotateX = false, RotateY = false, RotateZ = true;
    bool RotateOnStart = true;
    /// Degrees a frame.
    float RotateSpeed = 5;

private:
    void OnStart() override;
    void OnFrame() override;

    bool m_Rotating = false;
};

}  // namespace vh
