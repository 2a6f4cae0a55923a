#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class Animator;
class BasicWalkMover;
class Collider;
class NetworkService;
class RigidBody;
class Sprite;
class SpriteRenderer;

/// A shaggy leaper: it springs at a player, sideways or along the depth, and strikes him when it lands on him.
class Shagdaw : public Component {
public:
    void Describe(Members& members) override;

    /// An animation event: the leap, the way its presser points.
    void Attack();

    Asset<Sprite> HeadTopBack_texure;
    Ref<SpriteRenderer> HeadTop;
    /// The damage kind of the blow, 0 for a plain one.
    std::int32_t DmgType = 0;
    bool AttackKnocksDown = false;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnContactEnter(const Contact& contact) override;
    /// Tells the room of the blow through the player's own service; one blow an attack.
    void DamagePlayer(const Ref<NetworkService>& player, const Ref<Collider>& touched);

    Ref<Animator> TheAnimator;
    Ref<RigidBody> RB;
    Ref<BasicWalkMover> TheMover;
    bool CanDamage = false;
    Asset<Sprite> HeadTopFront_texture;
};

/// A bigger shagdaw that belches stinking clouds; its touch throws the player down even between leaps.
class Dumtillian final : public Shagdaw {
public:
    void Describe(Members& members) override;

    /// An animation event: a burp cloud at its head.
    void CreateBurp();

    Asset<Template> Burp_template;

private:
    void OnCreate() override { AttackKnocksDown = true; }
    void OnTriggerEnter(const Contact& contact) override;
};

}  // namespace vh
