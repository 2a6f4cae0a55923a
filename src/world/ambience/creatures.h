#pragma once

#include "engine/scene/component.h"

namespace vh {

class Cloth;
class RigidBody;

/// A butterfly that flutters round a loop of four legs, rising a little at each beat of its wings.
class ButterflyMovement final : public Component {
public:
    void Describe(Members& members) override;
    /// Called by the wing beat of its animation.
    void FlapWingsUpward();

    /// In physics steps.
    std::uint32_t Counter = 0;
    std::uint32_t MoveInterval = 90;
    float FlySpeed = 7;
    Vec3 MovementPower{0};
    Ref<RigidBody> RB;

private:
    void OnStart() override;
    void OnStep() override;
};

/// Lets the players who come near push a hanging cloth: a banner, a curtain.
class ClothPlayerEnabler final : public Component {
public:
    void Describe(Members& members) override;

    Ref<Cloth> TheCloth;

private:
    void OnStart() override;
    void OnTriggerEnter(const Contact& contact) override;
    void OnTriggerExit(const Contact& contact) override;
    void ForgetTheGone();
};

}  // namespace vh
