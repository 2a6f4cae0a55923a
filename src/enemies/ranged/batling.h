#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class Animator;
class BasicCounter;
class BasicFlyMover;
class RigidBody;
class Sprite;
class SpriteRenderer;

/// A bat that hangs asleep until the room's tick wakes it, then flits about spitting at players.
class Batling final : public Component {
public:
    /// Physics steps of the shared tick that it sleeps through, on every client alike.
    static constexpr std::uint16_t SLEEP_TIME = 400;

    void Describe(Members& members) override;

    /// An animation event: a spit at the nearest player.
    void Attack();

    Asset<Template> Projectile_template;
    Asset<Sprite> BodyBack_texure;
    Ref<SpriteRenderer> Body;

private:
    void OnStart() override;
    void OnStep() override;
    void OnLateFrame() override;

    Ref<Animator> TheAnimator;
    Ref<RigidBody> RB;
    Ref<BasicFlyMover> TheMover;
    Ref<BasicCounter> TheCounter;
    Asset<Sprite> BodyFront_texture;
};

}  // namespace vh
