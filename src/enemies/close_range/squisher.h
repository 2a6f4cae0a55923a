#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace vh {

class Animator;
class AudioSource;
class BasicWalkMover;
class RigidBody;
class Sound;
class Sprite;
class SpriteRenderer;

/// A little hopping blob that squelches at every jump and bounces onto players.
class Squisher final : public Component {
public:
    void Describe(Members& members) override;

    /// An animation event: the bounce, the way its presser points.
    void Attack();
    /// Also at every jump of its mover, a little higher or lower each time.
    void PlayJumpSound();

    Asset<Sound> Jump_sound;
    Asset<Sprite> HeadTopBack_texure;
    Ref<SpriteRenderer> HeadTop;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnStep() override;
    void OnLateFrame() override;
    void OnContactEnter(const Contact& contact) override;

    Ref<Animator> TheAnimator;
    Ref<RigidBody> RB;
    Ref<BasicWalkMover> TheMover;
    Ref<AudioSource> TheAudioSource;
    Asset<Sprite> HeadTopFront_texture;
    bool CanDamage = false;
};

}  // namespace vh
