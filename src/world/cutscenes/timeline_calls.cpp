/*
 * Receives the signals of cutscene timelines and dresses the actors in them. The base class pauses
 * the timeline or passes the end on to CutSceneManager; one derived class copies the local
 * player's looks at start, the other plays the shard's explosion.
 */
#include "world/cutscenes/timeline_calls.h"

#include "engine/animation/timeline_player.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/fields.h"
#include "player/stats/player_stats_equips.h"
#include "shell/hud/main_ui.h"
#include "world/cutscenes/cut_scene_manager.h"

namespace vh {

VH_DESCRIBE(BasicTimelineCalls, Component, PauseTimeline, EndCutScene)

void BasicTimelineCalls::PauseTimeline() {
    if (const Ref<TimelinePlayer> timeline = Get<TimelinePlayer>()) timeline->Pause();
}

void BasicTimelineCalls::EndCutScene() { CutSceneManager::EndCutscene(); }

VH_DESCRIBE(CutScene, BasicTimelineCalls, OldYou, Father, Mother, Brother, SetYourEquipment)

void CutScene::OnStart() {
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    // Without a local player the actors keep the looks that the scene gave them.
    if (!player) return;
    if (OldYou) {
        // Without the flag, the older self still takes the hair, eyes, head, skin and beard set
        // below, but keeps his own outfit.
        if (SetYourEquipment) OldYou->CopyCosmetics(*player);
        // Copying the looks leaves out the hair colour and the beard, which the older self shares all the same.
        OldYou->SetHair(player->Hair());
        OldYou->SetEyes(player->Eyes());
        OldYou->SetHeadType(player->HeadType());
        OldYou->SetSkinColor(player->SkinColor());
        OldYou->SetBeard(player->Beard());
        OldYou->SetHairColor(player->HairColor());
    }
    for (const Ref<PlayerCosmetics>& relative : {Father, Mother, Brother}) {
        // Relatives take only the skin colour, and those absent from the scene are skipped.
        if (relative) relative->SetSkinColor(player->SkinColor());
    }
}

VH_DESCRIBE(EndCutScene, BasicTimelineCalls, ShardExplosion, BlackoutAndExplode)

void EndCutScene::BlackoutAndExplode() {
    const Ref<MainUI> root = MainUI::TheMainUI();
    const Ref<AudioSource> speaker = root ? root->Speaker() : nullptr;
    // Played through the interface's speaker, so without a main interface there is no sound.
    if (speaker && ShardExplosion) speaker->PlayOnce(ShardExplosion);
}

}  // namespace vh
