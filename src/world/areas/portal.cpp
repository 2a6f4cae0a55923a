#include "world/areas/portal.h"

#include "core/helpers/utils.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "world/cutscenes/cut_scene_manager.h"

namespace vh {

VH_DESCRIBE(Portal, Component, NPCChat_asset, LoadMenu_asset, PortalBoothEffect_asset, My_AreaTo, My_UniqueIdentifier,
            DelayAreaLoad, ExtraSpawnDistance, IsPortalBooth, OpenTime, CloseTime, ClosedDialogueID,
            ClosedDialogueHeader, OnlyWorkIfEventSet, DialogueWhenEventNotSet, DialogueHeader, RequiredItem, CutScene,
            OnlyPlaySceneIfEventNotSet, CutSceneDelay)

bool Portal::IsOpenAt(float openTime, float closeTime, float hour) {
    return openTime == 0 || closeTime == 0 || (openTime < hour && hour < closeTime);
}

void Portal::OnCreate() { TheCollider = Get<Collider>(); }

void Portal::SpawnFromPortal(Portal& portal, Node& traveller, bool shouldTriggerCutscene) {
    float distance = portal.ExtraSpawnDistance;
    if (const Ref<SphereCollider> sphere = portal.TheCollider.As<SphereCollider>()) {
        distance += sphere->Radius() + SpawnMargin;
    }
    traveller.SetPosition(portal.Position() + portal.Forward() * distance);
    if (const Ref<RigidBody> body = traveller.Get<RigidBody>()) body->SetVelocity(Vec3(0));
    if (!shouldTriggerCutscene || portal.CutScene.empty()) return;
    const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1();
    const Ref<PlayerOtherData> story = local ? local->Get<PlayerOtherData>() : nullptr;
    if (!story || story->HasEFlag(portal.OnlyPlaySceneIfEventNotSet)) return;
    // Set before it plays, so that it plays once per player.
    story->SetEFlag(portal.OnlyPlaySceneIfEventNotSet);
    TheRun()->After(portal.CutSceneDelay, [scene = portal.CutScene] { CutSceneManager::PlayCutScene(scene); });
}

void Portal::SpawnFromLowestPortal(Node& traveller) {
    Ref<Portal> lowest;
    for (const Ref<Portal>& portal : Utils::FindObjectWithTagAndType<Portal>("Portal")) {
        if (!lowest || portal->My_AreaTo <= lowest->My_AreaTo) lowest = portal;
    }
    if (lowest) SpawnFromPortal(*lowest, traveller, false);
}

}  // namespace vh
