#pragma once

#include "engine/scene/component.h"

namespace vh {

class ParticleSystem;

/// The aura around a warrior in rage. It grows with the warrior's rage skills when it starts.
class RageHandler final : public Component {
public:
    void Describe(Members& members) override;

    /// Shown only with "pure rage".
    Ref<ParticleSystem> ElectricEffect;

private:
    void OnStart() override;
};

}  // namespace vh
