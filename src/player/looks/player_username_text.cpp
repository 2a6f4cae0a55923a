/*
 * Copies the parent's name into the text late in each frame and undoes the parent's mirroring,
 * while the option events switch the text on and off.
 */
#include "player/looks/player_username_text.h"

#include "engine/platform/preferences.h"
#include "engine/render/rendering.h"
#include "engine/scene/fields.h"
#include "engine/text/world_text.h"
#include "player/stats/player_stats_equips.h"
#include "shell/options/options_menu.h"

namespace vh {

VH_DESCRIBE(PlayerUsernameText, Component, Name_txt)

void PlayerUsernameText::OnStart() {
    // A name tag that is not under a player removes its whole object.
    if (!FindInParents<PlayerStatsEquips>()) {
        DestroyObject();
        return;
    }
    if (!Name_txt) Name_txt = Require<WorldText>();
    ApplyOnOffRule();
    OptionsMenu::NameTagsChangedDispatcher->Add(this, &PlayerUsernameText::ApplyOnOffRule);
    OptionsMenu::QualityChangedDispatcher->Add(this, &PlayerUsernameText::ApplyOnOffRule);
}

void PlayerUsernameText::ApplyOnOffRule() {
    // Without a stored preference the tags are off.
    Name_txt->SetEnabled(Preferences::Int("name tags", 0) != 0 && Rendering::QualityLevel() != 0);
}

void PlayerUsernameText::OnLateFrame() {
    const Ref<Object> player = Parent();
    if (!player) return;
    if (Name_txt->Text() != player->Name()) Name_txt->SetText(player->Name());
    const float scaleX = player->Scale().x;
    const float turn = player->Angles().y;
    // A negative scale and a half turn each mirror the text; together they cancel out, so -1 with
    // 180 needs no correction.
    const bool mirrored = (scaleX == -1 && turn == 0) || (scaleX == 1 && turn == 180);
    SetScale({mirrored ? -1.f : 1.f, 1, 1});
}

}  // namespace vh
