#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class Animator;
class InputPresser;
class Sound;
class Sprite;
class SpriteRenderer;

/// A burrowing worm that rears out of its hole, turns to whoever is near and spits at him.
class GroundSpitter final : public Component {
public:
    void Describe(Members& members) override;

    /// An animation event: a spit at the nearest player.
    void ShootSpitShot();

    bool FacingRight() const { return m_FacingRight; }
    void SetFacingRight(bool right);
    bool FacingForward() const { return My_FacingForward; }
    void SetFacingForward(bool forward);

    Asset<Sprite> HeadBack_sprite;
    Asset<Sound> SpitPlop_sound;
    Ref<SpriteRenderer> HeadTop;
    Asset<Template> Shot_template;

private:
    void OnStart() override;
    void OnStep() override;
    void OnLateFrame() override;

    Ref<Animator> TheAnimator;
    Ref<InputPresser> InputReader;
    bool My_FacingForward = true, m_FacingRight = true;
    Asset<Sprite> HeadForward_sprite;
};

}  // namespace vh
