/*
 * Takes the local players out of their area for a story scene and brings them back afterwards.
 * PlayCutScene notes the current scene, switches the players off and disconnects them, then loads
 * the cutscene with the interface hidden. EndCutscene loads the noted scene again, and
 * BackInTheArea then wakes the players, reconnects them and may open a follow-up dialogue. The
 * steps share one Progress record, whose two flags keep a second start or a second end from
 * cutting in.
 */
#include "world/cutscenes/cut_scene_manager.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "shell/hud/player_ui_handler.h"
#include "shell/menus/game_menu.h"
#include "world/camera/camera_follow_object.h"

namespace vh {

namespace {

constexpr const char* ScenesFolder = "Assets/Scenes/";
constexpr double RejoinSeconds = 5;

// Reads all digits in the name as one number: "area12" gives 12, a name without digits gives 0,
// and digits in separate places would run together.
std::uint32_t AreaOfScene(std::string_view scene) {
    std::uint32_t area = 0;
    for (const char each : scene) {
        if (each >= '0' && each <= '9') area = area * 10 + static_cast<std::uint32_t>(each - '0');
    }
    return area;
}

}  // namespace

// The name must match exactly. "End Cutscene" has an entry here too, but BackInTheArea does not
// open it.
std::uint32_t CutSceneManager::FollowUpDialogue(std::string_view cutsceneName) {
    struct FollowUp {
        std::string_view Cutscene;
        std::uint32_t Dialogue;
    };
    static constexpr FollowUp Table[] = {{"End Cutscene", 444}, {"Flashback 2", 146}, {"Flashback 3", 146},
                                         {"Flashback 4", 317},  {"Flashback 5", 358}, {"Flashback 6", 414},
                                         {"Flashback 7", 416},  {"Flashback 8", 430}};
    for (const FollowUp& each : Table) {
        if (each.Cutscene == cutsceneName) return each.Dialogue;
    }
    return 0;
}

void CutSceneManager::PlayCutScene(const std::string& sceneName) {
    Progress& state = *State;
    // Thrown before anything is changed, so the running cutscene keeps its record.
    if (state.CutsceneInProgress) throw GameError("Cannot play cutscene, one is already being played.");
    // Must be read before the load, while the area is still the active scene; both the way back
    // and the area number come from it.
    state.LastGameScene = Scenes::Active()->Name();
    state.LastPlayedCutsceneName = sceneName;
    state.LocalPlayers.clear();
    for (const Ref<Object>& player : Object::FindAllWithTag("Player")) {
        const Ref<NetworkService> service = player->Get<NetworkService>();
        if (!service) continue;
        state.LocalPlayers.push_back(service);
        // Set before the player is switched off, so that the animator keeps its state until he is
        // switched on again.
        if (const Ref<Animator> animator = player->Get<Animator>()) animator->KeepStateWhileInactive = true;
        player->SetActive(false);
        if (service->IsConnected()) service->GracefullyDisconnect();
    }
    GameMenu::CloseAll();
    state.CutsceneInProgress = true;
    const Ref<MainUI> root = MainUI::TheMainUI();
    // Holds its own copy of the path, because it can run after this call has returned and the
    // caller's string is gone.
    const auto load = [scene = std::string(ScenesFolder) + sceneName] {
        Scenes::Load(scene).Then(TheRun(), [](const Ref<Scene>&) {
            SetInterfaceShown(false);
            if (State->BlackFade_image) State->BlackFade_image->DestroyObject();
        });
    };
    if (root) {
        // With an interface, the load is handed to the black screen as its callback; without one
        // it starts at once.
        state.BlackFade_image = root->CreateScreenColor(Colors::Black, true, {TheRun(), load});
    } else {
        load();
    }
}

void CutSceneManager::EndCutscene() {
    // A story scene played by itself, or a second end signal, has no area to go back to.
    if (!State->CutsceneInProgress || State->Ending) return;
    State->Ending = true;
    if (const Ref<MainUI> root = MainUI::TheMainUI()) root->FlashScreenColor(Colors::Black, 1);
    Scenes::Load(State->LastGameScene).Then(TheRun(), [](const Ref<Scene>&) { BackInTheArea(); });
    SetInterfaceShown(true);
}

void CutSceneManager::BackInTheArea() {
    Progress& state = *State;
    const std::uint32_t area = AreaOfScene(state.LastGameScene);
    for (const Ref<NetworkService>& service : state.LocalPlayers) {
        // A service may have been destroyed since the cutscene began.
        if (!service) continue;
        service->SetActive(true);
        Rejoin(service, area);
    }
    const Ref<NetworkService> local = NetworkService::PrimaryService();
    if (const Ref<Camera> camera = Camera::Main(); camera && local) {
        if (const Ref<CameraFollowObject> follow = camera->Get<CameraFollowObject>())
            follow->SetTarget(local->TheObject());
    }
    // Cleared only once the area's scene is loaded, so until then another PlayCutScene throws. A
    // rejoin may still be under way at this point.
    state.CutsceneInProgress = false;
    state.Ending = false;
    const std::uint32_t followUp = FollowUpDialogue(state.LastPlayedCutsceneName);
    const Ref<MainUI> root = MainUI::TheMainUI();
    // The last cutscene ends the story, and its words are its own.
    if (followUp != 0 && root && state.LastPlayedCutsceneName != "End Cutscene") root->CreateNPCChatMenu("", followUp);
}

void CutSceneManager::Rejoin(Ref<NetworkService> service, std::uint32_t area) {
    const auto failed = [service, area](const BackendException& error) {
        PlayerUIHandler::CreateAlert(fmt::format("Could not rejoin the area: {} Trying again...", error.Text()),
                                     Colors::Red);
        // Tries again after 5 seconds with the same area, with no limit on the number of attempts.
        service->After(RejoinSeconds, [service, area] { Rejoin(service, area); });
    };
    service->ConnectToArea(area, {}, {service.Pointer(), failed});
}

void CutSceneManager::SetInterfaceShown(bool shown) {
    if (const Ref<MainUI> root = MainUI::TheMainUI()) {
        // Only the canvas is switched, so the interface object itself stays active.
        if (const Ref<Canvas> canvas = root->Get<Canvas>()) canvas->SetEnabled(shown);
    }
}

}  // namespace vh
