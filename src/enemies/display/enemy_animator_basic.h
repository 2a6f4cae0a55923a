#pragma once

#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace vh {

class Animator;
class BasicWalkMover;
class Collider;
class RigidBody;
class Sprite;
class SpriteRenderer;

/// Turns an enemy's buttons, movement, footing and hits into its animation, holds it still while it attacks, and shows
/// its back while it walks away from the viewer.
class EnemyAnimatorBasic final : public Component {
public:
    void Describe(Members& members) override;

    bool CanMoveWhileAttacking = false;
    Ref<SpriteRenderer> HeadTop, Body;
    Asset<Sprite> HeadTopBack_texure, BodyBack_texture;
    std::vector<Ref<SpriteRenderer>> HideWhenBackwards;

private:
    void OnStart() override;
    void OnStep() override;
    void OnLateFrame() override;
    void OnDamaged(std::int32_t damage);
    void ShowBack(bool back);

    Ref<Animator> TheAnimator;
    Ref<RigidBody> RB;
    Ref<BasicWalkMover> TheMover;
    Ref<Collider> TheCollider;
    Asset<Sprite> HeadTopFront_texture, BodyFront_texture;
};

}  // namespace vh
