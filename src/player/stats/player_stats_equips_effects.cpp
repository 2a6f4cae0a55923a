/*
 * Shows what happens to a player through sounds, floating words, effects and a brief tint, without
 * touching any stats.
 */
#include "core/asset_loader_extensions.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "player/stats/player_stats_equips.h"
#include "world/effects/turn_color.h"

namespace vh {

// The head sprite stands for the whole body; a player without one counts as not shown.
bool PlayerStatsEquips::IsShown() const { return HeadTop_sprite && HeadTop_sprite->IsVisible(); }

void PlayerStatsEquips::PlaySound(const Asset<Sound>& clip) {
    if (const Ref<AudioSource> speaker = Get<AudioSource>()) speaker->PlayOnce(clip);
}

void PlayerStatsEquips::FloatText(std::string text, Color colour, Vec3 offset, float scale, float fontSize) {
    const Placement where(Position() + offset, NoRotation);
    // The text is made later, so the lambda holds its own copies, and the place is the one where
    // the player stood at the call. A font size of 0 keeps the template's own.
    InstantiateAsync(FloatingText_template, where)
        .Then(TheRun(), [text = std::move(text), colour, scale, fontSize](const Ref<Object>& made) {
            const Ref<WorldText> words = made->FindInChildren<WorldText>();
            if (!words) return;
            words->SetText(text);
            words->Tint = colour;
            if (fontSize > 0) words->SetFontSize(fontSize);
            made->SetScale(made->Scale() * scale);
        });
}

void PlayerStatsEquips::FlashBody(Color colour) {
    constexpr float FlashSeconds = 0.15f;
    // One tint at a time: a poison flash is dropped while a hit flash is still on the object.
    if (Has<TurnColor>()) return;
    Add<TurnColor>()->Init(colour.r, colour.g, colour.b, colour.a, FlashSeconds);
}

void PlayerStatsEquips::PlaceEffect(const AssetReference<Template>& effect, Vec3 offset) {
    InstantiateAsync(effect, Placement(Position() + offset));
}

}  // namespace vh
