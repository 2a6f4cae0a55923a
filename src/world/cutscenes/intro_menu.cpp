/*
 * Leads a new character from the opening story through the space pod into the first area.
 * IntroMenu loads the pod's scene and passes the sign-up data to it, and the pod sends that data
 * along with the first join. Once joined, it keeps the players, holds back the room's messages and
 * loads the area. AreaStarted then places the players, aims the camera and lets the messages
 * through.
 */
#include "world/cutscenes/intro_menu.h"

#include "engine/input/input_maps.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "session/message_handler.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "world/camera/camera_follow_object.h"

namespace vh {

namespace {

constexpr const char* SpacePodScene = "Assets/Scenes/Cutscene 2";

}  // namespace

VH_DESCRIBE(IntroMenu, Component, Continue_btn, ContinueClicked)

void IntroMenu::ContinueClicked() {
    // Keeps a second click from starting a second load.
    if (Continue_btn) Continue_btn->SetInteractable(false);
    // The intro scene is gone by the time the next one has loaded.
    Scenes::Load(SpacePodScene).Then(TheRun(), [params = SignUpParams](const Ref<Scene>&) {
        if (const Ref<SpacePodCutscene> pod = Object::FindOfType<SpacePodCutscene>()) pod->SignUpParams = params;
    });
}

VH_DESCRIBE(SpacePodCutscene, Component, Continue_btn, Error_txt, ContinueClicked)

void SpacePodCutscene::ContinueClicked() {
    const Ref<Object> player = Object::FindWithTag("Player");
    const Ref<NetworkService> service = player ? player->Get<NetworkService>() : nullptr;
    // Checked before the button is disabled; the failure path just shows the text and leaves the
    // button usable.
    if (!service || !service->TheClient()) return JoinFailed("You are not signed in.");
    // Stays disabled while the join is pending, so only one runs at a time; JoinFailed enables it
    // again.
    if (Continue_btn) Continue_btn->SetInteractable(false);
    // Removes the message of an earlier attempt.
    if (Error_txt) Error_txt->SetText("");
    service->ConnectToArea(FirstArea, {this, &SpacePodCutscene::Joined},
                           {this, [this](const BackendException& error) { JoinFailed(error.Text()); }}, SignUpParams);
}

void SpacePodCutscene::JoinFailed(const std::string& error) {
    if (Error_txt) Error_txt->SetText(error);
    if (Continue_btn) Continue_btn->SetInteractable(true);
}

void SpacePodCutscene::Joined() {
    // Must come before the load, or the players would go away with the pod's scene.
    for (const Ref<Object>& player : Object::FindAllWithTag("Player")) player->KeepAcrossScenes();
    if (const Ref<MainUI> root = MainUI::TheMainUI()) root->SetActive(true);
    // What the room tells of its enemies, drops and players belongs to area 1, which is not there yet.
    if (const Ref<MessageHandler> handler = MessageHandler::PrimaryMessageHandler()) handler->HoldUntilReleased();
    Scenes::Load(FirstAreaScene).Then(TheRun(), [](const Ref<Scene>&) { AreaStarted(); });
}

// Static, because the pod that asked for the load belongs to the scene that has been replaced.
void SpacePodCutscene::AreaStarted() {
    for (const Ref<Object>& player : Object::FindAllWithTag("Player")) {
        if (const Ref<RigidBody> body = player->Get<RigidBody>()) {
            body->UseGravity = true;
            // Clears any speed gathered earlier, so the hero does not drift off from the start
            // point.
            body->SetVelocity(Vec3(0));
        }
        if (const Ref<InputMaps> input = player->Get<InputMaps>()) input->SetEnabled(true);
        // Placed before the camera gets its target below, since SetTarget moves the camera at
        // once, to wherever the hero stands then.
        player->SetPosition(StartPoint);
    }
    const Ref<NetworkService> local = NetworkService::PrimaryService();
    const Ref<Camera> camera = Camera::Main();
    if (local && camera) {
        if (const Ref<CameraFollowObject> follow = camera->Get<CameraFollowObject>())
            follow->SetTarget(local->TheObject());
    }
    // The area's objects start before the next frame; the held messages wait for them.
    TheRun()->After(0, [] {
        if (const Ref<MessageHandler> handler = MessageHandler::PrimaryMessageHandler()) handler->ReleaseHeldMessages();
    });
}

}  // namespace vh
