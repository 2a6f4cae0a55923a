#pragma once

#include "enemies/melee/logon.h"
#include "engine/scene/template.h"

namespace vh {

/// A logon grown leafy: it still rams, and from further off it lobs coconuts at the nearest player.
class Leafling final : public Logon {
public:
    void Describe(Members& members) override;

    /// An animation event: a spinning coconut, thrown from above the head.
    void CreateCoconut();

    Asset<Template> Coconut_template;
    float ProjectileVelocity = 10;
    /// Added to the upward part of the aim, so that the coconut flies in an arc.
    float ProjectileUpwardAngle = 0.2f;
};

}  // namespace vh
