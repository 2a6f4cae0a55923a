#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace vh {

class Sound;
class Template;

/// A great beast that charges players down and spits at those who keep away; the ground shakes under its feet.
class FeralBeast final : public Component {
public:
    void Describe(Members& members) override;

    // Animation events.
    void Footstep();
    void CreateBackFootPuff() { Puff(BackFrontFoot); }
    void CreateFrontFootPuff() { Puff(FrontFrontFoot); }
    /// Fires the shot from the mouth at the nearest living player.
    void ShootMouthProjectile(const Asset<Template>& projectile);

    Asset<Sound> FootStomp;
    Asset<Template> StompPuff, MuzzleFlash;
    Ref<Object> BackFrontFoot, FrontFrontFoot, Mouth;

private:
    void OnContactEnter(const Contact& contact) override;
    void OnBecameVisible() override { IsVisible = true; }
    void OnBecameInvisible() override { IsVisible = false; }
    void Puff(const Ref<Object>& foot);

    bool IsVisible = false;
};

}  // namespace vh
