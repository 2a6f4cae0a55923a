#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace vh {

class Animator;
class InputPresser;
class SplineSprite;
class Sprite;
class SpriteRenderer;

/// A rooted flower with a biting head on a long stem: it turns to face whoever comes near, left or right and front or
/// back, and bites once for each attack.
class Petunia final : public Component {
public:
    void Describe(Members& members) override;

    bool FacingRight() const { return My_FacingRight; }
    /// Mirrors the plant to face the other way along x, as seen from where it faces.
    void SetFacingRight(bool right);
    bool FacingForward() const { return My_FacingForward; }
    /// Turns the plant towards the viewer or away, showing the front or the back of its head.
    void SetFacingForward(bool forward);

    Asset<Sprite> HeadBack_sprite;
    Ref<SpriteRenderer> HeadTop;
    /// Its second point follows the head.
    Ref<SplineSprite> Stem;
    /// How hard a bite throws the player, sideways and back.
    std::uint32_t PlayerHitVelocity = 8;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnStep() override;
    void OnTriggerEnter(const Contact& contact) override;

    Ref<Animator> TheAnimator;
    Ref<InputPresser> InputReader;
    bool My_FacingForward = true, My_FacingRight = true;
    bool CanDamage = false;
    Asset<Sprite> HeadForward_sprite;
};

}  // namespace vh
