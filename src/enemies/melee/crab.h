#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace vh {

class Animator;
class BasicWalkMover;
class RigidBody;
class Sprite;
class SpriteRenderer;

/// Nips at a player with its claws, once for each attack, and turns its shell as it walks away.
class Crab final : public Component {
public:
    void Describe(Members& members) override;

    Asset<Sprite> HeadTopBack_texure;
    Ref<SpriteRenderer> HeadTop;
    /// The damage kind of the nip, 0 for a plain one.
    std::int32_t DmgType = 0;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnStep() override;
    void OnContactEnter(const Contact& contact) override { Nip(contact); }
    void OnContactStay(const Contact& contact) override { Nip(contact); }
    void Nip(const Contact& contact);

    Ref<Animator> TheAnimator;
    Ref<BasicWalkMover> TheMover;
    Ref<RigidBody> RB;
    Asset<Sprite> HeadTopFront_texture;
    bool CanDamage = false;
};

}  // namespace vh
