#pragma once

#include "engine/render/sprite_renderer.h"

namespace vh {

/// Swaps a sprite for another now and then, for a moment: eyes that blink, a sign that flickers.
class FlickerSprite final : public Component {
public:
    /// Shows the sprite on the renderer, and keeps it as the resting sprite when the renderer flickers.
    static void ShowResting(SpriteRenderer& renderer, Asset<Sprite> sprite);

    /// What the renderer rests on between flickers.
    const Asset<Sprite>& Original_sprite() const { return m_Original_sprite; }
    void SetOriginal_sprite(Asset<Sprite> sprite) { m_Original_sprite = std::move(sprite); }

    Asset<Sprite> Alternative_sprite;
    /// Seconds between two chances of a flicker.
    float ChangeIntervals = 1;
    /// Seconds that a flicker shows the other sprite.
    float ChangeDuration = 0.1f;
    /// Of a flicker at each interval, from 0 to 1.
    float Chance = 1;

private:
    void Describe(Members& members) override;
    void OnEnable() override;
    void OnDisable() override;
    Routine Flicker();

    Ref<SpriteRenderer> Ren;
    Asset<Sprite> m_Original_sprite;
};

}  // namespace vh
