/*
 * Runs the death screen from the click to the respawn. ReviveClicked sends the request and starts
 * listening, and OnRevived waits for the reply that names this player. If the player is already in
 * the respawn area, a portal there is enough; otherwise a LoadMenu takes over the journey and a
 * helper object under the player finishes the revival once a scene has unloaded.
 */
#include "shell/areas/revive_menu.h"

#include "core/helpers/utils.h"
#include "core/main.h"
#include "engine/base/numbers.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "player/skills/player_special_skills.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "shell/areas/load_menu.h"
#include "shell/hud/main_ui.h"
#include "world/areas/portal.h"

namespace vh {
namespace {

// Used when there is no main camera or it carries no Main to name the area.
constexpr std::uint32_t DefaultRespawnArea = 5;

}  // namespace

VH_DESCRIBE(ReviveMenu, Component, Read_txt, Revive_btn, LoadMenu_asset, ReviveClicked)

void ReviveMenu::OnCreate() { StripCloneSuffix(); }

void ReviveMenu::OnStart() {
    const auto player = PlayerStatsEquips::Player1();
    const auto skills = player ? player->Get<PlayerSpecialSkills>() : nullptr;
    // The skill's output is a fraction: 0.25 is shown as 25. Without a player or the skills
    // component the text shows 0.
    const float percentage = skills ? skills->GetSkillVal1Output("coin sacrifice") * 100 : 0;
    Read_txt->Replace("$percentage", FormatShortest(percentage));
}

void ReviveMenu::ReviveClicked() {
    const auto service = NetworkService::PrimaryService();
    if (!service) return;
    service->Send("revive");
    service->NewMessageDispatcher.Add(this, &ReviveMenu::OnRevived);
    // Hidden after the first request, so this screen cannot send a second one while it waits.
    Revive_btn->SetActive(false);
}

bool ReviveMenu::OnRevived(const Message& message) {
    const auto service = NetworkService::PrimaryService();
    // A "revived" message may concern another player, so the first field must match this service's
    // name. Everything else returns false and leaves the screen waiting.
    if (message.Type() != "revived" || !service || message.GetString(0) != service->Name()) return false;
    const Ref<Object> player = service->TheObject();
    const auto sceneRoot = Camera::Main() ? Camera::Main()->Get<Main>() : nullptr;
    const std::uint32_t respawnArea = sceneRoot ? sceneRoot->RespawnArea() : DefaultRespawnArea;
    if (Utils::FindArea() == respawnArea) {
        Portal::SpawnFromLowestPortal(*player);
    } else {
        // The player, not this screen, waits for the old area to go, since the screen goes first.
        const Ref<Object> listener = Object::Create("revive listener", Placement(player));
        // The listener's own pointer is the subscription key, so the entry can be removed without
        // touching other subscribers. The player is checked again inside, since it may be gone by
        // then.
        Scenes::UnloadedDispatcher->Add(listener.Pointer(), [listener, player] {
            if (const auto sheet = player ? player->Get<PlayerStatsEquips>() : nullptr) sheet->Revive();
            listener->DestroyObject();
            Scenes::UnloadedDispatcher->Remove(listener.Pointer());
        });
        // Placed under the main interface, or failing that beside this screen, because a child of
        // this screen would go with the DestroyObject below. The arguments true and "" make
        // LoadMenu skip the search for a way back and use the lowest portal.
        InstantiateAsync(player.Pointer(), LoadMenu_asset,
                         Placement(MainUI::TheMainUI() ? MainUI::TheMainUI()->TheObject() : Parent()),
                         [respawnArea](Ref<LoadMenu> screen) { screen->LoadNewArea(respawnArea, true, ""); });
    }
    service->NewMessageDispatcher.Remove(this);
    DestroyObject();
    return true;
}

}  // namespace vh
