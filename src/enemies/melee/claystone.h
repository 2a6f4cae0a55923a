#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace vh {

class Animator;
class BasicWalkMover;
class Collider;
class ParticleSystem;
class RigidBody;
class Sound;
class Sprite;
class SpriteRenderer;

/// A lump of living clay that leaps high and falls hard: its landing from an attack shakes the ground.
class Claystone final : public Component {
public:
    void Describe(Members& members) override;

    /// Ends the trail that an attack leap leaves.
    void TurnOffEmit();

    Asset<Sound> Stomp_sound;
    Asset<Sprite> HeadTopBack_texure;
    Ref<SpriteRenderer> HeadTop;
    Ref<ParticleSystem> Trail;

private:
    void OnStart() override;
    void OnStep() override;
    void OnTriggerEnter(const Contact& contact) override;
    void OnAttackChanged();
    void Stomp(float volume, bool shake);

    Ref<Animator> TheAnimator;
    Ref<RigidBody> RB;
    Ref<BasicWalkMover> TheMover;
    Asset<Sprite> HeadTopFront_texture;
    float VelYLastFrame = 0;
    Ref<Collider> TheCollider;
    bool WasLastJumpAnAttack = false;
};

}  // namespace vh
