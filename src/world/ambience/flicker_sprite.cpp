/*
 * Rolls a chance at each interval while enabled, and on a hit shows the alternative sprite
 * briefly. A new resting sprite should come through ShowResting, or the next flicker brings the
 * old one back.
 */
#include "world/ambience/flicker_sprite.h"

#include "engine/base/random.h"
#include "engine/scene/fields.h"

namespace vh {

VH_DESCRIBE(FlickerSprite, Component, Alternative_sprite, ChangeIntervals, ChangeDuration, Chance)

void FlickerSprite::ShowResting(SpriteRenderer& renderer, Asset<Sprite> sprite) {
    if (const Ref<FlickerSprite> flicker = renderer.Get<FlickerSprite>()) flicker->m_Original_sprite = sprite;
    renderer.Sprite = std::move(sprite);
}

void FlickerSprite::OnEnable() {
    Ren = Require<SpriteRenderer>();
    m_Original_sprite = Ren->Sprite;
    Run(Flicker());
}

void FlickerSprite::OnDisable() {
    StopRoutines();
    // Undoes a flicker cut short, which OnEnable would otherwise record as the resting sprite.
    if (Ren) Ren->Sprite = m_Original_sprite;
}

Routine FlickerSprite::Flicker() {
    while (true) {
        if (Random::Value() <= Chance) {
            Ren->Sprite = Alternative_sprite;
            co_await Seconds(ChangeDuration);
            Ren->Sprite = m_Original_sprite;
        }
        co_await Seconds(ChangeIntervals);
    }
}

}  // namespace vh
