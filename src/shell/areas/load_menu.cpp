/*
 * Carries the player from one area to another while keeping the room connection. LoadNewArea notes
 * where the change starts, subscribes to the events that can end it and starts the scene load.
 * When the new scene becomes active, SceneChanged places the player and asks the service to change
 * rooms, and Changed then points the camera at the player and removes the screen. A failed load or
 * a lost connection leaves the screen up with a message instead.
 */
#include "shell/areas/load_menu.h"

#include "core/helpers/utils.h"
#include "engine/base/numbers.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "session/disconnected_notice.h"
#include "session/network_service.h"
#include "world/areas/portal.h"
#include "world/camera/camera_follow_object.h"

namespace vh {

VH_DESCRIBE(LoadMenu, Component, LoadingInfo_txt)

void LoadMenu::OnCreate() {
    // The main interface finds its loading screen by name, to keep it through a lost connection.
    StripCloneSuffix();
}

void LoadMenu::LoadNewArea(std::uint32_t areaTo, bool spawnFromLowestPortal,
                           const std::string& uniquePortalIdentifier) {
    // 0 doubles as the mark for "not started". The number is not reset after a failed load, so a
    // retry needs a new screen.
    if (m_AreaTo != 0) throw GameError("LoadNewArea() has already been called once.");
    m_AreaTo = areaTo;
    SpawnFromLowestPortal = spawnFromLowestPortal;
    UniquePortalIdentifier = uniquePortalIdentifier;
    LoadingInfo_txt->SetText("Loading new area scene...");
    // Noted before the load begins, because PlacePlayer later looks in the new scene for a portal
    // leading back to this area.
    AreaLeft = Utils::FindArea();
    // A connection lost at any point of the change is told here, in place of the notice scene.
    if (const auto service = NetworkService::PrimaryService()) {
        service->ForcefullyDisconnectedDispatcher.Add(this, &LoadMenu::ForcedDisconnect);
    }
    DisconnectedNotice::AboutToShowDispatcher->Add(this, [](DisconnectedNotice* notice) { notice->Suppress(); });
    Scenes::ActiveChangedDispatcher->Add(this, &LoadMenu::SceneChanged);
    Scenes::Load("Assets/Scenes/area" + std::to_string(areaTo)).Otherwise(this, [this](const std::string& error) {
        // Otherwise a later scene change, unrelated to this load, would still run SceneChanged.
        Scenes::ActiveChangedDispatcher->Remove(this);
        LoadingInfo_txt->SetText("Error loading scene: " + error);
    });
}

void LoadMenu::SceneChanged() {
    const auto service = NetworkService::PrimaryService();
    // Returns before unsubscribing, so the next change of active scene tries again.
    if (!service || !service->IsConnected()) return;
    Scenes::ActiveChangedDispatcher->Remove(this);
    LoadingInfo_txt->SetText("Changing rooms...");
    const Ref<Object> player = service->TheObject();
    // Has to come before the position is read: the join data must carry the spot at the portal,
    // not the one from the old area.
    PlacePlayer(player);
    const Vec3 position = player->Position();
    const TextMap joinData{
        {"x", FormatShortest(position.x)}, {"y", FormatShortest(position.y)}, {"z", FormatShortest(position.z)}};
    service->ChangeToArea(m_AreaTo, {this, &LoadMenu::Changed}, joinData);
}

void LoadMenu::PlacePlayer(const Ref<Object>& player) const {
    Ref<Portal> back;
    if (!SpawnFromLowestPortal) {
        for (const Ref<Object>& object : Object::FindAllWithTag("Portal")) {
            const auto portal = object->Get<Portal>();
            // Going from area 3 to area 7 with identifier "b" picks the first portal in 7 that
            // leads to 3 and is also called "b". The identifier separates several portals between
            // the same two areas.
            if (portal && AreaLeft == portal->AreaTo() && portal->UniqueIdentifier() == UniquePortalIdentifier) {
                back = portal;
                break;
            }
        }
    }
    // Without a way back, the lowest portal will do; an area with no portal at all leaves the player where it was.
    back ? Portal::SpawnFromPortal(*back, *player, true) : Portal::SpawnFromLowestPortal(*player);
}

void LoadMenu::Changed() {
    const auto service = NetworkService::PrimaryService();
    const auto camera = Camera::Main();
    // A missing camera, follower or service only skips the retargeting; the screen is removed
    // either way.
    if (const auto follow = camera ? camera->Get<CameraFollowObject>() : nullptr; follow && service) {
        follow->SetTarget(service->TheObject());
    }
    DestroyObject();
}

void LoadMenu::ForcedDisconnect() {
    StopListeningForDisconnects();
    Scenes::ActiveChangedDispatcher->Remove(this);
    LoadingInfo_txt->SetText("Couldn't join room.  Reload game and try again.");
}

void LoadMenu::StopListeningForDisconnects() {
    // Goes through the tagged players instead of asking for the primary service, so it also
    // reaches a service that is no longer the primary one.
    for (const Ref<Object>& player : Object::FindAllWithTag("Player")) {
        if (const auto service = player->Get<NetworkService>()) service->ForcefullyDisconnectedDispatcher.Remove(this);
    }
}

void LoadMenu::OnDestroy() { StopListeningForDisconnects(); }

}  // namespace vh
