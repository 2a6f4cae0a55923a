#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace vh {

class Animator;
class BasicWalkMover;
class RigidBody;
class Sprite;
class SpriteRenderer;

/// Curls into its armour and throws itself at a player, hurting once for each attack.
class ArmedDillo final : public Component {
public:
    void Describe(Members& members) override;

    /// An animation event: the leap at the nearest living player.
    void FlingToward();

    Asset<Sprite> BodyBack_texture;
    Ref<SpriteRenderer> Body, Mouth;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnStep() override;
    void OnContactEnter(const Contact& contact) override { Strike(contact); }
    void OnContactStay(const Contact& contact) override { Strike(contact); }
    void Strike(const Contact& contact);

    Ref<Animator> TheAnimator;
    Ref<RigidBody> RB;
    Ref<BasicWalkMover> TheMover;
    Asset<Sprite> BodyFront_texture;
    bool CanDamage = false;
};

}  // namespace vh
