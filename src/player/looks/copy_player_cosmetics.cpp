/*
 * Dresses a figure once, at its start, in the hair, eyes and head shape of the player found
 * through the primary network service.
 */
#include "player/looks/copy_player_cosmetics.h"

#include "core/main.h"
#include "engine/base/text.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "world/ambience/flicker_sprite.h"

namespace vh {

VH_DESCRIBE(CopyPlayerCosmetics, Component, Hair, Eyes, HeadTop, HeadBottom)

void CopyPlayerCosmetics::OnStart() {
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    const Ref<PlayerStatsEquips> player = service ? service->Get<PlayerStatsEquips>() : nullptr;
    // Without a service or a player the figure keeps the sprites it was set up with.
    if (!player) return;
    const auto show = [](const Ref<SpriteRenderer>& part, const std::string& name) {
        if (part) part->Sprite = Main::GetEquipSprite(name);
    };
    // Sprite names are built from lower-case enumerator names: a head type called Foo would give
    // "player head upper front foo".
    const std::string head = ToLower(EnumName(player->HeadType()));
    show(Hair, ToLower(EnumName(player->Hair())) + " hair");
    // The eyes are dereferenced here, so they need their own null check; show does that for the
    // other parts.
    if (Eyes) FlickerSprite::ShowResting(*Eyes, Main::GetEquipSprite(ToLower(EnumName(player->Eyes())) + " eyes"));
    show(HeadTop, "player head upper front " + head);
    show(HeadBottom, "player head lower front " + head);
}

}  // namespace vh
