/*
 * Takes the local player to another area when he touches the portal's trigger, and places
 * travellers who arrive. A contact passes through the checks in turn: whose player it is, the
 * hours, the required item, the story flag and the portal booth. A refusal may open a dialogue.
 * Success stores the traveller and, after a delay, creates the loading screen, which is handed the
 * area and the portal's identifier. Arrival is separate and static: it puts the traveller in front
 * of a chosen portal and may start a cutscene.
 */
#include "world/areas/portal.h"

#include "core/helpers/utils.h"
#include "enemies/mounts/rideable_enemy.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "shell/areas/load_menu.h"
#include "shell/hud/main_ui.h"
#include "world/areas/time_and_light.h"
#include "world/cutscenes/cut_scene_manager.h"
#include "world/dialogue/npc_chat_box.h"

namespace vh {

VH_DESCRIBE(Portal, Component, NPCChat_asset, LoadMenu_asset, PortalBoothEffect_asset, My_AreaTo, My_UniqueIdentifier,
            DelayAreaLoad, ExtraSpawnDistance, IsPortalBooth, OpenTime, CloseTime, ClosedDialogueID,
            ClosedDialogueHeader, OnlyWorkIfEventSet, DialogueWhenEventNotSet, DialogueHeader, RequiredItem, CutScene,
            OnlyPlaySceneIfEventNotSet, CutSceneDelay, CreateLoadMenu)

namespace {

constexpr const char* PortalBooth = "portal booth";

bool HasFlag(const Node& player, EventFlags::Flags flag) {
    const Ref<PlayerOtherData> story = player.Get<PlayerOtherData>();
    return story && story->HasEFlag(flag);
}

/// The local player who comes through, on foot or on his mount; none for anyone else. Only his own client takes him
/// through, and his object alone carries the network service.
Ref<PlayerStatsEquips> LocalTraveller(const Node& other) {
    if (other.Has<NetworkService>()) return other.Get<PlayerStatsEquips>();
    // A mount touches the trigger in its rider's place, so the rider is looked up through it. A
    // rider without the network service belongs to another client and is passed over.
    const Ref<RideableEnemy> mount = other.HasTag("Enemy") ? other.Get<RideableEnemy>() : nullptr;
    const Ref<PlayerStatsEquips> rider = mount ? mount->PlayerRidingMe() : nullptr;
    return rider && rider->Has<NetworkService>() ? rider : nullptr;
}

}  // namespace

bool Portal::IsOpenAt(float openTime, float closeTime, float hour) {
    // Both ends are shut: with 8 and 20 the portal is open from 8:01 and closed at 20:00 sharp.
    // The opening hour has to be the smaller one for any hour to match.
    return openTime == 0 || closeTime == 0 || (openTime < hour && hour < closeTime);
}

// Kept for Pass, which switches it off, and for SpawnFromPortal, which reads its radius. It may be
// null, and both allow for that.
void Portal::OnCreate() { TheCollider = Get<Collider>(); }

void Portal::OnTriggerEnter(const Contact& contact) {
    const Ref<PlayerStatsEquips> traveller = LocalTraveller(*contact.Other);
    if (!traveller) return;
    // Minutes become decimal hours, the unit of the portal's times: minute 510 is 8.5.
    const float hour = static_cast<float>(TimeAndLight::MinuteInDay()) / 60;
    // The hours come before the item, so that a closed portal takes no fare.
    if (!IsOpenAt(OpenTime, CloseTime, hour)) return ShowRefusal(*traveller, ClosedDialogueID, ClosedDialogueHeader);
    if (!RequiredItem.empty()) {
        if (traveller->NumItems(RequiredItem) == 0) {
            return ShowRefusal(*traveller, DialogueWhenEventNotSet, DialogueHeader);
        }
        // The fare is paid on this side; the server settles the stored inventory.
        traveller->RemoveItem(RequiredItem, 1);
    }
    Pass(*traveller);
}

void Portal::Pass(PlayerStatsEquips& traveller) {
    if (OnlyWorkIfEventSet != EventFlags::Flags::Empty && !HasFlag(traveller, OnlyWorkIfEventSet)) {
        return ShowRefusal(traveller, DialogueWhenEventNotSet, DialogueHeader);
    }
    // Area 0 leads nowhere; such a portal can still serve as a place to arrive.
    if (My_AreaTo == 0) return;
    const Ref<NetworkService> service = traveller.Get<NetworkService>();
    // A traveller whose service or client is not there counts as having no booth.
    const bool hasBooth = service && service->TheClient() && service->TheClient()->Wallet.Has(PortalBooth);
    if (IsPortalBooth && !hasBooth) {
        // He is moved first, so the effect appears where he ends up.
        traveller.Move(Axis::Forward * BoothPushBack);
        InstantiateAsync(PortalBoothEffect_asset, Placement(traveller.Position()));
        return;
    }
    // A second contact during the delay would otherwise start another load.
    if (TheCollider) TheCollider->SetEnabled(false);
    // CreateLoadMenu takes no arguments and finds the traveller here when the delay is over.
    Traveller = traveller.TheObject();
    After(DelayAreaLoad, &Portal::CreateLoadMenu);
}

void Portal::ShowRefusal(PlayerStatsEquips& traveller, std::uint32_t dialogueId, const std::string& header) {
    const Ref<MainUI> root = MainUI::TheMainUI();
    if (dialogueId == 0 || !root || NPCChatBoxLoading || NPCChatBox::IsOpenUnderMainUI()) return;
    // The box arrives later, and until then the check for an open one cannot see it; this flag
    // covers the gap. It is cleared on success and on failure alike, or one failed load would
    // silence the portal for good.
    NPCChatBoxLoading = true;
    InstantiateAsync(this, NPCChat_asset, Placement(root->TheObject()))
        .Then(this,
              [this, player = Ref<PlayerStatsEquips>(&traveller), dialogueId, header](const Ref<Object>& made) {
                  NPCChatBoxLoading = false;
                  const Ref<NPCChatBox> box = made->Require<NPCChatBox>();
                  box->Init(player, header);
                  box->SetDialogueID(dialogueId);
              })
        .Otherwise(this, [this] { NPCChatBoxLoading = false; });
}

void Portal::CreateLoadMenu() {
    const Ref<MainUI> root = MainUI::TheMainUI();
    // Pass must have stored a traveller first; called without one, this does nothing.
    if (!root || !Traveller) return;
    // The screen outlives this scene; it belongs to the player whom it takes along.
    InstantiateAsync(
        Traveller.Pointer(), LoadMenu_asset, Placement(root->TheObject()),
        [area = My_AreaTo, id = My_UniqueIdentifier](Ref<LoadMenu> screen) { screen->LoadNewArea(area, false, id); });
}

void Portal::SpawnFromPortal(Portal& portal, Node& traveller, bool shouldTriggerCutscene) {
    float distance = portal.ExtraSpawnDistance;
    // A sphere of radius 2 with 0.5 extra puts him 4 units from its centre. Without the radius and
    // margin he could land inside the trigger and be sent on again. Other shapes add nothing, so
    // there the extra distance alone counts.
    if (const Ref<SphereCollider> sphere = portal.TheCollider.As<SphereCollider>()) {
        distance += sphere->Radius() + SpawnMargin;
    }
    traveller.SetPosition(portal.Position() + portal.Forward() * distance);
    // Speed from before the move would otherwise carry him on from the new place.
    if (const Ref<RigidBody> body = traveller.Get<RigidBody>()) body->SetVelocity(Vec3(0));
    if (!shouldTriggerCutscene || portal.CutScene.empty()) return;
    // The story flag is read from the local player, whoever the traveller is.
    const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1();
    const Ref<PlayerOtherData> story = local ? local->Get<PlayerOtherData>() : nullptr;
    if (!story || story->HasEFlag(portal.OnlyPlaySceneIfEventNotSet)) return;
    // Set before it plays, so that it plays once per player.
    story->SetEFlag(portal.OnlyPlaySceneIfEventNotSet);
    // The delay runs on the run and not on the portal, with its own copy of the scene's name, so
    // it needs nothing from the portal later.
    TheRun()->After(portal.CutSceneDelay, [scene = portal.CutScene] { CutSceneManager::PlayCutScene(scene); });
}

void Portal::SpawnFromLowestPortal(Node& traveller) {
    Ref<Portal> lowest;
    for (const Ref<Portal>& portal : Utils::FindObjectWithTagAndType<Portal>("Portal")) {
        // Among equals the last one found wins: with areas 3, 1 and 1 it is the second 1. A portal
        // to area 0 counts as the lowest.
        if (!lowest || portal->My_AreaTo <= lowest->My_AreaTo) lowest = portal;
    }
    // No cutscene is asked for here, so the story flag stays as it was.
    if (lowest) SpawnFromPortal(*lowest, traveller, false);
}

}  // namespace vh
