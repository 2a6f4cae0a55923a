#pragma once

#include "engine/scene/component.h"

namespace vh {

class ParticleSystem;

/// A stream of healing that runs thicker the more enemies there are besides the one that it heals.
class HealStreamEmissionControl final : public Component {
public:
    void Describe(Members& members) override;

    void ToggleAllEmitters(bool enable);

private:
    void OnStart() override;
    void Follow();

    Ref<ParticleSystem> HealParticles;
};

}  // namespace vh
