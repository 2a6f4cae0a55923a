#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class SplineSprite;

/// A rooted fern whose head bobs on its stem and leans towards the nearest player, spitting green fire at him.
class Fernip final : public Component {
public:
    /// How far the head leans sideways to follow a player.
    static constexpr float HEAD_MAX_X_DIST = 8;

    void Describe(Members& members) override;

    /// An animation event: a green fireball at the nearest player in reach.
    void ShootAcidBall();

    Asset<Template> MuzzleFlash_template, Fireball_template;
    Ref<Object> Head;
    /// Its second point follows the head.
    Ref<SplineSprite> Stem;

private:
    void OnStart() override;
    void OnFrame() override;
    Routine Bob();
};

}  // namespace vh
