#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace vh {

class Light;
class ParticleSystem;

/// The flames of a fire-upgraded item, on the effect's own particle system: they grow with the fire stage.
class ItemFireUpgrades final : public Component {
public:
    void UpdateEffect(std::uint8_t fireStage);

    void Describe(Members& members) override;

    Ref<ParticleSystem> Smoke;
    /// Optional; its object is removed where lights are not wanted.
    Ref<Light> Fire_light;
};

}  // namespace vh
