#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class PlayerStatsEquips;
class RigidBody;

/// Hangs still until anything touches it, then falls and tumbles: a loose plank, a pot on a ledge.
class ActivateRigidBodyOnHit final : public Component {
public:
    void Describe(Members& members) override;

    Ref<RigidBody> TheRigidBody;

private:
    void OnContactEnter(const Contact& contact) override;
};

/// Grass, reeds and weeds that a blade or an arrow cuts down, leaving a puff of clippings.
class CuttableObject final : public Component {
public:
    void Describe(Members& members) override;

    Asset<Template> CutEffect_template;

private:
    void OnTriggerEnter(const Contact& contact) override;
};

/// Breaks at the first touch of anything, with an effect where it was.
class DestroyOnImpact final : public Component {
public:
    void Describe(Members& members) override;

    Asset<Template> ImpactEffect_template;

private:
    void OnContactEnter(const Contact& contact) override;
};

/// Plays an animation state whenever a player's weapon strikes the object.
class GotoAnimationWhenHit final : public Component {
public:
    void Describe(Members& members) override;
    void OnHit(Ref<PlayerStatsEquips> player, bool primary, bool whipTipHit);

    std::string AnimationName;

private:
    void OnStart() override;
};

/// A loose thing that flies off away from whatever weapon strikes it; a bullet pushes it least.
class MoveWhenHitByWeapon final : public Component {
public:
private:
    void OnTriggerEnter(const Contact& contact) override;
};

/// Shakes for a moment under a blow, with the hitter's sound.
class ShakeWhenHit final : public Component {
public:
    void Describe(Members& members) override;

    Asset<Sound> HitSound;
    float ShakeAmount = 0.03f;
    /// In physics steps.
    std::uint16_t ShakeDuration = 8;

private:
    void OnTriggerEnter(const Contact& contact) override;
};

/// Rocks whenever the camera shakes, as a stack of pots does under a stomp.
class WobbleWhenScreenShake final : public Component {
public:
    void OnObjectShaken(Ref<Object> object, std::uint32_t duration, float magnitude);

private:
    void OnEnable() override;
    void OnDisable() override;

    static constexpr float TorquePerMagnitude = 50;
};

}  // namespace vh
