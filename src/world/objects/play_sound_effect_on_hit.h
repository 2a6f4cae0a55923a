#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class Collider;
class PlayerStatsEquips;
class Renderer;

/// Tells which player's weapon struck a world object, and shows the blow: an effect where it landed, an object switched
/// on, the hitter's sound and the object's animation. It reacts only while the object is on the screen.
class PlaySoundEffectOnHit final : public Component {
public:
    void Describe(Members& members) override;

    /// Who hit (none when the hitter is no player), whether with the primary weapon, and whether with the whip's tip.
    Event<Ref<PlayerStatsEquips>, bool, bool> HitDispatcher;

    Asset<Sound> Hit_sound;
    Asset<Template> HitEffect_template;
    Ref<Object> SetObjectActiveWhenHit;
    std::string AnimationToPlay;

private:
    /// Who struck with the collider; empty when it is no player's weapon.
    struct Hitter {
        Ref<PlayerStatsEquips> Player;
        bool Primary = true;
        bool IsWhip = false;
    };
    static std::optional<Hitter> IdentifyHitter(const Collider& other);

    void OnStart() override;
    void OnTriggerEnter(const Contact& contact) override;
    void OnBecameVisible() override { SetEnabled(true); }
    void OnBecameInvisible() override { SetEnabled(false); }

    void ShowHit(const Collider& own, const Collider& other);

    static constexpr float EffectLift = 0.1f;

    Ref<Renderer> TheRenderer;
};

}  // namespace vh
