#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace vh {

class Animator;
class InputPresser;
class Sound;
class Template;
class BasicWalkMover;
class RigidBody;
class Sprite;
class SpriteRenderer;

/// A blob of poisonous slime. It poisons whoever it touches, and it crawls to the ooze horror to feed it, which the
/// room turns into healing.
class Ooze final : public Component {
public:
    void Describe(Members& members) override;

    Asset<Sprite> HeadTopBack_texure;
    Ref<SpriteRenderer> HeadTop;
    /// The least time between two feedings, in seconds.
    float BossHealRate = 1;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnStep() override;
    void OnLateFrame() override;
    void OnContactEnter(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;

    Ref<Animator> TheAnimator;
    Ref<BasicWalkMover> TheMover;
    Ref<RigidBody> RB;
    Asset<Sprite> HeadTopFront_texture;
    float TimeSinceLastBossHeal = 0;
};

/// The mother of oozes: it throws a skull at every player in the area and poisons whoever touches it.
class OozeHorror final : public Component {
public:
    void Describe(Members& members) override;

    /// An animation event: one skull at every player, living or not.
    void CreateProjectiles();

    Asset<Sound> Roar_sound;
    Asset<Template> Skull_template;

private:
    void OnStart() override;
    void OnLateFrame() override;
    void OnContactEnter(const Contact& contact) override;

    Ref<Animator> TheAnimator;
    Ref<InputPresser> Presser;
};

}  // namespace vh
